// A set of ranks of a suffix array that finds the nearest member below and
// above any rank in constant time: how the stream's match finder finds the
// nearest source of a copy in the sorted order of suffixes.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game_gfx/bit_scan.h"

// The bits of a word above `bit` (0 to 63), and those below it.
inline uint64_t BitsAbove(uint32_t bit)
{
    return ~uint64_t{0} << bit << 1;
}
inline uint64_t BitsBelow(uint32_t bit)
{
    return (uint64_t{1} << bit) - 1;
}

// A set of ranks that finds the nearest member below and above a rank: a bit
// for each rank, and a bit for each word of those that holds any, so that a
// search looks at most at two words of ranks and runs over the words of the
// second level, 4,096 ranks a word.
class RankSet
{
public:
    // A set of the ranks 0 to ranks - 1, empty; each rank handed to it lies
    // in that range.
    explicit RankSet(size_t ranks) : ranks_(ranks), words_((ranks + 63) / 64), summary_((words_.size() + 63) / 64) {}

    void Insert(uint32_t rank)
    {
        assert(rank < ranks_);
        words_[rank / 64] |= uint64_t{1} << (rank % 64);
        summary_[rank / 4096] |= uint64_t{1} << (rank / 64 % 64);
    }

    // The greatest member below `rank`, or -1.
    int32_t Below(uint32_t rank) const
    {
        assert(rank < ranks_);
        const uint32_t word = rank / 64;
        const uint64_t here = words_[word] & BitsBelow(rank % 64);
        if (here != 0)
            return static_cast<int32_t>(word * 64 + static_cast<uint32_t>(HighestBit(here)));
        uint32_t group = word / 64;
        uint64_t held = summary_[group] & BitsBelow(word % 64);
        while (held == 0)
        {
            if (group-- == 0)
                return -1;
            held = summary_[group];
        }
        const uint32_t found = group * 64 + static_cast<uint32_t>(HighestBit(held));
        return static_cast<int32_t>(found * 64 + static_cast<uint32_t>(HighestBit(words_[found])));
    }

    // The least member above `rank`, or -1.
    int32_t Above(uint32_t rank) const
    {
        assert(rank < ranks_);
        const uint32_t word = rank / 64;
        const uint64_t here = words_[word] & BitsAbove(rank % 64);
        if (here != 0)
            return static_cast<int32_t>(word * 64 + static_cast<uint32_t>(LowestBit(here)));
        uint32_t group = word / 64;
        uint64_t held = summary_[group] & BitsAbove(word % 64);
        while (held == 0)
        {
            if (++group == summary_.size())
                return -1;
            held = summary_[group];
        }
        const uint32_t found = group * 64 + static_cast<uint32_t>(LowestBit(held));
        return static_cast<int32_t>(found * 64 + static_cast<uint32_t>(LowestBit(words_[found])));
    }

private:
    size_t ranks_;
    std::vector<uint64_t> words_;
    std::vector<uint64_t> summary_;
};
