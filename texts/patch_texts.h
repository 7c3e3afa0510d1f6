// What the user reads of patches: what making one wrote and from which
// base, the warning of a ROM whose checksum pair is wrong, what applying one
// wrote and checked, and why either wrote nothing.
#pragma once

#include <string>

#include "edit/patch_applying.h"
#include "edit/patch_making.h"

// "BPS patch: 1,234 bytes, 5 changed runs" and "base: CRC-32 DC9BB451, the
// clean EarthBound (USA) dump" on a second line ("0 changed runs (no
// difference)" when there are none); or why no patch was written.
std::string PatchMadeText(const PatchMade& made);

// Beside a patch made of a ROM whose checksum pair is wrong: "the ROM's
// checksum pair is wrong ($0000 stored, $4048 computed): the patched ROM
// will hold the same"; empty when it is right or not kept for its length.
std::string PatchChecksumWarning(const PatchMade& made);

// What was written, the base's and the result's CRC-32 and what was checked,
// four lines; or why nothing was written.
std::string PatchAppliedText(const PatchApplied& applied);
