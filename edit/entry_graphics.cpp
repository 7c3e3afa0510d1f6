// The bytes each entry's graphics take, and the game's tables.
#include "edit/entry_graphics.h"

#include "edit/insert_picture.h"
#include "game_gfx/stream_decoder.h"
#include "rom/enemy_table.h"
#include "rom/palette_table.h"
#include "rom/rom_file.h"
#include "rom/sprite_table.h"

namespace {

uint8_t ByteIn(const std::vector<uint8_t>& file, int64_t at)
{
    return at >= 0 && static_cast<uint64_t>(at) < file.size() ? file[static_cast<size_t>(at)] : uint8_t{0xFF};
}

int64_t EntryOffset(int entry)
{
    return SpriteTableStart() + int64_t{kSpriteEntrySize} * entry;
}

} // namespace

bool PointerOffsetInFile(uint32_t pointer, int64_t fileLength, int64_t& offset)
{
    // The game follows pointers into the banks C0 to FF only, as pictures go there.
    if (pointer < kLowestInsertAddress || pointer > kHighestInsertAddress)
        return false;
    offset = SnesToFileOffset(pointer);
    return offset < fileLength;
}

uint32_t EntryPointerIn(const std::vector<uint8_t>& file, int entry)
{
    const int64_t at = EntryOffset(entry);
    uint32_t pointer = 0;
    for (int k = 0; k < 4; ++k)
        pointer |= uint32_t{ByteIn(file, at + k)} << (8 * k);
    return pointer;
}

uint8_t EntrySizeValueIn(const std::vector<uint8_t>& file, int entry)
{
    return ByteIn(file, EntryOffset(entry) + 4);
}

bool EntryGraphicsRange(const std::vector<uint8_t>& file, int entry, FileRange& range)
{
    int64_t offset = 0;
    if (EntrySizeValueIn(file, entry) == 0 ||
        !PointerOffsetInFile(EntryPointerIn(file, entry), static_cast<int64_t>(file.size()), offset))
        return false;
    const DecodedStream decoded = DecompressStream(file.data(), file.size(), static_cast<size_t>(offset));
    if (decoded.fault != StreamFault::None)
        return false;
    range = {offset, offset + static_cast<int64_t>(decoded.streamBytes)};
    return true;
}

std::vector<EntryGraphics> AllEntryGraphics(const std::vector<uint8_t>& file)
{
    std::vector<EntryGraphics> all;
    for (int entry = 0; entry < kSpriteEntryCount; ++entry)
    {
        FileRange range;
        if (EntryGraphicsRange(file, entry, range))
            all.push_back({entry, range});
    }
    return all;
}

std::vector<EntryGraphics> GraphicsOverlapping(const std::vector<EntryGraphics>& all, const FileRange& range)
{
    std::vector<EntryGraphics> overlapping;
    for (const EntryGraphics& graphics : all)
    {
        if (graphics.range.Overlaps(range))
            overlapping.push_back(graphics);
    }
    return overlapping;
}

std::vector<GameTable> GameTables()
{
    const int64_t palettes = PaletteOffset(0);
    const int64_t enemies = EnemyTableStart();
    return {
        {"the pointer table", {SpriteTableStart(), SpriteTableEnd()}},
        {"the palettes", {palettes, palettes + kPaletteTableBytes}},
        {"the enemy table", {enemies, enemies + kEnemyTableBytes}},
    };
}
