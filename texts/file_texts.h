// What the user reads of a file Vorlin refused before touching its bytes,
// or whose read or write failed: the file named, then the system's reason
// on a line of its own.
#pragma once

#include <string>

#include "io/file_failure.h"

// "The ROM is being edited by another program."
extern const char kEditedElsewhereText[];

// `text`, and behind it on a second line the system's reason, when it gave one.
std::string WithReason(const std::string& text, const std::string& reason);

// "PATH is a folder", "PATH cannot be opened" and the reason, ...; empty
// for no failure.
std::string FileFailureText(const FileFailure& failure);
