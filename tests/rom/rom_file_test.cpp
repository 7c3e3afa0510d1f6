// Identification by header title and the address mapping.
#include "rom/rom_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/rom_image.h"

namespace {

// Writes made images to scratch files, has them identified through an open stream, and checks that
// the files come back unchanged. One table varies the title behind a copier header; the other
// places titles at either or both of the two possible offsets and also checks the header size
// found. Both run as parameterised tests, a row to a test. The plain tests at the end check the
// titles by kind and the address arithmetic that depends on the header size.
struct TitleCase
{
    const char* name;
    // A std::string and not a C string, because one row has zero bytes inside its title.
    std::string title;
    size_t length;
    RomKind expected;
};

// The match is exact over all 15 bytes: case, leading spaces and the kind of padding each make a
// title unknown.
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

    // Opened for writing as well, so that a stray write would reach the file and show in the
    // comparison below.
    FILE* stream = fopen(rom.c_str(), "rb+");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(IdentifyRom(stream), c.expected);
    // Closing first flushes anything still buffered, so the read that follows sees the file's
    // final bytes.
    fclose(stream);
    EXPECT_EQ(rom.Read(), image);
}

// The row names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Titles, IdentifyRomTest, testing::ValuesIn(kTitleCases),
                         [](const testing::TestParamInfo<TitleCase>& param) { return param.param.name; });

// Images with a title at 0xFFC0 (no copier header), at 0x101C0 (behind
// one), at both or at neither.
struct FormCase
{
    const char* name;
    // Empty for none: the filler is there.
    std::string atCartridgeOffset;
    std::string behindHeader;
    size_t length;
    RomKind kind;
    // Compared only for recognised images, so the 0 in the unrecognised rows claims nothing.
    uint32_t headerSize;
};

const FormCase kFormCases[] = {
    {"EarthBoundJWithoutHeader", "EARTH BOUND (J)", "", kSpriteTableEnd, KindEarthBoundJ, 0},
    {"EarthBoundWithoutHeader", "EARTH BOUND    ", "", kSpriteTableEnd, KindEarthBound, 0},
    {"Mother2WithoutHeader", "MOTHER-2       ", "", kSpriteTableEnd, KindMother2, 0},
    {"EarthBoundBehindHeader", "", "EARTH BOUND    ", kSpriteTableEnd, KindEarthBound, kCopierHeaderSize},
    // Both places hold a title: the one behind a header decides.
    {"BothAcceptedHeaderWins", "EARTH BOUND    ", "EARTH BOUND (J)", kSpriteTableEnd, KindEarthBoundJ,
     kCopierHeaderSize},
    {"Mother2BehindHeaderWins", "EARTH BOUND    ", "MOTHER-2       ", kSpriteTableEnd, KindMother2, kCopierHeaderSize},
    {"UnknownBehindHeaderLooksAt0xFFC0", "EARTH BOUND (J)", "SOME OTHER GAME", kSpriteTableEnd, KindEarthBoundJ, 0},
    {"Neither", "", "", kSpriteTableEnd, KindUnrecognized, 0},
    // Too short for the title at 0xFFC0: its last byte reads as 0xFF.
    {"TooShortForTheTitle", "EARTH BOUND    ", "", 0xFFC0 + 14, KindUnrecognized, 0},
    {"JustLongEnough", "EARTH BOUND    ", "", 0xFFC0 + 15, KindEarthBound, 0},
};

Bytes ImageOf(const FormCase& c)
{
    Bytes image = MakeRomImage("", c.length);
    // Writes only what fits: an image of 0xFFC0 + 14 bytes gets 14 of the 15 title bytes. The two
    // places are 0x200 apart, so a title at one never touches the other.
    for (size_t i = 0; i < c.atCartridgeOffset.size() && kCartridgeTitleOffset + i < image.size(); ++i)
        image[kCartridgeTitleOffset + i] = static_cast<uint8_t>(c.atCartridgeOffset[i]);
    for (size_t i = 0; i < c.behindHeader.size() && kRomTitleOffset + i < image.size(); ++i)
        image[kRomTitleOffset + i] = static_cast<uint8_t>(c.behindHeader[i]);
    return image;
}

class IdentifyRomFormTest : public testing::TestWithParam<FormCase>
{
};

TEST_P(IdentifyRomFormTest, FindsTheTitleAndTheCopierHeader)
{
    const FormCase& c = GetParam();
    const Bytes image = ImageOf(c);
    ScratchFile rom(".smc", image);
    FILE* stream = fopen(rom.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    const RomIdentity identity = IdentifyRomImage(stream);
    fclose(stream);
    EXPECT_EQ(identity.kind, c.kind);
    if (c.kind != KindUnrecognized)
    {
        EXPECT_EQ(identity.map.HeaderSize(), c.headerSize);
    }
    EXPECT_EQ(rom.Read(), image);
}

INSTANTIATE_TEST_SUITE_P(Forms, IdentifyRomFormTest, testing::ValuesIn(kFormCases),
                         [](const testing::TestParamInfo<FormCase>& param) { return param.param.name; });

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
    const RomMap map(kCopierHeaderSize);
    EXPECT_EQ(map.SnesToFileOffset(0xC00000), 0x200u);
    EXPECT_EQ(map.SnesToFileOffset(0xC00001), 0x201u);
    EXPECT_EQ(map.SnesToFileOffset(0xFFFFFF), 0x4001FFu);
    // 32-bit arithmetic: below the copier header wraps around.
    EXPECT_EQ(map.SnesToFileOffset(0xBFFDFF), 0xFFFFFFFFu);
}

} // namespace
