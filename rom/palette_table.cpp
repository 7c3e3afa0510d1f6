// The enemy palettes.
#include "rom/palette_table.h"

#include "rom/byte_stream.h"
#include "rom/rom_file.h"

int64_t PaletteOffset(int number)
{
    return FileOffsetOf(kPaletteTableCartridgeStart) + int64_t{number} * kPaletteEntryBytes;
}

bool ReadPaletteBytes(FILE* rom, int number, uint8_t bytes[kPaletteEntryBytes])
{
    const int64_t at = PaletteOffset(number);
    return RangeInsideFile(rom, at, kPaletteEntryBytes) && SeekTo(rom, at) &&
           ReadBytes(rom, bytes, kPaletteEntryBytes);
}
