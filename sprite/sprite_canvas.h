// The picture being converted: 256 rows of 256 colour indices, row 0 at the
// top; the byte at row r, column c (index r * 256 + c) holds the pixel's
// 4-bit colour index in its low four bits.
#pragma once

#include <cstdint>

constexpr int kCanvasSide = 256;

struct SpriteCanvas
{
    uint8_t pixels[kCanvasSide * kCanvasSide];
};

// Sets every pixel to colour 0.
void ClearCanvas(SpriteCanvas& canvas);
