// Writes the sprite canvas as an indexed PNG of 4 bits a pixel, the form in
// which pictures of the game are kept and traded, and which the PNG reader
// loads back to the same colour indices.
#pragma once

#include <cstdint>
#include <vector>

#include "io/file_failure.h"
#include "io/file_identity.h"
#include "sprite/colour_table.h"
#include "sprite/sprite_canvas.h"

// The whole file of the canvas's top-left `width` x `height` pixels (1 to 256
// each), each pixel's low four bits its index: the signature, then IHDR (4
// bits, colour type 3, not interlaced), PLTE of the 16 `colours` (a grey ramp
// unless given), tRNS of one byte 0 (colour 0 transparent, the rest opaque),
// one IDAT and IEND, and nothing else. Every row is stored with filter 0 and
// the rows compressed by zlib at level 9 with a 32 KiB window, memory level 8
// and the default strategy, so that a canvas always gives the same bytes.
// Empty for a size that does not fit the canvas, or when zlib cannot have
// its memory.
std::vector<uint8_t> EncodePng4bpp(const SpriteCanvas& canvas, int32_t width, int32_t height,
                                   const ColourTable& colours = GreyRamp());

// Writes EncodePng4bpp's file at `path`, whole or not at all and never over
// one of `inputs` (io/whole_file.h): what kept it from being written, no
// failure when it was.
FileFailure WritePng4bpp(const char* path, const SpriteCanvas& canvas, int32_t width, int32_t height,
                         const ColourTable& colours = GreyRamp(), const std::vector<InputFile>& inputs = {});
