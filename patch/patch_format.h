// The two patch formats, told apart by a patch's first bytes.
#pragma once

#include "io/byte_view.h"

enum class PatchFormat
{
    // Neither signature.
    Unknown,
    Bps,
    Ips,
};

PatchFormat FormatOfPatch(ByteView patch);
