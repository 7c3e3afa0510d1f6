// The checks both fuzz targets make of what the bitmap reader left: a finding
// aborts with the rule that was broken.
#pragma once

#include <cstdint>
#include <functional>

#include "sprite/sprite_canvas.h"

// Aborts with `violation` on stderr unless `condition` holds.
void Require(bool condition, const char* violation);

// An accepted size lies in 1..256 and the canvas holds indices below
// `colours` (at most 16) inside the picture and zeros everywhere else (the
// caller cleared it).
void CheckCanvas(const SpriteCanvas& canvas, int32_t width, int32_t height, int colours = 16);

// Every canvas byte is 0.
void CheckCanvasClear(const SpriteCanvas& canvas);

// The canvas's pixel at column x, row y, as the tile-run check asks for it.
std::function<uint8_t(int x, int y)> CanvasPixels(const SpriteCanvas& canvas);
