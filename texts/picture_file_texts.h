// The texts a user reads of a picture file that cannot be read: what is wrong
// with it and, where saving it again helps, how to save it instead.
#pragma once

#include <string>

#include "sprite/picture_file.h"
#include "sprite/picture_reader.h"
#include "sprite/png_reader.h"

// What the texts call a picture taken from the clipboard, where a file's
// would name its path (Picture::source).
extern const char kPastedPictureSource[];

// The PNG reader's refusal, one or two short sentences; empty for Ok.
std::string PngRefusalText(const PngReadResult& result);

// Why the picture readers refused the picture `source` names (a path, or
// "(pasted picture)"); empty for Ok.
std::string PictureReadRefusalText(const PictureRead& read, const std::string& source);

// Why a picture file was refused: the picture readers' refusal, or what
// keeps it from a picture of 16 colours; empty for Ok.
std::string PictureFileRefusalText(const PictureFileRead& read);
