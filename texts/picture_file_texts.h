// The texts a user reads of a picture file that cannot be read: what is wrong
// with it and, where saving it again helps, how to save it instead.
#pragma once

#include <string>

#include "sprite/picture_file.h"
#include "sprite/png_reader.h"

// The PNG reader's refusal, one or two short sentences; empty for Ok.
std::string PngRefusalText(const PngReadResult& result);

// Why a picture file was refused: the PNG reader's or the bitmap reader's
// refusal, or what is wrong with a bitmap the bitmap reader alone would not
// take; empty for Ok.
std::string PictureFileRefusalText(const PictureFileRead& read);
