// Reads 48-byte tile records back into colour indices: the inverse of the
// tile writer, for taking a picture back out of the ROM.
#pragma once

#include <cstdint>

#include "io/byte_stream.h"
#include "sprite/sprite_canvas.h"
#include "sprite/tile_writer.h"

enum TileReadResult
{
    TileReadOk = 0,
    // The record does not lie wholly inside the file.
    TileReadPastEnd = 1,
    // A three-byte group of the record does not start with kTileRecordByte.
    TileReadMalformed = 2,
    // The record lies inside the file, but a read of it failed.
    TileReadFailed = 3,
};

// Reads the record at `position`, laid out as WriteTileRecords writes it,
// into `pixels`.
TileReadResult ReadTileRecord(ByteStream rom, int64_t position, uint8_t pixels[kTilePixels]);

// Reads (width / 8) x (height / 8) records contiguous from `start` into the
// canvas, left to right then top to bottom, as InsertTiles writes them; the
// size is at most the canvas's. Stops at the first record that is not read
// whole and well formed; `failedRecord` then holds its position.
TileReadResult ReadTiles(ByteStream rom, int64_t start, SpriteCanvas& canvas, int32_t width, int32_t height,
                         int64_t& failedRecord);
