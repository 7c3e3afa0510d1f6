// Inserting a picture: the checks in their order before anything is written,
// the run written with nothing else touched, a failed write put back, and
// the plan the converter's line describes.
#include "edit/insert_picture.h"

#include <gtest/gtest.h>

#include "edit/edit_messages.h"
#include "edit_fixture.h"
#include "support/tile_decoder.h"

#ifndef _WIN32
#include "support/file_size_limit.h"
#endif

namespace {

using InsertPictureTest = EditTest;

struct OrderCase
{
    const char* name;
    Bytes bitmap;
    uint32_t address;
    EditOutcome outcome;
    const char* text;
};

TEST_F(InsertPictureTest, ChecksInOrderAndWritesNothingWhenRefused)
{
    BmpDescription eightBit;
    eightBit.width = 300; // too large as well: the size is checked first
    eightBit.bitCount = 8;
    const OrderCase cases[] = {
        {"refused bitmap at a bad address", MakeBmp(eightBit), 0x10, EditOutcome::BitmapRefused,
         "Bitmap dimensions out of range.\nMaximum dimensions are 256x256."},
        {"no whole tile at a bad address", Picture(7, 200), 0x10, EditOutcome::NothingToInsert,
         "Nothing was inserted: the picture is smaller than one 8x8 tile."},
        {"below the banks", Picture(8, 8), 0xBFFFFF, EditOutcome::OutOfRange,
         "Address out of range.\nThe picture must fit between $C00000 and $FFFFFF."},
        {"one byte past bank FF", Picture(16, 8), 0xFFFFA1, EditOutcome::OutOfRange,
         "Address out of range.\nThe picture must fit between $C00000 and $FFFFFF."},
    };
    const Bytes before = File();
    for (const OrderCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFile bmp(".bmp", c.bitmap);
        const InsertionPlan plan = InsertPicture(stream_, bmp.c_str(), c.address, &journal_);
        EXPECT_EQ(plan.outcome, c.outcome);
        EXPECT_STREQ(InsertionResultText(plan), c.text);
        EXPECT_FILE_EQ(before, File());
    }
    const InsertionPlan missing = InsertPicture(stream_, "", 0xC00000, &journal_);
    EXPECT_STREQ(InsertionResultText(missing), "Error opening bitmap file.");
    EXPECT_FALSE(journal_.CanUndo()) << "an edit that wrote nothing was journalled";
}

TEST_F(InsertPictureTest, WritesTheRunAtTheMappedOffsetOnly)
{
    ScratchFile bmp(".bmp", Picture(20, 17));
    const Bytes before = File();
    const InsertionPlan plan = InsertPicture(stream_, bmp.c_str(), 0xC00001, &journal_);
    ASSERT_EQ(plan.outcome, EditOutcome::Done);
    EXPECT_STREQ(InsertionResultText(plan), "Sprite successfully converted and inserted!");
    EXPECT_EQ(CheckTileRun(before, File(), 0x201, 2, 2, MixedColour), "");
    EXPECT_EQ(journal_.UndoName(), "insert at $C00001");
}

TEST_F(InsertPictureTest, DryRunPlansWithoutWriting)
{
    ScratchFile bmp(".bmp", Picture(127, 64));
    const Bytes before = File();
    const InsertionPlan plan = InsertPicture(stream_, bmp.c_str(), 0xC10000, &journal_, true);
    EXPECT_EQ(plan.outcome, EditOutcome::Done);
    EXPECT_EQ(DescribeRun(plan), "120 tiles, 5,760 bytes, $C10000 to $C1167F");
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());
}

struct PlanCase
{
    const char* name;
    Bytes bitmap;
    uint32_t address;
    const char* line;
};

TEST_F(InsertPictureTest, DescribesWhereThePictureWillGo)
{
    BmpDescription compressed;
    compressed.compression = 2;
    // The file ends at offset 0xE6714, that is at $CE6514.
    const PlanCase cases[] = {
        {"fits", Picture(127, 64), 0xC10000, "127 x 64: 120 tiles, 5,760 bytes, $C10000 to $C1167F"},
        {"one tile", Picture(8, 8), 0xCE64E4, "8 x 8: 1 tile, 48 bytes, $CE64E4 to $CE6513"},
        {"past the end", Picture(16, 8), 0xCE6500,
         "16 x 8: 2 tiles, 96 bytes, $CE6500 to $CE655F, extends the ROM by 76 bytes"},
        {"no whole tile", Picture(4, 100), 0xC10000, "4 x 100: no whole 8x8 tile"},
        {"out of range", Picture(256, 256), 0xFFFFFF,
         "256 x 256: out of range: must fit between $C00000 and $FFFFFF"},
        {"refused", MakeBmp(compressed), 0xC10000,
         "Bitmap is compressed. This program will load only uncompressed bitmap files."},
        {"too large, on one line", Picture(257, 8), 0xC10000,
         "Bitmap dimensions out of range. Maximum dimensions are 256x256."},
    };
    const Bytes before = File();
    for (const PlanCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFile bmp(".bmp", c.bitmap);
        EXPECT_EQ(DescribePlan(PlanInsertionFromHeader(bmp.c_str(), c.address, stream_)), c.line);
    }
    EXPECT_EQ(DescribePlan(PlanInsertionFromHeader("", 0xC10000, stream_)), "Error opening bitmap file.");
    EXPECT_FILE_EQ(before, File());
}

#ifndef _WIN32
TEST_F(InsertPictureTest, AFailedWritePastTheEndPutsBackBytesAndLength)
{
    ScratchFile bmp(".bmp", Picture(64, 64));
    const Bytes before = File();
    // The run starts inside the file and fails once it passes the end plus 100 bytes.
    const size_t start = before.size() - 1000;
    InsertionPlan plan;
    {
        FileSizeLimit limit(before.size() + 100);
        plan = InsertPicture(stream_, bmp.c_str(), AddressOf(start), &journal_);
    }
    EXPECT_EQ(plan.outcome, EditOutcome::WriteFailed);
    EXPECT_STREQ(InsertionResultText(plan), "Error writing to the ROM file.");
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());

    // The stream is still good for the next edit.
    EXPECT_EQ(InsertPicture(stream_, bmp.c_str(), AddressOf(start), &journal_).outcome, EditOutcome::Done);
    EXPECT_EQ(CheckTileRun(before, File(), start, 8, 8, MixedColour), "");
}
#endif

} // namespace
