// The clean dump recognised by its CRC-32, on the made image that stands for
// it, and the text the front ends print of it.
#include "rom/clean_dump.h"

#include <gtest/gtest.h>

#include "io/crc32.h"
#include "support/clean_dump_stand_in.h"
#include "support/game_rom.h"
#include "texts/clean_dump_texts.h"

namespace {

TEST(CleanDumpTest, TheStandInIsRecognisedAndOneByteChangedIsNot)
{
    const Bytes& standIn = CleanDumpStandIn();
    ASSERT_EQ(standIn.size(), kCleanDumpBytes);
    const Bytes contents = WithoutCopierHeader(GameRomImage());
    EXPECT_TRUE(std::equal(standIn.begin(), standIn.end() - 4, contents.begin()))
        << "only the last four bytes stand for the dump";

    const uint32_t crc = Crc32(standIn);
    EXPECT_EQ(crc, 0xDC9BB451u);
    EXPECT_TRUE(IsCleanDumpCrc(crc));
    ASSERT_NE(CleanDumpTextOf(crc), nullptr);
    EXPECT_STREQ(CleanDumpTextOf(crc), "the clean EarthBound (USA) dump");

    Bytes changed = standIn;
    changed[0x123456] ^= 1;
    EXPECT_FALSE(IsCleanDumpCrc(Crc32(changed)));
    EXPECT_EQ(CleanDumpTextOf(Crc32(changed)), nullptr);
}

} // namespace
