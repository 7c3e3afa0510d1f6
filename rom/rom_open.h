// Opening a ROM image for the Open command and the command line: open (for
// update with Vorlin's editing lock, or for reading), identify, and either
// hand over the new stream with its map or say why it was not taken.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "io/file_failure.h"
#include "rom/rom_file.h"

struct RomOpenResult
{
    // The accepted stream, now the caller's to store in g_romFile and to
    // close (which releases the editing lock); null when the file could not
    // be opened or was refused.
    FILE* stream = nullptr;
    // The file was opened but is not taken (`kind` says which, or
    // `tooLarge`); false when accepted or not opened at all.
    bool refused = false;
    RomKind kind = KindUnrecognized;
    // Recognised, but holding more than kMostCartridgeBytes of cartridge
    // contents (`cartridgeBytes`): read whole, it could take any memory.
    bool tooLarge = false;
    int64_t cartridgeBytes = 0;
    // Not opened: why (the file missing, denied, not a regular file, or
    // another Vorlin editing it).
    FileFailure failure;
    // The accepted image's map, to keep beside the stream.
    RomMap map;
};

// Opens `path` (UTF-8) for update, takes Vorlin's editing lock and
// identifies it. A refused file is closed again; g_romFile is neither read
// nor changed.
RomOpenResult OpenRom(const std::string& path);

// As OpenRom for reading, without the lock, for what only reads the ROM: a
// file without write permission, or one another Vorlin is editing, is still
// accepted.
RomOpenResult OpenRomForReading(const std::string& path);
