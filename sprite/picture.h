// A picture as its file holds it, read once from bytes: its size, each
// pixel's colour and alpha, and for an indexed file each pixel's index and
// the file's whole colour table. Plain data and no file, so that what an
// operation is handed is what it previews, matches and writes, wherever the
// picture came from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sprite/colour_table.h"

// The largest picture of the game, and so the largest read: 256 x 256.
constexpr int kMaxPictureSide = 256;

// The most of a picture file that is read: far more than any picture of 256
// x 256 pixels takes, and little enough to be read whole into memory.
constexpr int64_t kMostPictureFileBytes = int64_t{16} << 20;

enum class PictureFormat
{
    Bmp,
    Png,
};

// A pixel's colour, 8 bits a channel, and its alpha: 0 fully transparent,
// 255 opaque.
struct Rgba8
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;

    Rgb8 Colour() const { return {red, green, blue}; }
    bool operator==(const Rgba8& other) const { return Colour() == other.Colour() && alpha == other.alpha; }
    bool operator!=(const Rgba8& other) const { return !(*this == other); }
};

struct Picture
{
    // What the texts call the picture: the path it was read from, or
    // "(pasted picture)" for one taken from the clipboard.
    std::string source;

    // The file it came from, as its header says: a PNG's colour type (0 grey,
    // 2 truecolour, 3 indexed, 4 grey with alpha, 6 truecolour with alpha,
    // 0 for a bitmap) and its bits a sample; a bitmap's bits a pixel.
    PictureFormat format = PictureFormat::Png;
    int pngColourType = 0;
    int bitDepth = 0;

    // 1 to 256 each, once read.
    int32_t width = 0;
    int32_t height = 0;

    // Every pixel, rows from the top, each from the left: width x height.
    // A sample of fewer than 8 bits is scaled to 8 (v x 255 / (2^d - 1)), a
    // 16-bit colour sample is its high byte, so that the top 5 bits of each
    // channel are the file's own. An alpha is 0 only where the file's is 0
    // (or a colour key makes it so), 255 only where it is whole or the file
    // has none.
    std::vector<Rgba8> pixels;

    // An indexed file's (an indexed PNG, a bitmap of 8 bits a pixel or
    // fewer): each pixel's index in the same order, and the file's colour
    // table as it stands, every entry it has, each entry's alpha beside it
    // (a PNG's tRNS; 255 where it names none, and for every bitmap). A
    // pixel's colour is its entry's, black where a bitmap's table is too
    // short for its index. All three are empty for any other picture.
    std::vector<uint8_t> indices;
    std::vector<Rgb8> colourTable;
    std::vector<uint8_t> tableAlphas;

    bool IsIndexed() const { return !indices.empty(); }
    const Rgba8& PixelAt(int x, int y) const { return pixels[Offset(x, y)]; }
    uint8_t IndexAt(int x, int y) const { return indices[Offset(x, y)]; }

private:
    size_t Offset(int x, int y) const
    {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    }
};

// Empties `picture` but for its source, keeping the room its pixels had.
void ClearPicture(Picture& picture);
