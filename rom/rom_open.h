// Opening a ROM image for the Open command and the command line: open (for
// update with Vorlin's editing lock, or for reading), identify, and either
// hand over the open ROM as one value or say why it was not taken.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "io/file_failure.h"
#include "io/file_handle.h"
#include "io/file_identity.h"
#include "rom/rom_file.h"

// The ROM Vorlin works on, as one value: its file, open for update with
// Vorlin's editing lock or for reading only; its map; and the file as the
// input that no output of a command may replace. It moves, never copies:
// the file closes, and the lock goes with it, when the value goes.
struct OpenedRom
{
    FileHandle file;
    RomMap map;
    RomKind kind = KindUnrecognized;

    FILE* Stream() const { return file.Stream(); }
    // The path as the user gave it (UTF-8).
    const std::string& Path() const { return file.Path(); }
    InputFile AsInput() const { return file.AsInput(); }
};

struct RomOpenResult
{
    // The accepted ROM; empty when the file could not be opened or was refused.
    std::optional<OpenedRom> rom;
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
};

// Opens `path` (UTF-8) for update, takes Vorlin's editing lock and
// identifies it. A refused file is closed again.
RomOpenResult OpenRom(const std::string& path);

// As OpenRom for reading, without the lock, for what only reads the ROM: a
// file without write permission, or one another Vorlin is editing, is still
// accepted.
RomOpenResult OpenRomForReading(const std::string& path);
