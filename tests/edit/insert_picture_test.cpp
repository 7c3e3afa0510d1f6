// Inserting a picture: the checks in their order before anything is written,
// the run written with nothing else touched, a failed write put back, and
// the plan the converter's line describes.
#include "edit/insert_picture.h"

#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "support/tile_decoder.h"
#include "texts/edit_names.h"
#include "texts/insertion_texts.h"
#include "texts/words.h"

#ifndef _WIN32
#include "support/file_size_limit.h"
#endif

namespace {

using InsertPictureTest = EditTest;

// A row may hold two faults at once. The outcome and text it expects are those of the check that
// comes first, so the rows fix the order of the checks as well as their results.
struct OrderCase
{
    const char* name;
    Bytes bitmap;
    uint32_t address;
    InsertionOutcome outcome;
    const char* text;
};

// A tile takes 48 bytes, so a 16 x 8 picture is a run of 96. From $FFFFA1 its last byte would be
// at $1000000, one past the end; $FFFFA0 is the last address where it fits. The 16 x 16 picture
// takes 192 bytes, $C0FF00 to $C0FFBF, and so reaches the header, which begins at $C0FFB0, with
// its last 16 bytes.
TEST_F(InsertPictureTest, ChecksInOrderAndWritesNothingWhenRefused)
{
    BmpDescription eightBit;
    eightBit.width = 300; // too large as well: the size is checked first
    eightBit.bitCount = 8;
    const OrderCase cases[] = {
        {"refused bitmap at a bad address", MakeBmp(eightBit), 0x10, InsertionOutcome::BitmapRefused,
         "Bitmap dimensions out of range.\nMaximum dimensions are 256x256."},
        {"no whole tile at a bad address", Picture(7, 200), 0x10, InsertionOutcome::NothingToInsert,
         "Nothing was inserted: the picture is smaller than one 8x8 tile."},
        {"below the banks", Picture(8, 8), 0xBFFFFF, InsertionOutcome::OutOfRange,
         "Address out of range.\nThe picture must fit between $C00000 and $FFFFFF."},
        {"one byte past bank FF", Picture(16, 8), 0xFFFFA1, InsertionOutcome::OutOfRange,
         "Address out of range.\nThe picture must fit between $C00000 and $FFFFFF."},
        // Written over, the title would make the ROM one that is refused.
        {"over the internal header", Picture(16, 16), 0xC0FF00, InsertionOutcome::OverlapsHeader,
         "$C0FF00 to $C0FFBF overlaps the ROM's internal header ($C0FFB0 to $C0FFFF)."},
    };
    // Read once, before the loop: every case is compared with the untouched file, so a stray write
    // can't become the starting point of the next case.
    const Bytes before = File();
    for (const OrderCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFile bmp(".bmp", c.bitmap);
        const InsertionPlan plan = InsertPicture(stream_, map_, LoadBitmapFile(bmp.c_str()), c.address, &journal_);
        EXPECT_EQ(plan.outcome, c.outcome);
        EXPECT_EQ(InsertionResultText(plan), c.text);
        EXPECT_FILE_EQ(before, File());
    }
    // The address is a valid one, so the message can come only from loading the bitmap.
    const InsertionPlan missing = InsertPicture(stream_, map_, LoadBitmapFile(""), 0xC00000, &journal_);
    EXPECT_EQ(InsertionResultText(missing), "Error opening bitmap file.");
    // The journal is shared by all the calls above, so this one check at the end covers each of
    // them.
    EXPECT_FALSE(journal_.CanUndo()) << "an edit that wrote nothing was journalled";
}

// Of 20 x 17 pixels only 2 x 2 whole tiles are converted; the 4 columns and the 1 row left over
// are dropped. The run is 4 * 48 = 192 bytes.
TEST_F(InsertPictureTest, WritesTheRunAtTheMappedOffsetOnly)
{
    ScratchFile bmp(".bmp", Picture(20, 17));
    const Bytes before = File();
    const InsertionPlan plan = InsertPicture(stream_, map_, LoadBitmapFile(bmp.c_str()), 0xC00001, &journal_);
    ASSERT_EQ(plan.outcome, InsertionOutcome::Done);
    EXPECT_EQ(InsertionResultText(plan), "Sprite successfully converted and inserted!");
    // Address $C00001 is byte 1 of the contents, and the copier header puts 0x200 bytes in front
    // of it, hence 0x201. The odd address shows that the run need not be aligned to a tile. The
    // check gets the whole file before and after, so bytes outside the run count too.
    EXPECT_EQ(CheckTileRun(before, File(), 0x201, 2, 2, MixedColour), "");
    EXPECT_EQ(EditName(journal_.UndoEdit()), "insert at $C00001");
}

// 127 x 64 gives 15 x 8 = 120 tiles, as the last 7 columns make no whole tile; 120 * 48 = 5,760
// bytes = 0x1680, so the run ends at $C10000 + 0x167F.
TEST_F(InsertPictureTest, DryRunPlansWithoutWriting)
{
    ScratchFile bmp(".bmp", Picture(127, 64));
    const Bytes before = File();
    const InsertionPlan plan = PlanInsertPicture(stream_, map_, LoadBitmapFile(bmp.c_str()), 0xC10000);
    // For a plan, Done means that the insertion would go through, not that anything was written.
    EXPECT_EQ(plan.outcome, InsertionOutcome::Done);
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

// The rows around the file's end follow from $CE6514, the first address past it. One tile at
// $CE64E4 ends with the file's last byte. Two tiles at $CE6500 have 20 bytes inside and 76 beyond.
// At $CE6514 all 96 are beyond, so the warning about free space is gone. The header's range
// includes its last byte, so a run from $C0FFFF still overlaps it.
TEST_F(InsertPictureTest, DescribesWhereThePictureWillGo)
{
    BmpDescription compressed;
    compressed.compression = 2;
    // The file ends at offset 0xE6714, that is at $CE6514; the bytes past it
    // are free space, those before it not.
    const PlanCase cases[] = {
        {"fits", Picture(127, 64), 0xC10000,
         "127 x 64: 120 tiles, 5,760 bytes, $C10000 to $C1167F; not free space: 5,760 bytes of the game's code or "
         "data would be overwritten"},
        {"one tile", Picture(8, 8), 0xCE64E4,
         "8 x 8: 1 tile, 48 bytes, $CE64E4 to $CE6513; not free space: 48 bytes of the game's code or data would be "
         "overwritten"},
        {"past the end", Picture(16, 8), 0xCE6500,
         "16 x 8: 2 tiles, 96 bytes, $CE6500 to $CE655F, extends the ROM by 76 bytes; not free space: 20 bytes of the "
         "game's code or data would be overwritten"},
        {"wholly past the end", Picture(16, 8), 0xCE6514,
         "16 x 8: 2 tiles, 96 bytes, $CE6514 to $CE6573, extends the ROM by 96 bytes"},
        {"over the internal header", Picture(16, 16), 0xC0FF00,
         "16 x 16: $C0FF00 to $C0FFBF overlaps the ROM's internal header ($C0FFB0 to $C0FFFF)"},
        {"its last byte", Picture(8, 8), 0xC0FFFF,
         "8 x 8: $C0FFFF to $C1002E overlaps the ROM's internal header ($C0FFB0 to $C0FFFF)"},
        {"no whole tile", Picture(4, 100), 0xC10000, "4 x 100: no whole 8x8 tile"},
        {"out of range", Picture(256, 256), 0xFFFFFF, "256 x 256: out of range: must fit between $C00000 and $FFFFFF"},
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
        // The plan is told on a single line, so the line break that InsertionResultText keeps in a
        // refusal becomes a space here.
        EXPECT_EQ(DescribePlan(PlanInsertPicture(stream_, map_, LoadBitmapFile(bmp.c_str()), c.address)), c.line);
    }
    EXPECT_EQ(DescribePlan(PlanInsertPicture(stream_, map_, LoadBitmapFile(""), 0xC10000)),
              "Error opening bitmap file.");
    EXPECT_FILE_EQ(before, File());
}

using InsertOverGraphicsTest = GameRomTest;

// The warning names every entry whose stream the run would overwrite, by
// the one rule of which bytes an entry's graphics take.
TEST_F(InsertOverGraphicsTest, TheLineNamesTheGraphicsTheRunOverwrites)
{
    const std::vector<GameRomEntry>& entries = GameRomEntries();
    // Turns a file offset into an address for a file with a copier header: offset 0x200 gives
    // $C00000.
    const auto addressOf = [](size_t offset) { return static_cast<uint32_t>(offset + 0xBFFE00); };
    // The offset just past the entry's stream, so endOf(n) - 1 is its last byte.
    const auto endOf = [&](int index) {
        const GameRomEntry& entry = entries[static_cast<size_t>(index)];
        return entry.streamOffset + entry.streamBytes;
    };
    struct Case
    {
        const char* name;
        uint32_t address;
        std::string warning;
    };
    // The 16 x 8 picture's run is 96 bytes long; below $F00000 none of them is free space.
    const std::string notFree = "; not free space: 96 bytes of the game's code or data would be overwritten";
    // The run starting on entry 7's last byte spends its other 95 bytes on what follows. The one
    // starting 10 bytes before entry 0's end names entry 33 too, because both use the same stream.
    // The run placed 96 bytes before entry 0 ends on the byte just in front of it, and touching is
    // not overwriting.
    const Case cases[] = {
        {"entry 7's last byte and on", addressOf(endOf(7) - 1),
         "; overwrites the graphics of Enemy pic 7 and 8" + notFree},
        {"from entry 0 into entry 1 (entry 33 shares entry 0's)", addressOf(endOf(0) - 10),
         "; overwrites the graphics of Enemy pic 0, 1 and 33" + notFree},
        {"the run ends where entry 0's stream starts", addressOf(entries[0].streamOffset - 96), notFree},
        {"the game's bytes", 0xC10000, notFree},
        {"free space past the end", 0xF00000, ", extends the ROM by 96 bytes"},
    };
    ScratchFile bmp(".bmp", MakePicture(16, 8));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const InsertionPlan plan = PlanInsertPicture(stream_, map_, LoadBitmapFile(bmp.c_str()), c.address);
        // DescribeRun supplies the tiles, bytes and addresses, so a row needs to hold only the
        // warning that follows them.
        EXPECT_EQ(DescribePlan(plan), "16 x 8: " + DescribeRun(plan) + c.warning);
    }
    // Entry 35's pointer, $123456, is refused before the file is read.
    EXPECT_TRUE(PlanInsertPicture(stream_, map_, LoadBitmapFile(bmp.c_str()), 0x123456).overwrites.empty());
}

#ifndef _WIN32
// 64 x 64 is 64 tiles, 3,072 bytes. From 1,000 bytes before the end, 1,100 can be written before
// the limit stops the rest, so there are both changed bytes to restore and added length to cut
// off.
TEST_F(InsertPictureTest, AFailedWritePastTheEndPutsBackBytesAndLength)
{
    ScratchFile bmp(".bmp", Picture(64, 64));
    const Bytes before = File();
    // The run starts inside the file and fails once it passes the end plus 100 bytes.
    const size_t start = before.size() - 1000;
    InsertionPlan plan;
    {
        // Kept in a scope of its own so that the limit is lifted before the file is read back and
        // before the second insertion, which has to grow the file.
        FileSizeLimit limit(before.size() + 100);
        plan = InsertPicture(stream_, map_, LoadBitmapFile(bmp.c_str()), AddressOf(start), &journal_);
    }
    EXPECT_EQ(plan.written.outcome, WriteOutcome::WriteFailed);
    EXPECT_EQ(InsertionResultText(plan), "Error writing to the ROM file.\nFile too large");
    // Compares length as well as bytes, so a file left longer by the partial write would fail
    // here.
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());

    // The stream is still good for the next edit.
    EXPECT_EQ(InsertPicture(stream_, map_, LoadBitmapFile(bmp.c_str()), AddressOf(start), &journal_).outcome,
              InsertionOutcome::Done);
    EXPECT_EQ(CheckTileRun(before, File(), start, 8, 8, MixedColour), "");
}
#endif

} // namespace
