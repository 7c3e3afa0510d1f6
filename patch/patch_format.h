// The two patch formats, told apart by a patch's first bytes.
#pragma once

#include <cstdint>

#include "io/byte_view.h"
#include "patch/bps_format.h"
#include "patch/ips_format.h"

enum class PatchFormat
{
    // Neither signature.
    Unknown,
    Bps,
    Ips,
};

PatchFormat FormatOfPatch(ByteView patch);

// The longest patch file read, refused on its length before a byte of it is
// read: room for a BPS patch of the largest target with every byte an action
// of its own (twice the target's length), and beside that for IPS records
// reaching as far as their offsets do.
constexpr int64_t kMostPatchFileBytes = 2 * int64_t{kBpsMostTargetBytes} + int64_t{kIpsMostResultBytes};
