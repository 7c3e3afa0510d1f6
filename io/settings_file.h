// The program's settings file: plain `key=value` lines, one setting a line,
// read whole at start and written whole when a setting changes. A file that
// is missing, cannot be read or holds anything else is no error: its
// settings are the defaults, and the next write replaces it whole.
#pragma once

#include <map>
#include <string>

#include "io/file_failure.h"

using SettingsValues = std::map<std::string, std::string>;

// The settings of `text`: each line `key=value` (a key of letters, digits,
// '.', '_' and '-', not empty; the value the rest of the line), blank lines
// skipped, "\r\n" as "\n"; a key given twice keeps its last value. Any other
// line, or a NUL byte anywhere, makes the whole text damaged: none then.
SettingsValues ParseSettings(const std::string& text);

// The lines of `values`, sorted by key, each ended by "\r\n". A value
// with a line break or a NUL byte in it, and a key that is not one, are
// left out: they could not be read back.
std::string SettingsText(const SettingsValues& values);

// The settings of the file at `path`; none when it is missing, cannot be
// read, is larger than 64 KiB or is damaged.
SettingsValues ReadSettingsFile(const std::string& path);

// Writes SettingsText's lines as the whole file at `path`, whole or not at all.
FileFailure WriteSettingsFile(const std::string& path, const SettingsValues& values);
