// Cuts the sprite canvas into 8 x 8 tiles, encodes each in the Super NES
// 4-bit-per-pixel planar form and writes it into the ROM as 48-byte records.
#pragma once

#include <cstdint>
#include <vector>

#include "io/byte_stream.h"
#include "sprite/planar_tile.h"
#include "sprite/sprite_canvas.h"

constexpr int kTileRecordSize = 48;
// The byte in front of every pair of plane bytes in a record.
constexpr uint8_t kTileRecordByte = 0x01;

// One tile's 48-byte record: for each row r, 01 plane0 plane1 at 3r and 01
// plane2 plane3 at 24 + 3r.
void EncodeTileRecord(const uint8_t pixels[kTilePixels], uint8_t record[kTileRecordSize]);

// Every whole tile of the picture's records, left to right then top to
// bottom, one after the other: (width / 8) x (height / 8) records; none for
// a size that does not fit the canvas.
std::vector<uint8_t> TileRecordsOf(const SpriteCanvas& canvas, int32_t width, int32_t height);

// Writes one record's 48 bytes at `position` as the converter always has:
// for each row r, the three bytes at position + 3r, then those at position +
// 24 + 3r, each group after a flush and a seek. False when a seek, a byte or
// a flush failed.
bool WriteTileRecordBytes(ByteStream rom, int64_t position, const uint8_t record[kTileRecordSize]);

// Writes consecutive records from `start`, each as WriteTileRecordBytes does,
// and flushes; `records` holds whole records. False when a write failed or
// the run reaches a position the file cannot be put at (then nothing is
// written).
bool WriteTileRecordRun(ByteStream rom, int64_t start, const std::vector<uint8_t>& records);

// Writes one tile's record at `position` (EncodeTileRecord, then
// WriteTileRecordBytes).
bool WriteTileRecords(ByteStream rom, int64_t position, const uint8_t pixels[kTilePixels]);

// Writes every whole tile of the picture, left to right then top to bottom,
// contiguous from `start`: (width / 8) x (height / 8) records and nothing else.
// Writes nothing and returns false when the size does not fit the canvas or
// the run reaches a position the file cannot be put at. Flushes at the end;
// true only when every byte reached the file.
bool InsertTiles(ByteStream rom, uint32_t start, const SpriteCanvas& canvas, int32_t width, int32_t height);
