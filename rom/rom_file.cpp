// The one open ROM image, its identification and its address mapping.
#include "rom/rom_file.h"

#include <cstring>

#include "rom/byte_stream.h"

FILE* g_romFile = nullptr;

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

} // namespace

RomKind IdentifyRom(FILE* rom)
{
    char title[kRomTitleLength + 1] = {};
    if (SeekTo(rom, kRomTitleOffset))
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
}

uint32_t SnesToFileOffset(uint32_t address)
{
    return address - 0xBFFE00u;
}
