// The bytes each entry's graphics take, the game's tables and the internal header.
#include "edit/entry_graphics.h"

#include <map>

#include "edit/image_stream.h"

namespace {

uint8_t ByteIn(const FileImage& file, int64_t at)
{
    return at >= 0 && static_cast<uint64_t>(at) < file.size() ? file[static_cast<size_t>(at)] : uint8_t{0xFF};
}

} // namespace

uint32_t EntryPointerIn(const FileImage& file, const RomMap& map, int entry)
{
    const int64_t at = map.EntryOffset(entry);
    uint32_t pointer = 0;
    for (int k = 0; k < 4; ++k)
        pointer |= uint32_t{ByteIn(file, at + k)} << (8 * k);
    return pointer;
}

uint8_t EntrySizeValueIn(const FileImage& file, const RomMap& map, int entry)
{
    return ByteIn(file, map.EntryOffset(entry) + 4);
}

namespace {

// Where the stream at `offset` lies, when it decodes without a fault: only
// measured, as the bytes it decodes to do not matter here.
bool StreamRangeAt(const FileImage& file, int64_t offset, FileRange& range)
{
    const DecodedStream measured = MeasureStreamIn(file, static_cast<size_t>(offset));
    if (measured.fault != StreamFault::None)
        return false;
    range = {offset, offset + static_cast<int64_t>(measured.streamBytes)};
    return true;
}

// The offset entry `entry`'s graphics start at: false when it takes none
// whatever its stream (size value 0, or a pointer not followed).
bool GraphicsOffset(const FileImage& file, const RomMap& map, int entry, int64_t& offset)
{
    return EntrySizeValueIn(file, map, entry) != 0 &&
           map.PointerOffsetInFile(EntryPointerIn(file, map, entry), static_cast<int64_t>(file.size()), offset);
}

} // namespace

bool EntryGraphicsRange(const FileImage& file, const RomMap& map, int entry, FileRange& range)
{
    int64_t offset = 0;
    return GraphicsOffset(file, map, entry, offset) && StreamRangeAt(file, offset, range);
}

std::vector<EntryGraphics> AllEntryGraphics(const FileImage& file, const RomMap& map, int64_t before)
{
    // Entries that share a stream share its range: each stream is measured once.
    struct Measured
    {
        bool decodes = false;
        FileRange range;
    };
    std::map<int64_t, Measured> streams;
    std::vector<EntryGraphics> all;
    for (int entry = 0; entry < kSpriteEntryCount; ++entry)
    {
        int64_t offset = 0;
        if (!GraphicsOffset(file, map, entry, offset) || offset >= before)
            continue;
        auto found = streams.find(offset);
        if (found == streams.end())
        {
            Measured stream;
            stream.decodes = StreamRangeAt(file, offset, stream.range);
            found = streams.emplace(offset, stream).first;
        }
        if (found->second.decodes)
            all.push_back({entry, found->second.range});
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

std::vector<GameTable> GameTables(const RomMap& map)
{
    return {
        {GameTableKind::PointerTable, map.SpriteTable()},
        {GameTableKind::Palettes, map.PaletteTable()},
        {GameTableKind::EnemyTable, map.EnemyTable()},
        {GameTableKind::InternalHeader, map.InternalHeader()},
    };
}
