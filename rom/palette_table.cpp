// The enemy palettes.
#include "rom/palette_table.h"

bool PaletteRange(const RomMap& map, int64_t fileLength, int number, FileRange& range)
{
    if (number < 0 || number >= kPaletteCount)
        return false;
    // Palette 1 without a copier header runs from 0xE6534 to 0xE6554, end excluded.
    range = {map.PaletteOffset(number), map.PaletteOffset(number) + kPaletteEntryBytes};
    return range.InsideFile(fileLength);
}

bool ReadPaletteBytes(ByteStream rom, const RomMap& map, int number, uint8_t bytes[kPaletteEntryBytes])
{
    FileRange range;
    // The order matters: `range` is set only once the number is accepted, and the read starts
    // where the seek left the stream.
    return PaletteRange(map, StreamLength(rom), number, range) && SeekTo(rom, range.start) &&
           ReadBytes(rom, bytes, kPaletteEntryBytes);
}
