#include "patch/changed_runs.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// The first offset from `at` on where `a` and `b` differ, or `end`; eight
// bytes at a time over the long equal spans between the changes.
size_t FirstDifference(const uint8_t* a, const uint8_t* b, size_t at, size_t end)
{
    while (end - at >= 8)
    {
        uint64_t x = 0;
        uint64_t y = 0;
        std::memcpy(&x, a + at, 8);
        std::memcpy(&y, b + at, 8);
        if (x != y)
            break;
        at += 8;
    }
    while (at < end && a[at] == b[at])
        ++at;
    return at;
}

} // namespace

std::vector<ChangedRun> ChangedRuns(ByteView clean, ByteView rom)
{
    std::vector<ChangedRun> runs;
    const size_t common = std::min(clean.size, rom.size);
    size_t at = 0;
    while (true)
    {
        at = FirstDifference(clean.data, rom.data, at, common);
        if (at == common)
            break;
        size_t end = at + 1;
        while (end < common && clean[end] != rom[end])
            ++end;
        runs.push_back({at, end - at});
        at = end;
    }
    if (rom.size > clean.size)
    {
        // A change that reaches the clean contents' end goes on into the bytes
        // past it: one run.
        if (!runs.empty() && runs.back().End() == clean.size)
            runs.back().length = rom.size - runs.back().offset;
        else
            runs.push_back({clean.size, rom.size - clean.size});
    }
    return runs;
}
