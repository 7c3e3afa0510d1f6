// The CRC-32 against the check value of its definition, taken whole and
// over pieces.
#include "io/crc32.h"

#include <gtest/gtest.h>

#include "support/made_bytes.h"

namespace {

// The second argument carries the CRC of the bytes before, so a buffer taken in two calls, the
// first result passed into the second, must end at the value of one call over the whole.
TEST(Crc32Test, GivesTheCheckValueAndTheSameCrcOverPieces)
{
    const Bytes digits = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(Crc32(digits), 0xCBF43926u);
    EXPECT_EQ(Crc32(Bytes{}), 0u);
    EXPECT_EQ(Crc32(ByteView(nullptr, 0), 0x12345678), 0x12345678u) << "no bytes leave the CRC as it is";

    const Bytes noise = Noise(100000, 7);
    const uint32_t whole = Crc32(noise);
    // Splits 0 and 100000 leave one piece empty, and 1 and 99999 leave a single byte on one side.
    for (size_t split : {size_t{0}, size_t{1}, size_t{4096}, size_t{99999}, size_t{100000}})
    {
        const uint32_t first = Crc32(ByteView(noise.data(), split));
        EXPECT_EQ(Crc32(ByteView(noise.data() + split, noise.size() - split), first), whole) << split;
    }
}

} // namespace
