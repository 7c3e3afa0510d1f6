// A set of ranks of a suffix array that finds the nearest member below and
// above any rank in constant time: how the stream's match finder finds the
// nearest source of a copy in the sorted order of suffixes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The lowest bit set in a word that is not 0, by a de Bruijn
// multiplication: for the mask of bits 0 to k, the top six bits of its
// product with the constant differ for every k.
inline constexpr uint64_t kDeBruijn = 0x03F79D71B4CB0A89;

constexpr std::array<uint8_t, 64> BitOfMasks()
{
    std::array<uint8_t, 64> bitOf{};
    uint64_t mask = 0;
    for (int bit = 0; bit < 64; ++bit)
    {
        mask = mask << 1 | 1;
        bitOf[(mask * kDeBruijn) >> 58] = static_cast<uint8_t>(bit);
    }
    return bitOf;
}
inline constexpr std::array<uint8_t, 64> kBitOfMask = BitOfMasks();

// Every bit in the table once: no two masks share a slot.
constexpr bool EveryBitOnce(const std::array<uint8_t, 64>& bitOf)
{
    uint64_t seen = 0;
    for (const uint8_t bit : bitOf)
        seen |= uint64_t{1} << bit;
    return seen == ~uint64_t{0};
}
static_assert(EveryBitOnce(kBitOfMask), "the de Bruijn constant tells every lowest bit apart");

inline int LowestBit(uint64_t word)
{
    return kBitOfMask[((word ^ (word - 1)) * kDeBruijn) >> 58];
}

// The highest bit set in a word that is not 0: the bits below it filled in
// make the mask of bits 0 to that bit.
inline int HighestBit(uint64_t word)
{
    word |= word >> 1;
    word |= word >> 2;
    word |= word >> 4;
    word |= word >> 8;
    word |= word >> 16;
    word |= word >> 32;
    return kBitOfMask[(word * kDeBruijn) >> 58];
}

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
    explicit RankSet(size_t ranks) : words_((ranks + 63) / 64), summary_((words_.size() + 63) / 64) {}

    void Insert(uint32_t rank)
    {
        words_[rank / 64] |= uint64_t{1} << (rank % 64);
        summary_[rank / 4096] |= uint64_t{1} << (rank / 64 % 64);
    }

    // The greatest member below `rank`, or -1.
    int32_t Below(uint32_t rank) const
    {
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
    std::vector<uint64_t> words_;
    std::vector<uint64_t> summary_;
};
