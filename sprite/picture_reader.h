// Reads a picture file's bytes into a Picture, as every reader of pictures
// but the converter's does: a PNG or a BMP, told apart by the first bytes
// whatever the file's name says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "sprite/bitmap_picture_reader.h"
#include "sprite/picture.h"
#include "sprite/png_reader.h"

enum class PictureReadCode
{
    Ok,
    // The first bytes are neither a PNG's signature nor "BM" (an empty
    // file among them).
    NeitherPngNorBmp,
    // Bytes 1 to 3 are "PNG", but the eight bytes of the signature are not
    // all a PNG's.
    DamagedPngSignature,
    // The PNG reader's refusal: `png` says why.
    PngRefused,
    // The bitmap's header refused: `bitmap.header` says why.
    BitmapRefused,
    // The bitmap ends before its last row: `bitmap.cutInRow` of
    // `bitmap.rows`.
    BitmapCutShort,
};

struct PictureRead
{
    PictureReadCode code = PictureReadCode::Ok;
    // As the first bytes say: a PNG's signature, damaged or not, is a PNG.
    PictureFormat format = PictureFormat::Bmp;
    PngReadResult png;
    BitmapRead bitmap;
};

// True when the first bytes of a file (at least the first eight, when it
// has them) start a picture that ReadPictureBytes would read: a PNG's
// signature, damaged or not, or "BM". Anything else is refused from these
// bytes alone, so that a reader of a file need read no further.
bool StartsLikePicture(const uint8_t* data, size_t size);

// Reads the file's `size` bytes into `picture`, whose source becomes
// `source`. On a refusal the picture is left empty but for its source.
PictureRead ReadPictureBytes(const uint8_t* data, size_t size, const std::string& source, Picture& picture);

// Reads a DIB (bitmap_picture_reader.h) into `picture` as ReadPictureBytes
// reads a bitmap file, with its refusals.
PictureRead ReadDibBytes(const uint8_t* data, size_t size, const std::string& source, Picture& picture);
