// A ROM image's identification.
#include "rom/rom_file.h"

#include <algorithm>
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

// The kind of the title at `offset`; bytes past the end of the file read as
// 0xFF. `readFailed` when bytes inside the file could not be read.
RomKind KindOfTitleAt(ByteStream rom, long offset, bool& readFailed)
{
    uint8_t bytes[kRomTitleLength];
    memset(bytes, 0xFF, sizeof bytes);
    const int64_t length = StreamLength(rom);
    if (SeekTo(rom, offset))
    {
        const size_t read = ReadUpTo(rom, bytes, sizeof bytes);
        const int64_t inFile = std::clamp<int64_t>(length - offset, 0, kRomTitleLength);
        readFailed = readFailed || length < 0 || static_cast<int64_t>(read) < inFile;
    }
    char title[kRomTitleLength + 1] = {};
    memcpy(title, bytes, sizeof bytes);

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
    bool readFailed = false;
    RomKind kind = KindOfTitleAt(rom, kRomTitleOffset, readFailed);
    uint32_t headerSize = kCopierHeaderSize;
    if (kind == KindUnrecognized)
    {
        kind = KindOfTitleAt(rom, kCartridgeTitleOffset, readFailed);
        headerSize = 0;
    }
    return {kind, RomMap(headerSize), readFailed};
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
