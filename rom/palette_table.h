// The game's 32 enemy palettes, right after the pointer table (rom_map.h
// places them): 16 colours of two bytes each (little-endian BGR555), 32
// bytes a palette.
#pragma once

#include <cstdint>

#include "io/byte_stream.h"
#include "rom/rom_map.h"

// Reads palette `number`'s (0 to 31) 32 bytes; false when the number is out
// of range or the bytes do not lie wholly inside the file.
bool ReadPaletteBytes(ByteStream rom, const RomMap& map, int number, uint8_t bytes[kPaletteEntryBytes]);
