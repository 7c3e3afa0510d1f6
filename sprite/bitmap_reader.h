// Reads a 16-colour uncompressed Windows bitmap of up to 256 x 256 pixels
// into the sprite canvas, one colour index per canvas byte.
#pragma once

#include <cstdint>

#include "sprite/sprite_canvas.h"

enum BitmapLoadResult
{
    BmpOk = 0,
    BmpOpenFailed = 1,
    BmpTooLarge = 2,   // also a width of zero or less, or a height of zero
    BmpNot16Color = 3,
    BmpCompressed = 4,
};

// Loads the bitmap at `path` into a canvas the caller has cleared. On BmpOk,
// `width` and `height` hold the picture's size (a top-down bitmap's height as
// its absolute value). The palette is ignored: each pixel's 4-bit index goes
// into the canvas unchanged. The file is always closed before returning.
BitmapLoadResult LoadBitmap4bpp(const char* path, SpriteCanvas& canvas, int32_t& width,
                                int32_t& height);
