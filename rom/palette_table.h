// The game's 32 enemy palettes, right after the pointer table (rom_map.h
// places them): 16 colours of two bytes each (little-endian BGR555), 32
// bytes a palette.
#pragma once

#include <cstdint>

#include "io/byte_stream.h"
#include "rom/rom_map.h"

// The bytes palette `number` takes in the image `map` places; false for a
// number that is not 0 to 31, or when they do not lie wholly inside a file
// of `fileLength` bytes.
bool PaletteRange(const RomMap& map, int64_t fileLength, int number, FileRange& range);

// Reads palette `number`'s 32 bytes; false when PaletteRange refuses it for
// the file as it is now.
bool ReadPaletteBytes(ByteStream rom, const RomMap& map, int number, uint8_t bytes[kPaletteEntryBytes]);
