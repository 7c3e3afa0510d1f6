// Cuts the sprite canvas into 8 x 8 tiles, encodes each in the Super NES
// 4-bit-per-pixel planar form and writes it into the ROM as 48-byte records.
#pragma once

#include <cstdint>

#include "io/byte_stream.h"
#include "sprite/planar_tile.h"
#include "sprite/sprite_canvas.h"

constexpr int kTileRecordSize = 48;
// The byte in front of every pair of plane bytes in a record.
constexpr uint8_t kTileRecordByte = 0x01;

// Writes one tile's 48-byte record at `position`: for each row r, 01 plane0
// plane1 at position + 3r and 01 plane2 plane3 at position + 24 + 3r. Each
// three-byte group is positioned by a seek and a flush. False when a seek, a
// byte or a flush failed.
bool WriteTileRecords(ByteStream rom, int64_t position, const uint8_t pixels[kTilePixels]);

// Writes every whole tile of the picture, left to right then top to bottom,
// contiguous from `start`: (width / 8) x (height / 8) records and nothing else.
// Writes nothing and returns false when the size does not fit the canvas or
// the run reaches a position the file cannot be put at. Flushes at the end;
// true only when every byte reached the file.
bool InsertTiles(ByteStream rom, uint32_t start, const SpriteCanvas& canvas, int32_t width, int32_t height);
