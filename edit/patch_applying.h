// Applying an IPS or a BPS patch file to the clean ROM's cartridge contents
// and writing the result as a new file, behind the clean ROM's copier header
// when it has one. Nothing is written unless the patch applies whole, with
// every check its format holds, and what it makes is a ROM of the game; the
// file is written whole or not at all, never over the clean ROM or the patch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "io/byte_stream.h"
#include "io/file_failure.h"
#include "io/file_identity.h"
#include "patch/bps_apply.h"
#include "patch/ips_apply.h"
#include "patch/patch_format.h"
#include "rom/rom_file.h"
#include "rom/rom_map.h"

enum class PatchApplyOutcome
{
    Done,
    // The patch file was refused or could not be read (`file`): missing,
    // no regular file, over kMostPatchFileBytes, a read that failed.
    PatchUnread,
    // The output was refused before a byte was written (`file`).
    OutputRefused,
    // Reading the clean ROM failed (`reason`).
    CleanReadFailed,
    // The patch starts with neither format's signature.
    NotAPatch,
    // The format's own refusal: `bps` (a wrong base with both CRC-32s, a
    // damaged patch, a target over 8 MiB, ...) or `ipsCode`.
    BpsRefused,
    IpsRefused,
    // What the patch makes is not a ROM Vorlin takes (`resultKind`, or over
    // 8 MiB of contents: `resultTooLarge`).
    ResultRefused,
    // Writing the output failed (`file`); the old file, if any, is as it was.
    WriteFailed,
};

struct PatchApplied
{
    PatchApplyOutcome outcome = PatchApplyOutcome::PatchUnread;
    PatchFormat format = PatchFormat::Unknown;
    FileFailure file;
    std::string reason;
    // BpsRefused: what the patch declares and the clean contents' CRC-32
    // (the target itself is left out).
    BpsApplied bps;
    IpsApplyCode ipsCode = IpsApplyCode::Done;
    // Once the clean ROM is read: its contents' length and CRC-32. Once
    // applied: the result's CRC-32, its length (contents, without the copier
    // header kept) and its kind.
    size_t baseBytes = 0;
    uint32_t baseCrc = 0;
    uint32_t resultCrc = 0;
    size_t resultBytes = 0;
    uint32_t headerSize = 0;
    RomKind resultKind = KindUnrecognized;
    bool resultTooLarge = false;
};

// Applies the patch at `patchPath` to the contents of the clean ROM in
// `clean` and writes the result at `outPath`. `inputs` holds the clean ROM
// as the front end opened it; neither it nor the patch file may be replaced.
// The output is checked first, then the patch is read whole.
PatchApplied ApplyPatchFile(ByteStream clean, const RomMap& cleanMap, const std::string& patchPath,
                            const std::string& outPath, std::vector<InputFile> inputs);
