// Making an IPS patch that turns a source into a target at least as long:
// each changed run as records of at most 65,535 bytes, its stretches of one
// byte as run records where that is shorter. No record starts at 0x454F46,
// whose offset would read as "EOF": it starts a byte earlier, taking the
// target's byte there with it.
#pragma once

#include <cstdint>
#include <vector>

#include "io/byte_view.h"

enum class IpsMakeCode
{
    Done,
    // The target is shorter than the source: an IPS patch cannot shorten a
    // file.
    TargetShorter,
    // The target is longer than 16 MiB, past the offsets a record can hold.
    TargetTooLarge,
    // Applied in memory, the patch did not give the target: a fault of the
    // maker. Nothing should be written.
    CheckFailed,
};

struct IpsMade
{
    IpsMakeCode code = IpsMakeCode::Done;
    // When Done: a patch that has been applied to `source` in memory and gave
    // `target` exactly.
    std::vector<uint8_t> patch;
};

// The longest target a patch is made for.
constexpr size_t kIpsMostTargetBytes = 0x1000000;

IpsMade MakeIpsPatch(ByteView source, ByteView target);
