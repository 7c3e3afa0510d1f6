// Making a BPS patch that turns a source into a target of the same layout
// (a ROM and its clean contents): unchanged spans as source reads, each
// changed run as the bytes it holds, a long stretch of one byte in it as
// that byte and a target copy of it from one byte back. No metadata.
//
// Its size is at most the changed bytes + 8 bytes a changed run + 32, and a
// changed run of one repeated byte costs at most 12 bytes, however long it
// is (an expansion's zeros). Made in one pass over both files.
#pragma once

#include <cstdint>
#include <vector>

#include "io/byte_view.h"

enum class BpsMakeCode
{
    Done,
    // The target is longer than a BPS patch of Vorlin's may make
    // (kBpsMostTargetBytes).
    TargetTooLarge,
    // Applied in memory, the patch did not give the target: a fault of the
    // maker. Nothing should be written.
    CheckFailed,
};

struct BpsMade
{
    BpsMakeCode code = BpsMakeCode::Done;
    // When Done: a patch that has been applied to `source` in memory and gave
    // `target` exactly.
    std::vector<uint8_t> patch;
};

BpsMade MakeBpsPatch(ByteView source, ByteView target);
