// The game's enemy table (rom_map.h places it), as far as the pictures need
// it: each enemy's name, which picture it shows, in which palette.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "io/byte_stream.h"
#include "io/file_image.h"
#include "rom/rom_map.h"

// In an entry: the name (25 bytes in the game's text code, ended by the
// first 0x00; a name of 25 characters has none), behind a flag byte at
// +0x00; the picture's number (2 bytes, little-endian, counted from 1 so
// that pointer-table entry i is number i + 1; 0 means none), and the
// palette's number (one byte, 0 to 31; more means none).
constexpr int kEnemyNameField = 0x01;
constexpr int kEnemyNameBytes = 25;
constexpr int kEnemyPictureField = 0x1C;
constexpr int kEnemyPaletteField = 0x35;

struct EnemyEntry
{
    // Whether the entry's 94 bytes lie wholly inside the file. An enemy
    // whose entry does not has no name, shows no picture and has no palette.
    bool inFile = false;
    uint16_t picture = 0;
    uint8_t palette = 0xFF;
    // The name field as the file holds it, and the name read from it by the
    // game's text code (rom/text_code.h); empty when its first byte is 0x00.
    std::array<uint8_t, kEnemyNameBytes> nameBytes{};
    std::string name;
};

// The pointer-table entry an enemy's picture number stands for; -1 for none
// (0). A number past the table's 110 gives an entry past it too.
int EnemyPictureEntry(const EnemyEntry& enemy);

// The picture number that shows pointer-table entry `entry` (-1 for none).
uint16_t PictureNumberOfEntry(int entry);

// An enemy from its entry's 94 bytes, which the file holds.
EnemyEntry ParseEnemyEntry(const uint8_t entry[kEnemyEntryBytes]);

// The 231 entries, enemy n at index n.
std::vector<EnemyEntry> ReadEnemyTable(ByteStream rom, const RomMap& map);

// The same from the bytes of the whole file.
std::vector<EnemyEntry> EnemyTableIn(const FileImage& file, const RomMap& map);

// The bytes enemy `number`'s entry takes in the image `map` places; false
// for a number that is not 0 to 230, or when they do not lie wholly inside
// a file of `fileLength` bytes.
bool EnemyRange(const RomMap& map, int64_t fileLength, int number, FileRange& range);
