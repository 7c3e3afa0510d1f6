// The game's enemy table (rom_map.h places it), as far as the pictures need
// it: which picture each enemy shows, in which palette.
#pragma once

#include <cstdint>
#include <vector>

#include "io/byte_stream.h"
#include "rom/rom_map.h"

// In an entry: the picture's number (2 bytes, little-endian, counted from 1
// so that pointer-table entry i is number i + 1; 0 means none), and the
// palette's number (one byte, 0 to 31; more means none).
constexpr int kEnemyPictureField = 0x1C;
constexpr int kEnemyPaletteField = 0x35;

struct EnemyEntry
{
    uint16_t picture = 0;
    uint8_t palette = 0;
};

// The 231 entries, enemy n at index n. Bytes past the end of the file read
// as 0xFF: such an enemy shows no picture of the table.
std::vector<EnemyEntry> ReadEnemyTable(ByteStream rom, const RomMap& map);

// The same from the bytes of the whole file.
std::vector<EnemyEntry> EnemyTableIn(const std::vector<uint8_t>& file, const RomMap& map);
