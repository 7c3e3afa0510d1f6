// The enemy palettes.
#include "rom/palette_table.h"

bool ReadPaletteBytes(ByteStream rom, const RomMap& map, int number, uint8_t bytes[kPaletteEntryBytes])
{
    if (number < 0 || number >= kPaletteCount)
        return false;
    const int64_t at = map.PaletteOffset(number);
    return RangeInsideFile(rom, at, kPaletteEntryBytes) && SeekTo(rom, at) &&
           ReadBytes(rom, bytes, kPaletteEntryBytes);
}
