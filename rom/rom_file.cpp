// The one open ROM image, its identification and its address mapping.
#include "rom/rom_file.h"

#include <cstring>

#include "rom/byte_stream.h"

FILE* g_romFile = nullptr;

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
    if (strcmp(title, "EARTH BOUND (J)") == 0)
        return KindEarthBoundJ;
    if (strcmp(title, "MOTHER-2       ") == 0)
        return KindMother2;
    if (strcmp(title, "EARTH BOUND    ") == 0)
        return KindEarthBound;
    return KindUnrecognized;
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
