// The internal checksum against a plain sum written here: images of 3 and
// 4 MiB with and without a copier header, the other lengths it is not kept
// for, the pair written summing to itself, and the sum kept over edits
// against the sum taken again.
#include "rom/internal_checksum.h"

#include <gtest/gtest.h>

#include "rom/cartridge_contents.h"
#include "support/game_rom.h"
#include "support/made_bytes.h"
#include "support/plain_checksum.h"

namespace {

constexpr size_t kMiB = 0x100000;

// The game-like ROM's contents, grown to 4 MiB with noise when asked, so
// that every part of the image weighs in.
Bytes Contents(size_t length)
{
    Bytes contents = WithoutCopierHeader(GameRomImage());
    const Bytes noise = Noise(length - contents.size(), 4);
    contents.insert(contents.end(), noise.begin(), noise.end());
    return contents;
}

Bytes WithCopierHeader(const Bytes& contents)
{
    Bytes image(kCopierHeaderSize, 0xA5);
    image.insert(image.end(), contents.begin(), contents.end());
    return image;
}

TEST(InternalChecksumTest, SumsThreeAndFourMiBImagesAsAPlainSumDoesWithOrWithoutACopierHeader)
{
    for (size_t length : {3 * kMiB, 4 * kMiB})
    {
        SCOPED_TRACE(testing::Message() << length << " bytes");
        const Bytes contents = Contents(length);
        const uint16_t plain = PlainChecksum(contents);
        const Bytes headered = WithCopierHeader(contents);
        EXPECT_EQ(ComputedChecksum(CartridgeContents(contents, RomMap(0))), plain);
        EXPECT_EQ(ComputedChecksum(CartridgeContents(headered, RomMap(kCopierHeaderSize))), plain);

        // The weights a front end keeps the sum with say the same.
        uint32_t weighted = 0;
        for (size_t i = 0; i < contents.size(); ++i)
            weighted += ChecksumWeight(contents.size(), i) * contents[i];
        EXPECT_EQ(static_cast<uint16_t>(weighted), plain);
    }
}

TEST(InternalChecksumTest, IsNotComputedForAnotherLength)
{
    for (size_t length : {size_t{0}, size_t{0x10000}, 2 * kMiB, 3 * kMiB - 1, 3 * kMiB + 461, 4 * kMiB + 1, 6 * kMiB})
    {
        const Bytes contents(length, 0x11);
        EXPECT_FALSE(ComputedChecksum(contents)) << length;
        EXPECT_FALSE(ChecksumToWrite(contents)) << length;
    }
}

TEST(InternalChecksumTest, ThePairWrittenSumsToItself)
{
    // 0x4048 is written B7 BF 48 40: the complement, then the checksum.
    const std::array<uint8_t, 4> clean = {0xB7, 0xBF, 0x48, 0x40};
    EXPECT_EQ(ChecksumPairBytes(0x4048), clean);

    for (size_t length : {3 * kMiB, 4 * kMiB})
    {
        SCOPED_TRACE(testing::Message() << length << " bytes");
        Bytes contents = Contents(length);
        const std::optional<ChecksumPair> before = StoredChecksumPair(contents);
        ASSERT_TRUE(before);
        EXPECT_FALSE(PairIsRight(*before, *ComputedChecksum(contents)));

        const std::optional<uint16_t> checksum = ChecksumToWrite(contents);
        ASSERT_TRUE(checksum);
        const auto pair = ChecksumPairBytes(*checksum);
        std::copy(pair.begin(), pair.end(), contents.begin() + 0xFFDC);
        EXPECT_EQ(PlainChecksum(contents), *checksum);
        const std::optional<ChecksumPair> after = StoredChecksumPair(contents);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->checksum, *checksum);
        EXPECT_EQ(after->complement, static_cast<uint16_t>(~*checksum));
        EXPECT_TRUE(PairIsRight(*after, *ComputedChecksum(contents)));
        EXPECT_EQ(ChecksumToWrite(contents), checksum) << "a right pair stays as it is";
    }
    EXPECT_FALSE(StoredChecksumPair(Bytes(0xFFDF, 0))) << "too short to hold the pair";
}

TEST(InternalChecksumTest, TheSumKeptOverEditsIsTheSumTakenAgain)
{
    // One image through a series of edits; after each, the sum kept from
    // the edit's bytes alone against the sum of the whole image.
    struct Edit
    {
        const char* name;
        size_t offset;
        size_t count;
        // The contents' length after a cut (the Undo of a growth); 0 for a
        // write of `count` bytes of noise, which grows the file through
        // zero bytes when it starts past the end.
        size_t cutTo;
    };
    // clang-format off
    const Edit edits[] = {
        {"in the first 2 MiB",        0x10000,       300,  0},
        {"in the last MiB",           0x2F0000,      4096, 0},
        {"across the 2 MiB mark",     2 * kMiB - 10, 20,   0},
        {"the pair itself",           0xFFDC,        4,    0},
        {"the last byte",             3 * kMiB - 1,  1,    0},
        {"an expansion's last byte",  4 * kMiB - 1,  1,    0},
        {"a picture in the new bank", 0x300000,      5000, 0},
        {"its Undo: back to 3 MiB",   0,             0,    3 * kMiB},
        {"grown past 3 MiB by 461",   3 * kMiB,      461,  0},
        {"expanded from there",       4 * kMiB - 1,  1,    0},
        {"in the last MiB again",     0x3FF000,      100,  0},
    };
    // clang-format on
    Bytes contents = Contents(3 * kMiB);
    ContentsSum kept = SumContents(contents);
    uint32_t seed = 100;
    for (const Edit& edit : edits)
    {
        SCOPED_TRACE(edit.name);
        if (edit.cutTo != 0)
        {
            const Bytes cut(contents.begin() + static_cast<long>(edit.cutTo), contents.end());
            ChangeContentsSum(kept, edit.cutTo, cut, {});
            contents.resize(edit.cutTo);
        }
        else
        {
            const Bytes after = Noise(edit.count, seed++);
            const size_t end = std::min(contents.size(), edit.offset + edit.count);
            const Bytes before(contents.begin() + static_cast<long>(std::min(edit.offset, end)),
                               contents.begin() + static_cast<long>(end));
            ChangeContentsSum(kept, edit.offset, before, after);
            if (contents.size() < edit.offset + edit.count)
                contents.resize(edit.offset + edit.count, 0);
            std::copy(after.begin(), after.end(), contents.begin() + static_cast<long>(edit.offset));
        }
        kept.length = contents.size();

        const ContentsSum again = SumContents(contents);
        EXPECT_EQ(kept.belowTwoMiB, again.belowTwoMiB);
        EXPECT_EQ(kept.fromTwoMiB, again.fromTwoMiB);
        EXPECT_EQ(ChecksumOf(kept), ComputedChecksum(contents));
        if (ChecksumIsComputed(contents.size()))
        {
            EXPECT_EQ(ChecksumOf(kept), PlainChecksum(contents));
            EXPECT_EQ(ChecksumToWrite(kept, *StoredChecksumPair(contents)), ChecksumToWrite(contents));
        }
    }
}

} // namespace
