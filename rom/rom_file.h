// The one open ROM image, its identification by header title, and the mapping
// from a HiROM address to an offset in the image file.
#pragma once

#include <cstdint>
#include <cstdio>

// The open ROM (mode "rb+"), or null when none is open.
extern FILE* g_romFile;

enum RomKind
{
    KindUnrecognized = 0,
    KindEarthBoundJ = 1,
    KindMother2 = 2,
    KindEarthBound = 3,
};

// The internal header title: 15 bytes at cartridge offset 0xFFC0, behind the
// 512-byte copier header.
constexpr long kRomTitleOffset = 0x101C0;
constexpr int kRomTitleLength = 15;

// Classifies an open stream by its header title. Moves the stream position
// and changes nothing else.
RomKind IdentifyRom(FILE* rom);

// The header title of a known kind as the header holds it, blanks included
// ("EARTH BOUND    "); null for KindUnrecognized.
const char* RomTitle(RomKind kind);

// Closes g_romFile if a ROM is open and sets it to null.
void CloseRom();

// HiROM address to file offset: $C00000 is offset 0x200, the first byte
// after the copier header. 32-bit arithmetic, meaningful for banks C0 to FF.
uint32_t SnesToFileOffset(uint32_t address);
