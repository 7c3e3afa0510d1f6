// Opening a ROM image for the Open command: open for update, identify, and
// either hand over the new stream or say why it was refused.
#pragma once

#include <cstdint>
#include <cstdio>

#include "rom/rom_file.h"

// The message box that refuses a ROM.
struct RomRefusal
{
    const char* text;
    const char* caption;
};

struct RomOpenResult
{
    // The accepted stream, now the caller's to store in g_romFile; null when
    // the file could not be opened or was refused.
    FILE* stream;
    // What to show for a refused file; null when accepted or not opened at all
    // (a failed open is silent).
    const RomRefusal* refusal;
    RomKind kind;
    // The accepted image's copier header, for g_romHeaderSize.
    uint32_t headerSize;
};

// Opens `path` with mode "rb+" and identifies it. A refused file is closed
// again; g_romFile is neither read nor changed.
RomOpenResult OpenRom(const char* path);

// As OpenRom with mode "rb", for what only reads the ROM: a file without
// write permission is still accepted.
RomOpenResult OpenRomForReading(const char* path);
