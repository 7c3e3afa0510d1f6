// The game's enemy table, as far as the pictures need it: which picture each
// enemy shows, in which palette.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// Cartridge offset 0x159589 (file offset 0x159789 behind a copier header):
// 231 entries of 94 bytes.
constexpr uint32_t kEnemyTableCartridgeStart = 0x159589;
constexpr int kEnemyCount = 231;
constexpr int kEnemyEntryBytes = 94;
constexpr uint32_t kEnemyTableBytes = kEnemyCount * kEnemyEntryBytes;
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

// The table's first byte in the open ROM's file.
int64_t EnemyTableStart();

// The 231 entries, enemy n at index n. Bytes past the end of the file read
// as 0xFF: such an enemy shows no picture of the table.
std::vector<EnemyEntry> ReadEnemyTable(FILE* rom);

// The same from the bytes of the whole file.
std::vector<EnemyEntry> EnemyTableIn(const std::vector<uint8_t>& file);
