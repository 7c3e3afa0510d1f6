// Writes the sprite canvas as a 16-colour uncompressed Windows bitmap, the
// form the bitmap reader loads back to the same colour indices.
#pragma once

#include <cstdint>
#include <vector>

#include "io/file_failure.h"
#include "io/file_identity.h"
#include "sprite/colour_table.h"
#include "sprite/sprite_canvas.h"

// The whole file of the canvas's top-left `width` x `height` pixels (1 to
// 256 each): a 14-byte file header, a 40-byte info header, 16 palette
// entries (`colours`, a grey ramp unless given), then the rows bottom first
// in the standard stride (two pixels a byte, high nibble first, padded to
// four bytes). Empty for a size that does not fit the canvas.
std::vector<uint8_t> EncodeBitmap4bpp(const SpriteCanvas& canvas, int32_t width, int32_t height,
                                      const ColourTable& colours = GreyRamp());

// Writes EncodeBitmap4bpp's file at `path`, whole or not at all and never
// over one of `inputs` (io/whole_file.h): what kept it from being written,
// no failure when it was.
FileFailure WriteBitmap4bpp(const char* path, const SpriteCanvas& canvas, int32_t width, int32_t height,
                            const ColourTable& colours = GreyRamp(), const std::vector<InputFile>& inputs = {});
