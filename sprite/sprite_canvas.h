// The picture being converted: 256 rows of 256 colour indices, row 0 at the
// top; the byte at row r, column c (index r * 256 + c) holds the pixel's
// 4-bit colour index in its low four bits.
#pragma once

#include <cstdint>

#include "sprite/planar_tile.h"

constexpr int kCanvasSide = 256;

struct SpriteCanvas
{
    uint8_t pixels[kCanvasSide * kCanvasSide];
};

// Sets every pixel to colour 0.
void ClearCanvas(SpriteCanvas& canvas);

// The 8 x 8 pixels whose top-left pixel is at column x, row y (both at most
// kCanvasSide - 8), eight rows of eight, out of the canvas and into it.
void CopyTileFromCanvas(const SpriteCanvas& canvas, int x, int y, uint8_t pixels[kTilePixels]);
void CopyTileToCanvas(const uint8_t pixels[kTilePixels], int x, int y, SpriteCanvas& canvas);
