// The game's stream at a place in a file image, read only as far as the
// stream goes: what decoding it in the whole file gives.
#pragma once

#include <cstddef>

#include "game_gfx/stream_decoder.h"
#include "io/file_image.h"

DecodedStream DecompressStreamIn(const FileImage& image, size_t start);

// MeasureStream's checks and length, without the output.
DecodedStream MeasureStreamIn(const FileImage& image, size_t start);
