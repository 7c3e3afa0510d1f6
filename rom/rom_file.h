// The one open ROM image, its identification by header title, its copier
// header, and the mapping from a HiROM address to an offset in the image file.
#pragma once

#include <cstdint>
#include <cstdio>

// The open ROM (mode "rb+"), or null when none is open.
extern FILE* g_romFile;

// The copier header some images carry in front of the cartridge's contents.
constexpr uint32_t kCopierHeaderSize = 0x200;

// The copier header of the ROM being edited: kCopierHeaderSize, or 0 for an
// image without one. Set with the stream by whoever opens it; every file
// offset of the cartridge's contents counts it, and nothing else adds it.
extern uint32_t g_romHeaderSize;

// The file offset of a cartridge offset (what the cartridge holds at
// 0xE62EE is at 0xE64EE behind a copier header).
inline int64_t FileOffsetOf(uint32_t cartridgeOffset)
{
    return int64_t{cartridgeOffset} + g_romHeaderSize;
}

enum RomKind
{
    KindUnrecognized = 0,
    KindEarthBoundJ = 1,
    KindMother2 = 2,
    KindEarthBound = 3,
};

// The internal header title: 15 bytes at cartridge offset 0xFFC0, so at
// 0x101C0 in an image with a copier header.
constexpr long kCartridgeTitleOffset = 0xFFC0;
constexpr long kRomTitleOffset = kCartridgeTitleOffset + kCopierHeaderSize;
constexpr int kRomTitleLength = 15;

struct RomIdentity
{
    RomKind kind = KindUnrecognized;
    // For an accepted kind: the copier header the title was found behind.
    uint32_t headerSize = kCopierHeaderSize;
};

// Classifies an open stream by its header title. A title at 0x101C0 that is
// known (accepted or Mother 2) decides, as an image with a copier header;
// only when none is known there is the title at 0xFFC0 read, for an image
// without one. Moves the stream position and changes nothing else.
RomIdentity IdentifyRomImage(FILE* rom);

// The kind alone.
RomKind IdentifyRom(FILE* rom);

// The header title of a known kind as the header holds it, blanks included
// ("EARTH BOUND    "); null for KindUnrecognized.
const char* RomTitle(RomKind kind);

// Closes g_romFile if a ROM is open and sets it to null.
void CloseRom();

// HiROM address to file offset: $C00000 is the first byte after the copier
// header (offset 0x200, or 0 without one). 32-bit arithmetic, meaningful for
// banks C0 to FF.
uint32_t SnesToFileOffset(uint32_t address);

// The HiROM address of a file offset at or after the copier header.
uint32_t FileOffsetToSnes(int64_t offset);
