// The enemy-picture pointer table and its per-entry reads and writes.
#include "rom/sprite_table.h"

#include <cstdio>
#include <cstring>

#include "rom/byte_stream.h"
#include "rom/rom_file.h"

SpritePointerEntry g_spriteTable[kSpriteEntryCount];

namespace {

// Positions, checks the range, writes and flushes: nothing is written unless
// the whole run lies inside the file, so a write never grows the ROM.
bool WriteInsideFile(FILE* rom, int64_t position, const uint8_t* bytes, int count)
{
    if (!RangeInsideFile(rom, position, count) || !SeekTo(rom, position))
        return false;
    return WriteBytes(rom, bytes, count) && fflush(rom) == 0;
}

} // namespace

int64_t SpriteTableStart()
{
    return FileOffsetOf(kSpriteTableCartridgeStart);
}

int64_t SpriteTableEnd()
{
    return SpriteTableStart() + kSpriteTableBytes;
}

std::string EntryName(int index)
{
    return "Enemy pic " + std::to_string(index);
}

void SpritePointerEntry::SetDescription(const char* text)
{
    snprintf(description, sizeof description, "%s", text);
}

void SpritePointerEntry::GetDescription(char* out) const
{
    memcpy(out, description, kSpriteDescriptionSize);
}

uint32_t SpritePointerEntry::ReadPointer(FILE* rom)
{
    pointer = SeekTo(rom, offset) ? ReadLittleEndian(rom, 4) : 0xFFFFFFFFu;
    return pointer;
}

uint8_t SpritePointerEntry::ReadSize(FILE* rom)
{
    if (hasSize != 1)
        size = 0;
    else
        size = SeekTo(rom, int64_t{offset} + 4) ? ReadByteOr0xFF(rom) : 0xFF;
    return size;
}

bool SpritePointerEntry::WritePointer(FILE* rom, uint32_t value)
{
    const uint8_t bytes[4] = {
        static_cast<uint8_t>(value & 0xFF),
        static_cast<uint8_t>((value >> 8) & 0xFF),
        static_cast<uint8_t>((value >> 16) & 0xFF),
        static_cast<uint8_t>((value >> 24) & 0xFF),
    };
    if (!WriteInsideFile(rom, offset, bytes, 4))
        return false;
    pointer = value;
    return true;
}

bool SpritePointerEntry::WriteSize(FILE* rom, uint32_t value)
{
    if (hasSize != 1)
        return true;
    const uint8_t byte = static_cast<uint8_t>(value & 0xFF);
    if (!WriteInsideFile(rom, int64_t{offset} + 4, &byte, 1))
        return false;
    size = byte;
    return true;
}

void LoadSpriteTable(FILE* rom)
{
    const uint32_t end = static_cast<uint32_t>(SpriteTableEnd());
    uint32_t offset = static_cast<uint32_t>(SpriteTableStart());
    for (int i = 0; offset < end && i < kSpriteEntryCount; ++i)
    {
        SpritePointerEntry& entry = g_spriteTable[i];
        entry.SetOffset(static_cast<int32_t>(offset));
        entry.ReadPointer(rom);
        entry.SetHasSize(1);
        entry.ReadSize(rom);
        entry.SetDescription(EntryName(i).c_str());
        offset += kSpriteEntrySize;
    }
}
