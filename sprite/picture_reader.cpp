// PNG or BMP by the first bytes.
#include "sprite/picture_reader.h"

#include <cstring>

namespace {

// Tells a PNG from a bitmap by the leading bytes, hands the bytes to that format's reader and
// folds its outcome into one PictureRead. The PNG test comes first and lets a damaged signature
// through, so that it gets a refusal of its own. Bitmap files and bare DIBs share
// BitmapPictureRead.
bool StartsWith(const uint8_t* data, size_t size, size_t at, const char* text)
{
    const size_t length = strlen(text);
    return size >= at + length && memcmp(data + at, text, length) == 0;
}

bool StartsLikePng(const uint8_t* data, size_t size)
{
    return HasPngSignature(data, size) || StartsWith(data, size, 1, "PNG");
}

PictureRead BitmapPictureRead(const BitmapRead& bitmap)
{
    PictureRead read;
    read.bitmap = bitmap;
    // The header's refusal goes before a cut row, and a cutInRow of 0 means no row was cut.
    if (bitmap.header != BmpOk)
        read.code = PictureReadCode::BitmapRefused;
    else if (bitmap.cutInRow != 0)
        read.code = PictureReadCode::BitmapCutShort;
    return read;
}

} // namespace

bool StartsLikePicture(const uint8_t* data, size_t size)
{
    return StartsLikePng(data, size) || StartsWith(data, size, 0, "BM");
}

PictureRead ReadPictureBytes(const uint8_t* data, size_t size, const std::string& source, Picture& picture)
{
    PictureRead read;
    picture.source = source;
    if (StartsLikePng(data, size))
    {
        read.format = PictureFormat::Png;
        // For example, a file whose 0D 0A became 0A still has "PNG" at bytes 1 to 3 but fails
        // here.
        if (!HasPngSignature(data, size))
        {
            ClearPicture(picture);
            read.code = PictureReadCode::DamagedPngSignature;
            return read;
        }
        read.png = ReadPngPicture(data, size, picture);
        read.code = read.png.code == PngReadCode::Ok ? PictureReadCode::Ok : PictureReadCode::PngRefused;
        return read;
    }
    if (!StartsLikePicture(data, size))
    {
        ClearPicture(picture);
        read.code = PictureReadCode::NeitherPngNorBmp;
        return read;
    }
    return BitmapPictureRead(ReadBitmapPicture(data, size, picture));
}

PictureRead ReadDibBytes(const uint8_t* data, size_t size, const std::string& source, Picture& picture)
{
    picture.source = source;
    // No test for "BM" here: a DIB starts at its info header.
    return BitmapPictureRead(ReadDibPicture(data, size, picture));
}
