// The bit scans: the portable ones and the ones the program uses (the
// compiler's, where it has them) find the lowest and the highest bit of every
// word of one bit, and agree with each other on words of many bits.
#include "game_gfx/bit_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(BitScanTest, EveryWordOfOneBit)
{
    for (int bit = 0; bit < 64; ++bit)
    {
        const uint64_t word = uint64_t{1} << bit;
        EXPECT_EQ(LowestBitPortable(word), bit);
        EXPECT_EQ(HighestBitPortable(word), bit);
        EXPECT_EQ(LowestBit(word), bit);
        EXPECT_EQ(HighestBit(word), bit);
    }
}

TEST(BitScanTest, WordsOfManyBits)
{
    // Each word with its lowest or highest bit where known, -1 where not.
    struct Word
    {
        uint64_t word;
        int lowest;
        int highest;
    };
    std::vector<Word> words = {{~uint64_t{0}, 0, 63},
                               {0x8000000000000001, 0, 63},
                               {0x5555555555555555, 0, 62},
                               {0xAAAAAAAAAAAAAAAA, 1, 63},
                               {0x0000000180000000, 31, 32}};
    // Random bits shifted up or down, so that the lowest or the highest bit
    // falls at every place.
    std::mt19937_64 draw(29);
    for (int k = 0; k < 1024; ++k)
    {
        const int shift = k % 64;
        words.push_back({(draw() | 1) << shift, shift, -1});
        words.push_back({(draw() | uint64_t{1} << 63) >> shift, -1, 63 - shift});
    }
    for (const Word& w : words)
    {
        SCOPED_TRACE(testing::Message() << std::hex << w.word);
        EXPECT_EQ(LowestBit(w.word), LowestBitPortable(w.word));
        EXPECT_EQ(HighestBit(w.word), HighestBitPortable(w.word));
        if (w.lowest >= 0)
        {
            EXPECT_EQ(LowestBitPortable(w.word), w.lowest);
        }
        if (w.highest >= 0)
        {
            EXPECT_EQ(HighestBitPortable(w.word), w.highest);
        }
    }
}

} // namespace
