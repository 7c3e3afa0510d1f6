// The inverse of the tile writer, so that the tests check what a record means
// rather than repeat how it is made.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "support/scratch_file.h"

using TilePixels = std::array<uint8_t, 64>;

// Decodes the 48-byte record at `at`; `error` says what is malformed (a
// record byte other than 0x01, a record past the end), empty when none is.
TilePixels DecodeTileRecord(const Bytes& file, size_t at, std::string& error);
