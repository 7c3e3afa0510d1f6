// The enemy-picture pointer table and its per-entry reads and writes.
#include "rom/sprite_table.h"

#include <cstdio>
#include <cstring>

SpritePointerEntry g_spriteTable[kSpriteEntryCount];

namespace {

// Positions, checks the range, writes and flushes: nothing is written unless
// the whole run lies inside the file, so a write never grows the ROM.
bool WriteInsideFile(ByteStream rom, int64_t position, const uint8_t* bytes, int count)
{
    if (!RangeInsideFile(rom, position, count) || !SeekTo(rom, position))
        return false;
    // Success includes the flush, so bytes still sitting in a buffer do not count as written.
    return WriteBytes(rom, bytes, count) && FlushStream(rom);
}

} // namespace

std::string SpriteEntryDescription(int index)
{
    return "Enemy pic " + std::to_string(index);
}

std::array<uint8_t, 4> PointerBytes(uint32_t pointer)
{
    return {static_cast<uint8_t>(pointer & 0xFF), static_cast<uint8_t>((pointer >> 8) & 0xFF),
            static_cast<uint8_t>((pointer >> 16) & 0xFF), static_cast<uint8_t>((pointer >> 24) & 0xFF)};
}

void SpritePointerEntry::SetDescription(const char* text)
{
    // Cuts longer text to fit and still terminates it; the "%s" keeps percent signs in the text
    // from being taken as formats.
    snprintf(description, sizeof description, "%s", text);
}

void SpritePointerEntry::GetDescription(char* out) const
{
    // Copies the whole array, including what follows the terminator, hence the size `out` must
    // have.
    memcpy(out, description, kSpriteDescriptionSize);
}

uint32_t SpritePointerEntry::ReadPointer(ByteStream rom)
{
    // A failed seek gives the same value as four bytes past the end of the file.
    pointer = SeekTo(rom, offset) ? ReadLittleEndian(rom, 4) : 0xFFFFFFFFu;
    return pointer;
}

uint8_t SpritePointerEntry::ReadSize(ByteStream rom)
{
    // An entry without a size byte reads as 0 and the file is not touched.
    if (hasSize != 1)
        size = 0;
    else
        size = SeekTo(rom, int64_t{offset} + 4) ? ReadByteOr0xFF(rom) : 0xFF;
    return size;
}

bool SpritePointerEntry::WritePointer(ByteStream rom, uint32_t value)
{
    const std::array<uint8_t, 4> bytes = PointerBytes(value);
    // The record takes the new value only after the write succeeds; on failure it keeps the old
    // one.
    if (!WriteInsideFile(rom, offset, bytes.data(), 4))
        return false;
    pointer = value;
    return true;
}

bool SpritePointerEntry::WriteSize(ByteStream rom, uint32_t value)
{
    // With no size byte to store, there is nothing to do, and that counts as success.
    if (hasSize != 1)
        return true;
    // Only the low eight bits are stored: 0x123 is written as 0x23.
    const uint8_t byte = static_cast<uint8_t>(value & 0xFF);
    if (!WriteInsideFile(rom, int64_t{offset} + 4, &byte, 1))
        return false;
    size = byte;
    return true;
}

void LoadSpriteTable(ByteStream rom, const RomMap& map)
{
    const FileRange table = map.SpriteTable();
    const uint32_t end = static_cast<uint32_t>(table.end);
    uint32_t offset = static_cast<uint32_t>(table.start);
    // Both bounds end together, as 110 entries of 5 bytes fill the table's 550 bytes.
    for (int i = 0; offset < end && i < kSpriteEntryCount; ++i)
    {
        SpritePointerEntry& entry = g_spriteTable[i];
        // The offset must be set before either read, since both seek by it.
        entry.SetOffset(static_cast<int32_t>(offset));
        entry.ReadPointer(rom);
        // Must come before ReadSize, which otherwise gives 0 without looking at the file.
        entry.SetHasSize(1);
        entry.ReadSize(rom);
        entry.SetDescription(SpriteEntryDescription(i).c_str());
        offset += kSpriteEntrySize;
    }
}
