// Applying a BPS patch to a source in memory, every part of it checked: its
// signature, its numbers, its own CRC-32, the source's size and CRC-32,
// each action's bounds, and the target's CRC-32.
#pragma once

#include <cstdint>
#include <vector>

#include "io/byte_view.h"

enum class BpsApplyCode
{
    Done,
    // The patch does not start with "BPS1".
    NotBps,
    // It ends inside its header's numbers, its metadata, an action or its
    // footer.
    Truncated,
    // A number of it does not fit in 64 bits.
    NumberTooLarge,
    // Its own CRC-32 does not match its bytes: the patch is damaged.
    PatchChecksumWrong,
    // It declares a target over kBpsMostTargetBytes.
    TargetTooLarge,
    // It was made from a source of another size (sourceSize) or another
    // CRC-32 (expectedSourceCrc) than the one given (sourceCrc).
    SourceSizeWrong,
    SourceChecksumWrong,
    // An action would write past the declared target size.
    OutputPastEnd,
    // A source read past the source's end.
    SourceReadPastEnd,
    // A target read whose bytes run past the patch's actions.
    TargetReadPastEnd,
    // A source copy from before the source's start or past its end.
    SourceCopyBeforeStart,
    SourceCopyPastEnd,
    // A target copy from before the target's start, or of a byte not yet
    // written.
    TargetCopyBeforeStart,
    TargetCopyUnwritten,
    // The actions end before the declared target size is written.
    TargetIncomplete,
    // The target made is not the one whose CRC-32 the patch holds.
    TargetChecksumWrong,
};

struct BpsApplied
{
    BpsApplyCode code = BpsApplyCode::NotBps;
    // The target, when Done.
    std::vector<uint8_t> target;
    // Once the patch's header is read (a refusal from TargetTooLarge on):
    // what it declares, and the CRC-32 of the source given.
    uint64_t sourceSize = 0;
    uint64_t targetSize = 0;
    uint32_t expectedSourceCrc = 0;
    uint32_t sourceCrc = 0;
};

BpsApplied ApplyBpsPatch(ByteView source, ByteView patch);
