// Which bytes of the ROM file hold an entry's graphics, and which hold the
// game's tables: what an import may not overwrite, where free space may not
// be taken, and what the converter warns of.
#pragma once

#include <cstdint>
#include <vector>

// A run of file offsets, [start, end).
struct FileRange
{
    int64_t start = 0;
    int64_t end = 0;

    bool Overlaps(const FileRange& other) const { return start < other.end && other.start < end; }
};

struct EntryGraphics
{
    int entry = 0;
    FileRange range;
};

// The file offset of a pointer-table pointer: only $00C00000 to $00FFFFFF
// are followed, and the offset must lie inside a file of `fileLength` bytes.
bool PointerOffsetInFile(uint32_t pointer, int64_t fileLength, int64_t& offset);

// The pointer and the size value of entry `entry` as `file` (the whole ROM
// file) holds them; bytes past its end read as 0xFF.
uint32_t EntryPointerIn(const std::vector<uint8_t>& file, int entry);
uint8_t EntrySizeValueIn(const std::vector<uint8_t>& file, int entry);

// The bytes entry `entry`'s graphics take: when its size value is not 0 and
// the stream its pointer leads to decodes without a fault (whatever its
// length), [pointer's offset, offset + the stream's length with its end
// byte); otherwise it takes nothing and the answer is false.
bool EntryGraphicsRange(const std::vector<uint8_t>& file, int entry, FileRange& range);

// Every entry's graphics that take bytes, in index order.
std::vector<EntryGraphics> AllEntryGraphics(const std::vector<uint8_t>& file);

// Those of `all` that overlap `range`, in index order.
std::vector<EntryGraphics> GraphicsOverlapping(const std::vector<EntryGraphics>& all, const FileRange& range);

// The game's tables in the open ROM's file, which no picture may overlap:
// the pointer table with the palettes behind it (0xE64EE to 0xE6B14 behind
// a copier header), then the enemy table.
struct GameTable
{
    const char* name;
    FileRange range;
};
std::vector<GameTable> GameTables();
