// A ROM image's identification by its header title.
#pragma once

#include <cstdint>

#include "io/byte_stream.h"
#include "rom/rom_map.h"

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
    // The image's map: the copier header the title was found behind (none
    // when it was found at 0xFFC0, or not at all).
    RomMap map;
    // A title's bytes lie inside the file but could not be read: `kind`
    // says nothing then.
    bool readFailed = false;
};

// Classifies an open stream by its header title. A title at 0x101C0 that is
// known (accepted or Mother 2) decides, as an image with a copier header;
// only when none is known there is the title at 0xFFC0 read, for an image
// without one. Moves the stream position and changes nothing else.
RomIdentity IdentifyRomImage(ByteStream rom);

// The kind alone.
RomKind IdentifyRom(ByteStream rom);

// Whether Vorlin works on a ROM of this kind.
bool IsAcceptedKind(RomKind kind);

// The header title of a known kind as the header holds it, blanks included
// ("EARTH BOUND    "); null for KindUnrecognized.
const char* RomTitle(RomKind kind);
