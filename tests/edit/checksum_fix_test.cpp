// Fixing the internal checksum of the game-like ROM in both forms, at 3 and
// 4 MiB: the pair's four bytes written as a plain sum says, as one edit that
// Undo takes back and Redo makes again; a right pair and the lengths the
// checksum is not kept for write nothing.
#include "edit/checksum_fix.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "edit_fixture.h"
#include "support/made_bytes.h"
#include "support/plain_checksum.h"
#include "texts/checksum_texts.h"
#include "texts/edit_names.h"

namespace {

// Counted from the start of the ROM's contents, so a copier header moves it in the file. The
// complement takes bytes +0 and +1 and the checksum +2 and +3, low byte first.
constexpr size_t kPairOffset = 0xFFDC;

// The game-like ROM's contents cut or grown with noise to `length`, with or
// without the copier header in front.
Bytes Image(bool withHeader, size_t length)
{
    // `length` counts the contents alone: 0x300000 with the header makes a file of 0x300200 bytes.
    Bytes contents = WithoutCopierHeader(GameRomImage());
    if (length > contents.size())
    {
        const Bytes noise = Noise(length - contents.size(), 7);
        contents.insert(contents.end(), noise.begin(), noise.end());
    }
    // Cuts only when `length` is below the fixture's size; after the noise was added it changes
    // nothing.
    contents.resize(length);
    if (!withHeader)
        return contents;
    // The two iterators come from two calls, so this needs GameRomImage() to return a reference to
    // one and the same image.
    Bytes image(GameRomImage().begin(), GameRomImage().begin() + kCopierHeaderSize);
    image.insert(image.end(), contents.begin(), contents.end());
    return image;
}

using ChecksumFixTest = GameRomTest;

TEST_F(ChecksumFixTest, WritesThePairAPlainSumGivesAsOneEditThatUndoTakesBack)
{
    for (bool withHeader : {true, false})
        for (size_t length : {size_t{0x300000}, size_t{0x400000}})
        {
            SCOPED_TRACE(testing::Message() << (withHeader ? "with a copier header, " : "without one, ") << length);
            const Bytes before = Image(withHeader, length);
            UseImage(before, withHeader);
            // The four rounds share one journal; without this, CanUndo below would still see the
            // edit the last round redid.
            journal_.Clear();
            const size_t header = withHeader ? kCopierHeaderSize : 0;
            // The copier header is left out of the sum, so both forms of one length expect the
            // same checksum.
            const uint16_t checksum =
                PlainChecksumToWrite(Bytes(before.begin() + static_cast<long>(header), before.end()));
            // A pair that was right from the start would make the plan AlreadyRight and leave the
            // fix untested.
            ASSERT_NE(before[header + kPairOffset + 2] | before[header + kPairOffset + 3] << 8, checksum)
                << "the fixture's pair is right already";

            const ChecksumFixPlan dry = PlanChecksumFix(stream_, map_);
            EXPECT_EQ(dry.outcome, ChecksumFixOutcome::Done);
            ASSERT_EQ(dry.runs.size(), 1u);
            // The run's offset counts the header, while the text below names the same addresses
            // for both forms.
            EXPECT_EQ(dry.runs[0].offset, static_cast<int64_t>(header + kPairOffset));
            char line[96];
            snprintf(line, sizeof line, "writes checksum $%.4X and complement $%.4X at $C0FFDC to $C0FFDF", checksum,
                     0xFFFF ^ checksum);
            EXPECT_EQ(ChecksumFixText(dry), line);
            EXPECT_FILE_EQ(before, File());
            EXPECT_FALSE(journal_.CanUndo());

            const ChecksumFixPlan fixed = FixChecksum(stream_, map_, &journal_);
            EXPECT_EQ(fixed.outcome, ChecksumFixOutcome::Done);
            Bytes expected = before;
            // Complement first, each word low byte first: checksum $1234 gives CB ED 34 12. The
            // masks drop the sign bits that ~ brings in when it widens the value to int.
            const uint8_t pair[] = {static_cast<uint8_t>(~checksum & 0xFF), static_cast<uint8_t>(~checksum >> 8 & 0xFF),
                                    static_cast<uint8_t>(checksum & 0xFF), static_cast<uint8_t>(checksum >> 8)};
            std::copy(std::begin(pair), std::end(pair), expected.begin() + static_cast<long>(header + kPairOffset));
            const Bytes after = File();
            // A byte and its complement add up to 0xFF, so the four bytes of a matching pair add
            // 0x1FE whatever the checksum is. That is why writing the pair does not change the sum
            // it states.
            EXPECT_FILE_EQ(expected, after);
            // Summed again with the pair written, the contents give the same checksum.
            EXPECT_EQ(PlainChecksum(Bytes(after.begin() + static_cast<long>(header), after.end())), checksum);
            EXPECT_EQ(PlanChecksumFix(stream_, map_).outcome, ChecksumFixOutcome::AlreadyRight);
            EXPECT_EQ(EditName(journal_.UndoEdit()), "fix checksum");

            EXPECT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
            EXPECT_FILE_EQ(before, File());
            EXPECT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::Done);
            EXPECT_FILE_EQ(after, File());
        }
}

TEST_F(ChecksumFixTest, ARightPairAndAnotherLengthWriteNothing)
{
    UseImage(Image(true, 0x300000));
    // Fixed without a journal, just to get a file with a right pair for the first case.
    ASSERT_EQ(FixChecksum(stream_, map_, nullptr).outcome, ChecksumFixOutcome::Done);
    const Bytes right = File();
    const char notKept[] = "not fixed: the checksum is kept only for 3 and 4 MiB images";
    struct Case
    {
        const char* name;
        // Has to agree with how `image` was built, as UseImage is told it separately.
        bool withHeader;
        Bytes image;
        ChecksumFixOutcome outcome;
        const char* text;
    };
    // The lengths that are not kept lie one byte to either side of 3 MiB and at twice that size,
    // so a test for "about 3 MiB" or "a multiple of it" would fail here.
    const Case cases[] = {
        {"a right pair", true, right, ChecksumFixOutcome::AlreadyRight, "nothing to write: the pair is right"},
        {"a byte short of 3 MiB", true, Image(true, 0x2FFFFF), ChecksumFixOutcome::NotKept, notKept},
        {"a byte past 3 MiB", false, Image(false, 0x300001), ChecksumFixOutcome::NotKept, notKept},
        {"6 MiB", true, Image(true, 0x600000), ChecksumFixOutcome::NotKept, notKept},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UseImage(c.image, c.withHeader);
        journal_.Clear();
        const ChecksumFixPlan plan = FixChecksum(stream_, map_, &journal_);
        EXPECT_EQ(plan.outcome, c.outcome);
        EXPECT_EQ(ChecksumFixText(plan), c.text);
        EXPECT_TRUE(plan.runs.empty());
        EXPECT_FILE_EQ(c.image, File());
        EXPECT_FALSE(journal_.CanUndo());
    }
}

} // namespace
