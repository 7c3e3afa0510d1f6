// Making a patch of a ROM against the clean ROM it was made from, as a BPS
// or an IPS file: made of the cartridge contents of both (a copier header
// on either is left out), applied in memory to the clean contents and
// compared with the ROM's before anything is written, then written whole or
// not at all, never over either ROM.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "edit/checksum_fix.h"
#include "io/byte_stream.h"
#include "io/file_failure.h"
#include "io/file_identity.h"
#include "patch/patch_format.h"
#include "rom/rom_map.h"

// What a patch file's name asks for: Bps for ".bps", Ips for ".ips" (in
// any case), Unknown for any other name.
PatchFormat PatchFormatOfName(const std::string& path);

enum class PatchMakeOutcome
{
    Done,
    // The format is neither BPS nor IPS (a name of no patch's extension).
    UnknownFormat,
    // The patch file was refused before a byte was written (`file` says why):
    // one of the ROMs by any name, a ROM another Vorlin is editing, no
    // regular file, read-only, or its folder can hold no new file.
    OutputRefused,
    // Reading the clean ROM (`cleanFailed`) or the ROM failed (`reason`).
    ReadFailed,
    // IPS: the ROM's contents are shorter than the clean ones, and an IPS
    // patch cannot shorten a file.
    IpsShorter,
    // The ROM's contents are longer than the format's patches reach.
    TooLarge,
    // Applied in memory, the patch did not give the ROM's contents: nothing
    // is written.
    CheckFailed,
    // Writing the patch file failed (`file`); the old file, if any, is as it was.
    WriteFailed,
};

struct PatchMade
{
    PatchMakeOutcome outcome = PatchMakeOutcome::Done;
    PatchFormat format = PatchFormat::Unknown;
    // From ReadFailed on: the clean ROM's file failed to be read; else the ROM's.
    bool cleanFailed = false;
    std::string reason;
    FileFailure file;
    // Once both are read: the lengths of their contents, the CRC-32 of the
    // clean contents (the patch's base), the maximal runs where the ROM's
    // contents differ, and the ROM's checksum pair, which the patch carries
    // as it is.
    size_t cleanBytes = 0;
    size_t romBytes = 0;
    uint32_t baseCrc = 0;
    size_t changedRuns = 0;
    ChecksumState romChecksum;
    // Done: the patch file's length.
    size_t patchBytes = 0;
};

// Writes at `path` a patch in `format` that turns the clean ROM's contents
// into the ROM's. `inputs` are the files the patch may not replace: the two
// ROMs, as the front end opened them; the output is checked first, then
// the format. Only reads the ROMs.
PatchMade MakePatchFile(ByteStream clean, const RomMap& cleanMap, ByteStream rom, const RomMap& romMap,
                        PatchFormat format, const std::string& path, const std::vector<InputFile>& inputs);
