// The one open ROM image, its identification and its address mapping.
#include "rom/rom_file.h"

#include <cstring>

#include "rom/byte_stream.h"

FILE* g_romFile = nullptr;
uint32_t g_romHeaderSize = kCopierHeaderSize;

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
RomKind KindOfTitleAt(FILE* rom, long offset)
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

RomIdentity IdentifyRomImage(FILE* rom)
{
    const RomKind behindHeader = KindOfTitleAt(rom, kRomTitleOffset);
    if (behindHeader != KindUnrecognized)
        return {behindHeader, kCopierHeaderSize};
    return {KindOfTitleAt(rom, kCartridgeTitleOffset), 0};
}

RomKind IdentifyRom(FILE* rom)
{
    return IdentifyRomImage(rom).kind;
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

void CloseRom()
{
    if (g_romFile != nullptr)
        fclose(g_romFile);
    g_romFile = nullptr;
    g_romHeaderSize = kCopierHeaderSize;
}

namespace {

constexpr uint32_t kHiRomStart = 0xC00000;

} // namespace

uint32_t SnesToFileOffset(uint32_t address)
{
    return address - kHiRomStart + g_romHeaderSize;
}

uint32_t FileOffsetToSnes(int64_t offset)
{
    return static_cast<uint32_t>(offset - g_romHeaderSize) + kHiRomStart;
}
