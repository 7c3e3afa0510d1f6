// The tests' CRC forcing: the CRC-32 comes to the value asked for, wherever
// the four bytes lie, and no other byte changes.
#include "support/crc_forcing.h"

#include <gtest/gtest.h>

#include "io/crc32.h"
#include "support/made_bytes.h"

namespace {

TEST(CrcForcingTest, SetsFourBytesSoThatTheCrcIsTheOneAsked)
{
    const struct
    {
        size_t length;
        size_t at;
        uint32_t crc;
    } cases[] = {
        {4, 0, 0}, {64, 0, 0xFFFFFFFF}, {64, 29, 0xDC9BB451}, {64, 60, 0x12345678}, {300000, 299996, 0xDC9BB451},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.length << " bytes, at " << c.at);
        const Bytes before = Noise(c.length, static_cast<uint32_t>(c.at));
        Bytes forced = before;
        ForceCrc32(forced, c.at, c.crc);
        EXPECT_EQ(Crc32(forced), c.crc);
        for (size_t k = 0; k < 4; ++k)
            forced[c.at + k] = before[c.at + k];
        EXPECT_EQ(forced, before) << "a byte outside the four changed";
    }
}

} // namespace
