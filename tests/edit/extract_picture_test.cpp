// Taking a picture back out: the checks in their order with nothing written
// when one refuses, and the bitmap of what the insertion wrote.
#include "edit/extract_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "edit_fixture.h"
#include "texts/insertion_texts.h"
#include "texts/words.h"

namespace {

using ExtractPictureTest = EditTest;

// Put in the output file before each extraction, so a refusal that had already opened or emptied
// the file would show as a changed content.
const Bytes kKeep = {'k', 'e', 'e', 'p'};

TEST_F(ExtractPictureTest, ChecksInOrderAndWritesNothingWhenRefused)
{
    ScratchFile bmp(".bmp", Picture(16, 16));
    ASSERT_EQ(InsertPicture(stream_, map_, LoadBitmapFile(bmp.c_str()), 0xC10000, nullptr).outcome,
              InsertionOutcome::Done);
    // The third record's sixth row loses the record byte of its planes 2 and 3.
    Bytes rom = File();
    // A record is 48 bytes, and its planes 2 and 3 start at byte 24 with 3 bytes a row, so row 5
    // begins at 24 + 15 = 39. With the two records before it, that is byte 135 of the picture. The
    // refusal names the record's start, $C10000 + 96 = $C10060, not the changed byte.
    rom[0x10200 + 2 * 48 + 24 + 3 * 5] = 0x00;
    rom_.Write(rom);
    const size_t length = rom.size();

    struct Case
    {
        const char* name;
        uint32_t address;
        int32_t width;
        int32_t height;
        ExtractOutcome outcome;
        std::string text;
    };
    // The first case has a bad size and a bad address, and must report the size. 16 x 8 pixels are
    // two records, 96 bytes: from $FFFFA1 the last byte would be $1000000, while $FFFFA0 would
    // just fit. The last case leaves 47 bytes in the file, one fewer than a record needs.
    const Case cases[] = {
        {"size not whole tiles, at a bad address", 0x10, 12, 8, ExtractOutcome::BadSize,
         "Picture size out of range.\nThe width and height must be multiples of 8 from 8 to 256."},
        {"size over 256", 0xC10000, 8, 264, ExtractOutcome::BadSize,
         "Picture size out of range.\nThe width and height must be multiples of 8 from 8 to 256."},
        {"below the banks", 0xBFFFFF, 8, 8, ExtractOutcome::OutOfRange,
         "Address out of range.\nThe picture must fit between $C00000 and $FFFFFF."},
        {"one byte past bank FF", 0xFFFFA1, 16, 8, ExtractOutcome::OutOfRange,
         "Address out of range.\nThe picture must fit between $C00000 and $FFFFFF."},
        {"the broken record", 0xC10000, 16, 16, ExtractOutcome::Malformed,
         "The bytes at $C10060 are not a tile record: its 0x01 bytes are not in place."},
        {"no records at all", 0xC20000, 8, 8, ExtractOutcome::Malformed,
         "The bytes at $C20000 are not a tile record: its 0x01 bytes are not in place."},
        {"past the end", static_cast<uint32_t>(AddressOf(length - 47)), 8, 8, ExtractOutcome::PastEnd,
         "The tile record at $CE64E5 runs past the end of the ROM file."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScratchFile out(".bmp", kKeep);
        const Extraction extraction = ExtractPicture(stream_, map_, c.address, c.width, c.height, out.c_str());
        EXPECT_EQ(extraction.outcome, c.outcome);
        EXPECT_EQ(ExtractionFailureText(extraction), c.text);
        EXPECT_EQ(out.Read(), kKeep);
        EXPECT_FILE_EQ(rom, File());
    }
}

TEST_F(ExtractPictureTest, WritesTheBitmapOfWhatTheInsertionWrote)
{
    // Of 127 columns just 15 whole tiles fit, 120 pixels, which is why the extraction below asks
    // for 120 x 40. A negative height in a bitmap means rows stored from the top; the extracted
    // file is expected with the positive height.
    ScratchFile source(".bmp", Picture(127, -40));
    const InsertionPlan inserted = InsertPicture(stream_, map_, LoadBitmapFile(source.c_str()), 0xC10000, nullptr);
    ASSERT_EQ(inserted.outcome, InsertionOutcome::Done);
    const Bytes rom = File();

    ScratchFile out(".bmp", kKeep);
    const Extraction extraction = ExtractPicture(stream_, map_, 0xC10000, 120, 40, out.c_str());
    EXPECT_EQ(extraction.outcome, ExtractOutcome::Done);
    EXPECT_EQ(ExtractionFailureText(extraction), "");
    EXPECT_EQ(DescribeRun(extraction.run), DescribeRun(inserted));
    EXPECT_FILE_EQ(Picture(120, 40), out.Read());
    EXPECT_FILE_EQ(rom, File());
}

TEST_F(ExtractPictureTest, BitmapThatCannotBeWrittenLeavesNoFile)
{
    // A picture that passes the checks on size, address and records, so that the output file is
    // the one thing left to refuse.
    ScratchFile bmp(".bmp", Picture(8, 8));
    ASSERT_EQ(InsertPicture(stream_, map_, LoadBitmapFile(bmp.c_str()), 0xC10000, nullptr).outcome,
              InsertionOutcome::Done);
    const std::string missing = InMissingFolder("a.bmp");
    const Extraction extraction = ExtractPicture(stream_, map_, 0xC10000, 8, 8, missing.c_str());
    EXPECT_EQ(extraction.outcome, ExtractOutcome::OutputRefused);
    // The folder named, and on a line of its own the system's reason.
    const std::string named =
        "No file can be made in the folder " + std::filesystem::path(missing).parent_path().string() + "\n";
    const std::string text = ExtractionFailureText(extraction);
    EXPECT_EQ(text.substr(0, named.size()), named);
    // The system's reason differs between platforms, so the test asks just that some text follows
    // the folder's line.
    EXPECT_GT(text.size(), named.size());
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
