// A picture taken from the clipboard, read as a picture file is read: the
// same readers, the same refusals and the same bound on its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "sprite/picture.h"
#include "sprite/picture_file.h"

// How the clipboard holds it: a "PNG" (its bytes those of a picture file),
// or a CF_DIB or CF_DIBV5 (a bitmap without its file header).
enum class PastedFormat
{
    Png,
    Dib,
};

// Reads the clipboard's `size` bytes into `picture`, named `source` in the
// texts: Ok or ReaderRefused as ReadPictureFile reads a file's, and
// OpenFailed (TooLarge) for more than kMostPictureFileBytes, before a byte is
// read. On a refusal `picture` is empty but for its source.
PictureFileRead ReadPastedPicture(PastedFormat format, const uint8_t* data, size_t size, const std::string& source,
                                  Picture& picture);
