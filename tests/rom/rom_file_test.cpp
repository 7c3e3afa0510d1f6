// Identification by header title and the address mapping.
#include "rom/rom_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/rom_image.h"

namespace {

struct TitleCase
{
    const char* name;
    std::string title;
    size_t length;
    RomKind expected;
};

const TitleCase kTitleCases[] = {
    {"EarthBoundJ", "EARTH BOUND (J)", kSpriteTableEnd, KindEarthBoundJ},
    {"EarthBound", "EARTH BOUND    ", kSpriteTableEnd, KindEarthBound},
    {"Mother2", "MOTHER-2       ", kSpriteTableEnd, KindMother2},
    {"LowerCase", "earth bound    ", kSpriteTableEnd, KindUnrecognized},
    {"ZeroBytesInside", std::string("EARTH BOUND\0\0\0\0", 15), kSpriteTableEnd, KindUnrecognized},
    {"PaddedDifferently", " EARTH BOUND   ", kSpriteTableEnd, KindUnrecognized},
    // The last title byte is missing: it reads as 0xFF.
    {"EndsInsideTitle", "EARTH BOUND    ", kRomTitleOffset + kRomTitleLength - 1, KindUnrecognized},
    {"EndsRightAfterTitle", "EARTH BOUND (J)", kRomTitleOffset + kRomTitleLength, KindEarthBoundJ},
    {"EmptyFile", "", 0, KindUnrecognized},
};

class IdentifyRomTest : public testing::TestWithParam<TitleCase>
{
};

TEST_P(IdentifyRomTest, ClassifiesByTitleAndChangesNothing)
{
    const TitleCase& c = GetParam();
    const Bytes image = MakeRomImage(c.title, c.length);
    ScratchFile rom(".smc", image);

    FILE* stream = fopen(rom.c_str(), "rb+");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(IdentifyRom(stream), c.expected);
    fclose(stream);
    EXPECT_EQ(rom.Read(), image);
}

INSTANTIATE_TEST_SUITE_P(Titles, IdentifyRomTest, testing::ValuesIn(kTitleCases),
                         [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

// The title of each kind is the one it is identified by.
TEST(RomTitleTest, NamesEachKnownKindByItsHeaderTitle)
{
    EXPECT_STREQ(RomTitle(KindEarthBoundJ), "EARTH BOUND (J)");
    EXPECT_STREQ(RomTitle(KindEarthBound), "EARTH BOUND    ");
    EXPECT_STREQ(RomTitle(KindMother2), "MOTHER-2       ");
    EXPECT_EQ(RomTitle(KindUnrecognized), nullptr);
}

TEST(SnesToFileOffsetTest, MapsHiRomBanksBehindTheCopierHeader)
{
    EXPECT_EQ(SnesToFileOffset(0xC00000), 0x200u);
    EXPECT_EQ(SnesToFileOffset(0xC00001), 0x201u);
    EXPECT_EQ(SnesToFileOffset(0xFFFFFF), 0x4001FFu);
    // 32-bit arithmetic: below the copier header wraps around.
    EXPECT_EQ(SnesToFileOffset(0xBFFDFF), 0xFFFFFFFFu);
}

TEST(CloseRomTest, ClosesTheOpenRomAndIsHarmlessWhenNoneIsOpen)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    ", 0x20));
    g_romFile = fopen(rom.c_str(), "rb+");
    ASSERT_NE(g_romFile, nullptr);
    CloseRom();
    EXPECT_EQ(g_romFile, nullptr);
    CloseRom();
    EXPECT_EQ(g_romFile, nullptr);
}

} // namespace
