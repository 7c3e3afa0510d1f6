// The palettes of the game-like fixture ROM read in both forms, and a
// picture's colour table (a bitmap's or a PNG's) written into one as an edit
// of its 32 bytes alone.
#include "edit/palette_edit.h"

#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "rom/palette_table.h"
#include "support/png_file.h"
#include "texts/edit_names.h"
#include "texts/palette_texts.h"
#include "texts/rom_texts.h"
#include "texts/words.h"

namespace {

using PaletteEditTest = GameRomTest;

// A bitmap whose colour table holds `count` entries (biClrUsed), colour i
// being 0xRRGGBB of i.
Bytes BitmapWithColours(uint32_t count, uint32_t (*colour)(int))
{
    BmpDescription description;
    description.colour = colour;
    Bytes bmp = MakeBmp(description);
    // Byte 46 is the low byte of biClrUsed: 14 bytes of file header, then 32 into the info header.
    // Only this byte is set, so `count` must stay below 256. A count of 0 stands for the full
    // table, 16 colours at 4 bits.
    bmp[46] = static_cast<uint8_t>(count);
    return bmp;
}

// Good for 0 to 15 only: at 16 the red part would be 263 and spill out of its byte. Colour 3 is
// red 55, green 228, blue 9, that is 0x37E409.
uint32_t Vivid(int i)
{
    // Low bits set that 8 -> 5 bits drops.
    return static_cast<uint32_t>((i * 16 + 7) << 16 | (255 - i * 9) << 8 | (i * i) % 256);
}

// The casts keep the low 8 bits of each shifted value, so 0x37E409 becomes {0x37, 0xE4, 0x09}.
Rgb8 AsRgb(uint32_t colour)
{
    return {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour)};
}

TEST_F(PaletteEditTest, ReadsEveryPaletteInBothForms)
{
    for (bool withHeader : {true, false})
    {
        SCOPED_TRACE(withHeader ? "with a copier header" : "without one");
        UseForm(withHeader);
        for (int number = 0; number < kPaletteCount; ++number)
        {
            Palette colours;
            // Stops the test on a failed read, so that colours which were never filled in are not
            // compared.
            ASSERT_TRUE(ReadPaletteColours(stream_, map_, number, colours)) << number;
            for (int i = 0; i < kPaletteColours; ++i)
                EXPECT_EQ(colours[static_cast<size_t>(i)], ColourFromBgr555(GameRomColour(number, i)))
                    << "palette " << number << " colour " << i;
            EXPECT_EQ(ColourText(colours[0]).size(), 7u);
        }
        // Both neighbours of the valid range 0 to 31 must be refused, the negative one too.
        Palette outside;
        EXPECT_FALSE(ReadPaletteColours(stream_, map_, 32, outside));
        EXPECT_FALSE(ReadPaletteColours(stream_, map_, -1, outside));
    }
    EXPECT_EQ(ColourText({0x0A, 0xFF, 0x80}), "#0AFF80");
}

// The same colour table as a PNG's palette, with `count` entries.
Bytes PngWithColours(int count, uint32_t (*colour)(int))
{
    PngDescription description;
    description.paletteEntries = count;
    description.colour = colour;
    return MakePng(description);
}

// Three kinds of picture with the same first 16 colours must give the same 32 bytes, in both forms
// of the ROM.
TEST_F(PaletteEditTest, WritesThePicturesColoursAsOneEdit)
{
    BmpDescription eightBit;
    eightBit.bitCount = 8;
    // 256 colours, the first 16 of them the ones written.
    eightBit.colourCount = 256;
    // The remainder keeps Vivid within its range. Entry 16 repeats entry 0 and so on, so the 256
    // entries hold only 16 different colours.
    eightBit.colour = [](int i) { return Vivid(i % 16); };
    const std::pair<const char*, Bytes> pictures[] = {
        {"4-bit bitmap", BitmapWithColours(0, Vivid)},
        {"8-bit bitmap", MakeBmp(eightBit)},
        {"PNG", PngWithColours(16, Vivid)},
    };
    for (const auto& [name, picture] : pictures)
    {
        for (bool withHeader : {true, false})
        {
            SCOPED_TRACE(std::string(name) + (withHeader ? " with a copier header" : " without one"));
            UseForm(withHeader);
            journal_.Clear();
            ScratchFile bmp(".bmp", picture);
            const Bytes before = File();
            // No sum is passed, and the expected bytes below differ from the old ones in the
            // palette alone, so the checksum pair must stay as it was.
            const PaletteWrite result =
                WritePaletteFromPicture(stream_, map_, 9, PictureOfFile(bmp.c_str()), &journal_);
            ASSERT_EQ(result.outcome, PaletteOutcome::Done) << PaletteFailureText(result);

            Bytes expected = before;
            // Palette 9 starts 9 * 32 = 0x120 bytes into the table, at 0xE6834 with a copier
            // header; At gives the place for the form in use.
            const size_t at = At(0xE6714 + 9 * 32);
            for (int i = 0; i < kPaletteColours; ++i)
            {
                // A colour is one word of 15 bits, low byte first. Colour 0 of Vivid, 0x07FF00,
                // keeps red 0, green 31 and blue 0, which is 0x03E0, so the file gets E0 and then
                // 03.
                const uint16_t word = Bgr555FromColour(AsRgb(Vivid(i)));
                expected[at + 2 * i] = static_cast<uint8_t>(word);
                expected[at + 2 * i + 1] = static_cast<uint8_t>(word >> 8);
                // The result holds the colours as they come back from 5 bits a channel, not as the
                // picture had them.
                EXPECT_EQ(result.colours[static_cast<size_t>(i)], AsShown(AsRgb(Vivid(i))));
            }
            EXPECT_FILE_EQ(expected, File());
            // The enemies n below 110 whose palette (5n + 3) % 32 is 9, and enemy 130.
            EXPECT_EQ(result.enemies, (std::vector<int>{14, 46, 78, 130}));
            // The name is read while the edit is still the next one to undo.
            EXPECT_EQ(EditName(journal_.UndoEdit()), "write palette 9");
            EXPECT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
            EXPECT_FILE_EQ(before, File());
            EXPECT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::Done);
            EXPECT_FILE_EQ(expected, File());
        }
    }
}

TEST_F(PaletteEditTest, ColoursThePictureLacksAreBlack)
{
    // Both tables have 3 entries; colours 3 to 15 must be written as black rather than left as the
    // ROM had them.
    for (const Bytes& picture : {BitmapWithColours(3, Vivid), PngWithColours(3, Vivid)})
    {
        // The bitmap gets the name .png as well, so the reader has to tell the format by the
        // contents.
        ScratchFile file(".png", picture);
        // A null journal is allowed: the palette is written and no edit is recorded.
        const PaletteWrite result = WritePaletteFromPicture(stream_, map_, 0, PictureOfFile(file.c_str()), nullptr);
        ASSERT_EQ(result.outcome, PaletteOutcome::Done);
        Palette written;
        ASSERT_TRUE(ReadPaletteColours(stream_, map_, 0, written));
        for (int i = 0; i < kPaletteColours; ++i)
            EXPECT_EQ(written[static_cast<size_t>(i)], i < 3 ? AsShown(AsRgb(Vivid(i))) : Rgb8{}) << i;
    }
}

TEST_F(PaletteEditTest, ADryRunAndEachRefusalWriteNothing)
{
    ScratchFile bmp(".bmp", BitmapWithColours(0, Vivid));
    BmpDescription compressed;
    compressed.compression = 2;
    ScratchFile rle(".bmp", MakeBmp(compressed));
    BmpDescription truecolour;
    truecolour.bitCount = 24;
    // The index goes up by 1 along a row and by 8 from row to row, so the pixel at 0, 2 is 2 * 8 +
    // 0 = 16, the first of the 17th colour.
    truecolour.pixel = [](int x, int y) { return static_cast<uint8_t>((y * 8 + x) % 17); };
    // Greys in steps of 8, from 0 to 128, so all 17 are still different when cut to 5 bits.
    truecolour.colour = [](int index) { return 0x080808u * static_cast<uint32_t>(index); };
    ScratchFile seventeen(".bmp", MakeBmp(truecolour));
    const Bytes before = File();

    const PaletteWrite dry = PlanPaletteWrite(stream_, map_, 4, PictureOfFile(bmp.c_str()));
    EXPECT_EQ(dry.outcome, PaletteOutcome::Done);
    EXPECT_EQ(dry.colours[5], AsShown(AsRgb(Vivid(5))));

    struct Case
    {
        const char* name;
        int number;
        const ScratchFile* bitmap;
        PaletteOutcome outcome;
        std::string text;
    };
    // The second row has two faults and expects the one about the palette's number, so the number
    // is checked before the picture.
    const Case cases[] = {
        {"palette 32", 32, &bmp, PaletteOutcome::OutsideFile, "The palette lies outside the ROM file."},
        {"palette 32 and a refused bitmap", 32, &rle, PaletteOutcome::OutsideFile,
         "The palette lies outside the ROM file."},
        {"a bitmap of 17 colours", 4, &seventeen, PaletteOutcome::BitmapRefused,
         "The picture has 17 colours, more than the 16 of a palette: the 17th is first met at 0, 2.\n"
         "Save the picture with 16 colours or fewer."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PaletteWrite result =
            WritePaletteFromPicture(stream_, map_, c.number, PictureOfFile(c.bitmap->c_str()), &journal_);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(PaletteFailureText(result), c.text);
    }
    EXPECT_FILE_EQ(before, File());

    // A file that ends inside the palettes, refused before the picture is
    // read; and one that cannot be written.
    Bytes cut = GameRomImage();
    // Leaves palettes 0 to 2 whole and 31 bytes of palette 3: 943,892 + 127 = 944,019 bytes.
    // Palette 2, asked for below, lies inside the file and is refused all the same, because the
    // table as a whole is cut short.
    cut.resize(0xE6714 + 32 * 3 + 31);
    UseImage(cut);
    const PaletteWrite cutShort = WritePaletteFromPicture(stream_, map_, 2, PictureOfFile(rle.c_str()), &journal_);
    EXPECT_EQ(cutShort.outcome, PaletteOutcome::CutShort);
    EXPECT_EQ(PaletteFailureText(cutShort),
              "The ROM file is cut short: 944,019 bytes, where the game's has 3,146,240.");
    EXPECT_FILE_EQ(cut, File());
    UseForm(true);
    // Opened for reading only, after UseForm has put the full ROM back, so the plan succeeds and
    // the write itself fails.
    Reopen("rb");
    const PaletteWrite failed = WritePaletteFromPicture(stream_, map_, 4, PictureOfFile(bmp.c_str()), &journal_);
    EXPECT_EQ(failed.written.outcome, WriteOutcome::WriteFailed);
    EXPECT_NE(failed.written.reason, "");
    // The reason is the system's and its wording varies, so it is taken from the result instead of
    // being spelled out.
    EXPECT_EQ(PaletteFailureText(failed), std::string(kWriteFailedText) + "\n" + failed.written.reason);
    EXPECT_FILE_EQ(GameRomImage(), File());
    EXPECT_FALSE(journal_.CanUndo());
}

} // namespace
