// The enemy palettes.
#include "rom/palette_table.h"

#include "rom/rom_file.h"

// Turns a palette number into its range of file offsets, and reads a palette only once that range
// has passed the check.
bool PaletteRange(const RomMap& map, int number, FileRange& range)
{
    if (number < 0 || number >= kPaletteCount)
        return false;
    range = {map.PaletteOffset(number), map.PaletteOffset(number) + kPaletteEntryBytes};
    return map.InsideFile(range);
}

bool ReadPaletteBytes(ByteStream rom, const RomMap& map, int number, uint8_t bytes[kPaletteEntryBytes])
{
    FileRange range;
    // CurrentMap comes first: it takes the length anew, which moves the position the seek then
    // sets.
    return PaletteRange(CurrentMap(rom, map), number, range) && SeekTo(rom, range.start) &&
           ReadBytes(rom, bytes, kPaletteEntryBytes);
}
