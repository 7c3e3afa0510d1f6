// Exporting the entries' pictures of the game-like fixture ROM: a bitmap or
// a PNG, as the name says, whose colour indices are the game's and whose
// colour table is a palette, read back by the picture reader; the ROM only
// read; each refusal.
#include "edit/picture_export.h"

#include <gtest/gtest.h>

#include "support/canvas_read.h"

#include <filesystem>
#include <memory>

#include "edit_fixture.h"
#include "sprite/picture_file.h"
#include "texts/picture_texts.h"

namespace {

using PictureExportTest = GameRomTest;

// The pixels are packed row after row, without the part of the canvas that the picture leaves
// unused, so that they compare directly with an export's.
struct ReadBack
{
    PictureFileRead read;
    std::vector<uint8_t> pixels;
};

ReadBack ReadPicture(const std::string& path)
{
    ReadBack back;
    // Held on the heap, so that a whole canvas does not take up the stack.
    const auto canvas = std::make_unique<SpriteCanvas>();
    back.read = ReadOntoCanvas(path, *canvas);
    // Rows lie kCanvasSide apart on the canvas, whatever the picture's width, so row y starts at y
    // * kCanvasSide and only its first `width` pixels are copied.
    for (int y = 0; y < back.read.height; ++y)
        back.pixels.insert(back.pixels.end(), canvas->pixels + y * kCanvasSide,
                           canvas->pixels + y * kCanvasSide + back.read.width);
    return back;
}

TEST_F(PictureExportTest, WritesTheGamesIndicesWithThePaletteAsColourTable)
{
    const Bytes rom = File();
    // The capitals in .PNG must count as the same format.
    for (const char* extension : {".bmp", ".png", ".PNG"})
    {
        ScratchFile file(extension);
        const PictureFormat format = PictureFormatOfName(extension);
        // One entry of each size, size value 7, and the entry no enemy shows.
        for (int entry : {0, 7, 11, 15, 22, 26, kSizeValue7, kShownByNoEnemy})
        {
            // -1 asks for the palette the entry has in the game; the others are the first, one in
            // the middle and the last.
            for (int palette : {-1, 0, 17, 31})
            {
                SCOPED_TRACE(std::string(extension) + ": entry " + std::to_string(entry) + " in palette " +
                             std::to_string(palette));
                const PictureExport result = ExportPicture(stream_, map_, entry, file.c_str(), palette);
                ASSERT_EQ(result.outcome, ExportOutcome::Done) << ExportFailureText(result);
                EXPECT_EQ(ExportFailureText(result), "");
                EXPECT_EQ(result.format, format);
                const int expectedPalette = palette == -1 ? GameRomPaletteOf(entry) : palette;
                EXPECT_EQ(result.palette, expectedPalette);

                const ReadBack back = ReadPicture(file.path());
                ASSERT_EQ(back.read.code, PictureFileCode::Ok);
                EXPECT_EQ(back.read.format, format);
                EXPECT_EQ(back.read.width, result.picture.width);
                EXPECT_EQ(back.read.height, result.picture.height);
                // Colour indices are compared, not colours: two equal colours in a palette must
                // not be mixed up on the way through the file.
                EXPECT_EQ(back.pixels, result.picture.pixels);
                for (int i = 0; i < kPaletteColours; ++i)
                    EXPECT_EQ(back.read.colours[static_cast<size_t>(i)],
                              ColourFromBgr555(GameRomColour(expectedPalette, i)))
                        << "colour " << i;
            }
        }
    }
    // Compared once after all the exports, since none of them may change the ROM.
    EXPECT_FILE_EQ(rom, File());
}

TEST_F(PictureExportTest, RefusesAndLeavesNoFile)
{
    const std::string missingFolder = InMissingFolder("out.bmp");
    // The same missing folder with another file name, out.bmp.png, so both rows expect the same
    // text while the format differs.
    const std::string missingPng = missingFolder + ".png";
    const std::string out = (std::filesystem::temp_directory_path() / "vorlin-export-refused.bmp").string();
    const std::string noFolder =
        "No file can be made in the folder " + std::filesystem::path(missingFolder).parent_path().string();
    struct Case
    {
        const char* name;
        int entry;
        int palette;
        const std::string* path;
        ExportOutcome outcome;
        std::string text;
    };
    // An entry without a picture, asked for in palette 32, is refused for the picture: that check
    // comes before the palette's. The wrong length is measured against 64 * 64 pixels at 4 bits,
    // which is 2,048 bytes.
    const Case cases[] = {
        {"no picture", kNoPicture, -1, &out, ExportOutcome::CannotShow, "No picture: the size value is 0."},
        {"no picture in a bad palette", kNoPicture, 32, &out, ExportOutcome::CannotShow,
         "No picture: the size value is 0."},
        {"wrong length", kWrongLength, 3, &out, ExportOutcome::CannotShow,
         "The picture's stream decodes to 512 bytes; size value 4 (64 x 64) takes 2,048."},
        {"palette 32", 0, 32, &out, ExportOutcome::BadPalette, "There is no palette 32: the palettes are 0 to 31."},
        {"palette -2", 0, -2, &out, ExportOutcome::BadPalette, "There is no palette -2: the palettes are 0 to 31."},
        // The folder named, the system's reason on a line of its own below.
        {"a folder that is not there", 0, -1, &missingFolder, ExportOutcome::OutputRefused, noFolder},
        {"a PNG in a folder that is not there", 0, -1, &missingPng, ExportOutcome::OutputRefused, noFolder},
    };
    const Bytes rom = File();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PictureExport result = ExportPicture(stream_, map_, c.entry, c.path->c_str(), c.palette);
        EXPECT_EQ(result.outcome, c.outcome);
        const std::string text = ExportFailureText(result);
        // Only the first line is compared, since the system's reason below it varies. Without a
        // line break find gives npos, and substr then returns the whole text.
        EXPECT_EQ(text.substr(0, text.find('\n')), c.text);
        // Five rows share one path in the temporary folder, so a file left there by any of them,
        // or by an earlier run, fails the check.
        EXPECT_FALSE(std::filesystem::exists(*c.path));
    }
    EXPECT_FILE_EQ(rom, File());
}

} // namespace
