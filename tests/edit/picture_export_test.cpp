// Exporting the entries' pictures of the game-like fixture ROM: a bitmap
// whose colour indices are the game's and whose colour table is a palette,
// read back by the bitmap reader; the ROM only read; each refusal.
#include "edit/picture_export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "edit_fixture.h"
#include "sprite/bitmap_reader.h"
#include "texts/picture_texts.h"

namespace {

using PictureExportTest = GameRomTest;

struct ReadBack
{
    BitmapLoadResult result = BmpOpenFailed;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;
    ColourTable colours{};
};

ReadBack ReadBitmap(const std::string& path)
{
    ReadBack back;
    SpriteCanvas canvas;
    ClearCanvas(canvas);
    back.result = LoadBitmap4bppWithColours(path.c_str(), canvas, back.width, back.height, back.colours);
    for (int y = 0; y < back.height; ++y)
        back.pixels.insert(back.pixels.end(), canvas.pixels + y * kCanvasSide,
                           canvas.pixels + y * kCanvasSide + back.width);
    return back;
}

TEST_F(PictureExportTest, WritesTheGamesIndicesWithThePaletteAsColourTable)
{
    ScratchFile bmp(".bmp");
    const Bytes rom = File();
    // One entry of each size, size value 7, and the entry no enemy shows.
    for (int entry : {0, 7, 11, 15, 22, 26, kSizeValue7, kShownByNoEnemy})
    {
        for (int palette : {-1, 0, 17, 31})
        {
            SCOPED_TRACE("entry " + std::to_string(entry) + " in palette " + std::to_string(palette));
            const PictureExport result = ExportPicture(stream_, map_, entry, bmp.c_str(), palette);
            ASSERT_EQ(result.outcome, ExportOutcome::Done) << ExportFailureText(result);
            EXPECT_EQ(ExportFailureText(result), "");
            const int expectedPalette = palette == -1 ? GameRomPaletteOf(entry) : palette;
            EXPECT_EQ(result.palette, expectedPalette);

            const ReadBack back = ReadBitmap(bmp.path());
            ASSERT_EQ(back.result, BmpOk);
            EXPECT_EQ(back.width, result.picture.width);
            EXPECT_EQ(back.height, result.picture.height);
            EXPECT_EQ(back.pixels, result.picture.pixels);
            for (int i = 0; i < kPaletteColours; ++i)
                EXPECT_EQ(back.colours[static_cast<size_t>(i)],
                          ColourFromBgr555(GameRomColour(expectedPalette, i)))
                    << "colour " << i;
        }
    }
    EXPECT_FILE_EQ(rom, File());
}

TEST_F(PictureExportTest, RefusesAndLeavesNoFile)
{
    const std::string missingFolder =
        (std::filesystem::temp_directory_path() / "vorlin-no-such-folder" / "out.bmp").string();
    const std::string out = (std::filesystem::temp_directory_path() / "vorlin-export-refused.bmp").string();
    struct Case
    {
        const char* name;
        int entry;
        int palette;
        const std::string* path;
        ExportOutcome outcome;
        std::string text;
    };
    const Case cases[] = {
        {"no picture", kNoPicture, -1, &out, ExportOutcome::CannotShow, "No picture: the size value is 0."},
        {"no picture in a bad palette", kNoPicture, 32, &out, ExportOutcome::CannotShow,
         "No picture: the size value is 0."},
        {"wrong length", kWrongLength, 3, &out, ExportOutcome::CannotShow,
         "The picture's stream decodes to 512 bytes; size value 4 (64 x 64) takes 2,048."},
        {"palette 32", 0, 32, &out, ExportOutcome::BadPalette, "There is no palette 32: the palettes are 0 to 31."},
        {"palette -2", 0, -2, &out, ExportOutcome::BadPalette, "There is no palette -2: the palettes are 0 to 31."},
        {"a folder that is not there", 0, -1, &missingFolder, ExportOutcome::WriteFailed,
         "Error writing the bitmap file."},
    };
    const Bytes rom = File();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PictureExport result = ExportPicture(stream_, map_, c.entry, c.path->c_str(), c.palette);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(ExportFailureText(result), c.text);
        EXPECT_FALSE(std::filesystem::exists(*c.path));
    }
    EXPECT_FILE_EQ(rom, File());
}

} // namespace
