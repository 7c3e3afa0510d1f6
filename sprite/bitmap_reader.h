// The converter's reader: a 16-colour uncompressed Windows bitmap of up to
// 256 x 256 pixels into the sprite canvas, one colour index per canvas byte.
// Every other reader of pictures reads bitmaps of every depth into a Picture
// (bitmap_picture_reader.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "io/byte_stream.h"
#include "sprite/colour_table.h"
#include "sprite/sprite_canvas.h"

enum BitmapLoadResult
{
    BmpOk = 0,
    BmpOpenFailed = 1,
    BmpTooLarge = 2, // also a width of zero or less, or a height of zero
    BmpNot16Color = 3,
    BmpCompressed = 4,
};

// Bytes a row of `width` pixels of `bitsPerPixel` takes in the file: whole
// bytes, padded to a multiple of four.
constexpr int32_t BitmapRowStride(int32_t width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

constexpr int32_t BitmapRowStride4bpp(int32_t width)
{
    return BitmapRowStride(width, 4);
}

// What the header says of a bitmap, checked in the loader's order: the size,
// then the bit count, then the compression.
struct BitmapHeader
{
    BitmapLoadResult result = BmpOpenFailed;
    // Once the size has passed (every result but BmpTooLarge): the picture's
    // size, a top-down bitmap's height as its absolute value.
    int32_t width = 0;
    int32_t height = 0;
    bool bottomUp = true;
    // biBitCount and biCompression as read, whatever the result.
    uint32_t bitCount = 0;
    uint32_t compression = 0;
};

// Reads and checks the header fields of an open stream. Moves the position.
BitmapHeader ReadBitmapHeader(ByteStream file);

// As LoadBitmap4bpp, from a stream open for reading; the stream stays open.
BitmapLoadResult LoadBitmap4bppFromStream(ByteStream file, SpriteCanvas& canvas, int32_t& width, int32_t& height);

// The bitmap's colour table, read from behind its info header: biClrUsed
// entries (16 when it says 0; at most 16), four bytes each (blue, green, red,
// reserved), or three for the old 12-byte header. Colours the file lacks are
// black. Moves the position.
ColourTable ReadBitmapColours(ByteStream file);

// Loads the bitmap at `path` into a canvas the caller has cleared. On BmpOk,
// `width` and `height` hold the picture's size (a top-down bitmap's height as
// its absolute value). The palette is ignored: each pixel's 4-bit index goes
// into the canvas unchanged. The file's bytes are read once, whole, and the
// file closed before the bitmap is read from them: one that is no regular
// file (a folder, a pipe, a device), one longer than kMostPictureFileBytes
// and one that cannot be read to its end cannot be opened.
BitmapLoadResult LoadBitmap4bpp(const char* path, SpriteCanvas& canvas, int32_t& width, int32_t& height);

// A bitmap as the converter loads it: what LoadBitmap4bpp answered, the
// picture's size and the canvas that holds it.
struct LoadedBitmap
{
    BitmapLoadResult result = BmpOpenFailed;
    int32_t width = 0;
    int32_t height = 0;
    std::unique_ptr<SpriteCanvas> canvas;
};

// LoadBitmap4bpp of the file at `path` (UTF-8) onto a canvas of its own.
LoadedBitmap LoadBitmapFile(const std::string& path);

// As LoadBitmap4bpp, and on BmpOk also the bitmap's colour table.
BitmapLoadResult LoadBitmap4bppWithColours(const char* path, SpriteCanvas& canvas, int32_t& width, int32_t& height,
                                           ColourTable& colours);
