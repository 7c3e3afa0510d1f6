// Windows bitmap files made by the tests.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "sprite/sprite_canvas.h"
#include "support/scratch_file.h"

struct BmpDescription
{
    int32_t width = 8;
    int32_t height = 8; // negative: rows stored top first
    // 1, 2, 4 or 8: colour indices packed into bytes, the leftmost pixel in
    // the high bits, behind a colour table; 16, 24 or 32: each pixel its
    // colour (5 bits a channel, or blue, green, red and for 32 a zero byte),
    // and no colour table.
    uint16_t bitCount = 4;
    uint32_t compression = 0; // 3: BI_BITFIELDS
    // 40, or a longer header (52, 56, 108 for V4, 124 for V5) whose fields
    // past the first 40 bytes are zero but for the masks.
    uint32_t infoHeaderSize = 40;
    // Red, green, blue and alpha masks: in the info header where it has room
    // for them (alpha from 56 bytes on), else, with BI_BITFIELDS, the first
    // three as the DWORDs after a 40-byte one.
    std::array<uint32_t, 4> masks = {};
    // 16 or 32 bits: when set, the value each pixel stores, in place of its
    // colour.
    std::function<uint32_t(int x, int y)> value;
    // Colour index of the pixel at column x, row y (row 0 at the top),
    // masked to the bit count; with 16 bits or more, the index whose
    // `colour` the pixel has.
    std::function<uint8_t(int x, int y)> pixel = [](int, int) { return uint8_t{0}; };
    // Palette entry i as 0x00RRGGBB; the 4-bit reader must ignore it.
    std::function<uint32_t(int index)> colour = [](int index) { return 0x111111u * index; };
    // The colour table's entries, and biClrUsed (up to 8 bits a pixel).
    int colourCount = 16;
    // Bytes that fill each row up to the stride.
    uint8_t padding = 0;
};

// A colour pattern in which neighbouring pixels, rows and tiles all differ,
// so that a pixel, row or tile out of place shows.
uint8_t MixedColour(int x, int y);

// Colour i of the tests' bitmaps and pictures, as 0xRRGGBB: sixteen that
// differ, each with low bits that 8 -> 5 bits drops.
uint32_t Vivid(int i);

// A canvas (on the heap, for the sanitizer) whose every pixel is MixedColour.
std::unique_ptr<SpriteCanvas> MixedCanvas();

// A 4-bit bottom-up file of `width` x `height` (negative: top-down) in the
// `pixel` pattern, as most tests need one.
Bytes MakePicture(int32_t width, int32_t height, std::function<uint8_t(int x, int y)> pixel = MixedColour);

// A complete file: file header, info header, the masks, the colour table (16
// entries unless said otherwise; none above 8 bits a pixel), then the rows in
// the standard stride, bottom row first unless the height is negative.
Bytes MakeBmp(const BmpDescription& description);

// Stride of a 4-bit row in bytes.
int32_t BmpStride(int32_t width);
