// The inverse of the tile writer, so that the tests check what a record means
// rather than repeat how it is made.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "support/scratch_file.h"

using TilePixels = std::array<uint8_t, 64>;

// Decodes the 48-byte record at `at`; `error` says what is malformed (a
// record byte other than 0x01, a record past the end), empty when none is.
TilePixels DecodeTileRecord(const Bytes& file, size_t at, std::string& error);

// Checks that `after` is `before` with a run of tilesAcross x tilesDown
// records at `start`, tile (i, j) showing pixel(8j + c, 8i + r), and nothing
// else changed; a run past the old end may only have opened a zero-filled
// gap. Empty when it holds, otherwise what is wrong.
std::string CheckTileRun(const Bytes& before, const Bytes& after, size_t start, int tilesAcross, int tilesDown,
                         const std::function<uint8_t(int x, int y)>& pixel);
