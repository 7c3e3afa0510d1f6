// The compressor's match finder: for each position of the bytes, the longest
// length of each command that writes them from there (the format is in
// stream_format.h). The parse needs no more: every shorter length of a
// command is just as valid, from the same source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The three copies, in command order.
enum CopyKind
{
    CopyForward = 0,
    CopyReversed = 1,
    CopyBackward = 2,
};
constexpr int kCopyKinds = 3;

// At one position, each length counted in commands' n and at most
// kLongHeaderLongest.
struct PositionMatches
{
    // Bytes equal to the first, the first included.
    uint16_t byteRun = 0;
    // Bytes each one more than the one before (FF then 00).
    uint16_t increasingRun = 0;
    // Whole repeats of the first two bytes (0 with one byte left).
    uint16_t wordRepeats = 0;
    // The longest copy of each kind from a source already written, and the
    // offset it reads from (0 when the length is 0).
    uint16_t copyLength[kCopyKinds] = {};
    uint16_t copyOffset[kCopyKinds] = {};
};

// The matches of every position of `data` (`size` at most kMaxDecodedBytes).
// Of several sources with the same longest copy, the one taken is the one
// next to the position in the sorted order of suffixes, the one before it
// when both neighbours agree as long: the same every time.
std::vector<PositionMatches> FindStreamMatches(const uint8_t* data, size_t size);
