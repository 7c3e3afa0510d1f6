// A suffix array with its longest-common-prefix array and a range minimum
// over it: how the stream's match finder learns, for any two suffixes of its
// text, how long they agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SuffixArray
{
    // order[r]: the start of the suffix of rank r, in increasing order.
    std::vector<int32_t> order;
    // rank[p]: the rank of the suffix that starts at p.
    std::vector<int32_t> rank;
    // common[r]: how long the suffixes of ranks r - 1 and r agree, up to the
    // cap the array was built with; common[0] is 0.
    std::vector<uint16_t> common;
};

// The suffix array of `text`, symbols 0 to alphabet - 1. The last symbol
// must occur nowhere else, so that no suffix is a prefix of another.
// Agreements longer than `commonCap` are recorded as `commonCap`.
SuffixArray BuildSuffixArray(const std::vector<int32_t>& text, int32_t alphabet, uint16_t commonCap);

// The smallest of common[first..last] in constant time, by a table of the
// minima of every run of 2^k entries.
class CommonPrefixMinimum
{
public:
    explicit CommonPrefixMinimum(const std::vector<uint16_t>& common);

    // How long the suffixes of ranks a and b (a != b) agree, up to the cap.
    uint16_t Agreement(int32_t a, int32_t b) const;

private:
    size_t size_;
    // floorLog2_[count]: the largest k with 2^k <= count.
    std::vector<uint8_t> floorLog2_;
    // minima_[k * size_ + r]: the smallest of common[r .. r + 2^k - 1].
    std::vector<uint16_t> minima_;
};
