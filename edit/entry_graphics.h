// Which bytes of the ROM file hold an entry's graphics, and which hold the
// game's tables and the internal header: what an import may not overwrite,
// where free space may not be taken, and what the converter warns of.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "io/file_image.h"
#include "rom/rom_map.h"

struct EntryGraphics
{
    int entry = 0;
    FileRange range;
};

// The pointer and the size value of entry `entry` as `file` (the whole ROM
// file, placed by `map`) holds them; bytes past its end read as 0xFF.
uint32_t EntryPointerIn(const FileImage& file, const RomMap& map, int entry);
uint8_t EntrySizeValueIn(const FileImage& file, const RomMap& map, int entry);

// The bytes entry `entry`'s graphics take: when its size value is not 0 and
// the stream its pointer leads to decodes without a fault (whatever its
// length), [pointer's offset, offset + the stream's length with its end
// byte); otherwise it takes nothing and the answer is false.
bool EntryGraphicsRange(const FileImage& file, const RomMap& map, int entry, FileRange& range);

// Every entry's graphics that take bytes, in index order; only those whose
// stream starts before the file offset `before`, when it is given: what
// starts at or after it cannot overlap what ends there, and is not decoded.
std::vector<EntryGraphics> AllEntryGraphics(const FileImage& file, const RomMap& map,
                                            int64_t before = std::numeric_limits<int64_t>::max());

// Those of `all` that overlap `range`, in index order.
std::vector<EntryGraphics> GraphicsOverlapping(const std::vector<EntryGraphics>& all, const FileRange& range);

// The game's tables, which no picture may overlap: the pointer table with
// the palettes behind it, then the enemy table; and the ROM's internal
// header, which an import never writes either.
enum class GameTableKind
{
    PointerTable,
    Palettes,
    EnemyTable,
    InternalHeader,
};

struct GameTable
{
    GameTableKind kind = GameTableKind::PointerTable;
    FileRange range;
};

// The tables and the internal header where `map` places them, in that order.
std::vector<GameTable> GameTables(const RomMap& map);
