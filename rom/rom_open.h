// Opening a ROM image for the Open command: open for update, identify, and
// either hand over the new stream with its map or say which kind was refused.
#pragma once

#include <cstdio>

#include "rom/rom_file.h"

struct RomOpenResult
{
    // The accepted stream, now the caller's to store in g_romFile; null when
    // the file could not be opened or was refused.
    FILE* stream = nullptr;
    // The file was opened but is not a ROM Vorlin works on (`kind` says
    // which); false when accepted or not opened at all (a failed open is
    // silent).
    bool refused = false;
    RomKind kind = KindUnrecognized;
    // The accepted image's map, to keep beside the stream.
    RomMap map;
};

// Opens `path` with mode "rb+" and identifies it. A refused file is closed
// again; g_romFile is neither read nor changed.
RomOpenResult OpenRom(const char* path);

// As OpenRom with mode "rb", for what only reads the ROM: a file without
// write permission is still accepted.
RomOpenResult OpenRomForReading(const char* path);
