// Where a ROM's contents differ from the clean contents a patch is made
// from: the runs a patch carries and a front end counts.
#pragma once

#include <cstddef>
#include <vector>

#include "io/byte_view.h"

// [offset, offset + length) of the ROM's contents.
struct ChangedRun
{
    size_t offset = 0;
    size_t length = 0;

    size_t End() const { return offset + length; }
};

// The maximal runs of bytes where `rom` differs from `clean`, in order; all
// of `rom`'s bytes past `clean`'s end are one run, whatever they hold. A ROM
// shorter than the clean contents has no run for what it lacks (it still
// differs from them). Linear in the lengths.
std::vector<ChangedRun> ChangedRuns(ByteView clean, ByteView rom);
