// A ROM image's identification.
#include "rom/rom_file.h"

#include <cstring>

namespace {

struct KnownTitle
{
    RomKind kind;
    const char* title;
};

const KnownTitle kKnownTitles[] = {
    {KindEarthBoundJ, "EARTH BOUND (J)"},
    {KindMother2, "MOTHER-2       "},
    {KindEarthBound, "EARTH BOUND    "},
};

// The kind of the title at `offset`; bytes past the end of the file read as 0xFF.
RomKind KindOfTitleAt(ByteStream rom, long offset)
{
    char title[kRomTitleLength + 1] = {};
    if (SeekTo(rom, offset))
    {
        for (int i = 0; i < kRomTitleLength; ++i)
            title[i] = static_cast<char>(ReadByteOr0xFF(rom));
    }
    else
    {
        memset(title, 0xFF, kRomTitleLength);
    }

    // strcmp stops at a zero byte, so a title with one inside never matches.
    for (const KnownTitle& known : kKnownTitles)
    {
        if (strcmp(title, known.title) == 0)
            return known.kind;
    }
    return KindUnrecognized;
}

} // namespace

RomIdentity IdentifyRomImage(ByteStream rom)
{
    RomKind kind = KindOfTitleAt(rom, kRomTitleOffset);
    uint32_t headerSize = kCopierHeaderSize;
    if (kind == KindUnrecognized)
    {
        kind = KindOfTitleAt(rom, kCartridgeTitleOffset);
        headerSize = 0;
    }
    return {kind, RomMap(headerSize)};
}

RomKind IdentifyRom(ByteStream rom)
{
    return IdentifyRomImage(rom).kind;
}

bool IsAcceptedKind(RomKind kind)
{
    return kind == KindEarthBoundJ || kind == KindEarthBound;
}

const char* RomTitle(RomKind kind)
{
    for (const KnownTitle& known : kKnownTitles)
    {
        if (known.kind == kind)
            return known.title;
    }
    return nullptr;
}
