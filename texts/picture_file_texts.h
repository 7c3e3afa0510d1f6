// The texts a user reads of a picture file that cannot be read: what is wrong
// with it and, where saving it again helps, how to save it instead.
#pragma once

#include <string>

#include "sprite/png_reader.h"

// The PNG reader's refusal, one or two short sentences; empty for Ok.
std::string PngRefusalText(const PngReadResult& result);
