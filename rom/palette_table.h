// The game's 32 enemy palettes, right after the pointer table: 16 colours of
// two bytes each (little-endian BGR555), 32 bytes a palette.
#pragma once

#include <cstdint>
#include <cstdio>

// Cartridge offset 0xE6514 (file offset 0xE6714 behind a copier header) to
// 0xE6914, exclusive.
constexpr uint32_t kPaletteTableCartridgeStart = 0xE6514;
constexpr int kPaletteCount = 32;
constexpr int kPaletteEntryBytes = 32;
constexpr uint32_t kPaletteTableBytes = kPaletteCount * kPaletteEntryBytes;

// The file offset of palette `number` (0 to 31) in the open ROM's file.
int64_t PaletteOffset(int number);

// Reads palette `number`'s 32 bytes; false when they do not lie wholly inside
// the file.
bool ReadPaletteBytes(FILE* rom, int number, uint8_t bytes[kPaletteEntryBytes]);
