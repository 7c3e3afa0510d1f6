// Importing pictures read by colour into the game-like fixture ROM: each
// form other editors save a picture in giving exactly the file its indexed
// import gives, the palette matched to (the entry's, or the one named), the
// picture's own colours written, and the refusals with nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "edit/picture_import.h"
#include "edit_fixture.h"
#include "game_gfx/colour.h"
#include "support/colour_pictures.h"
#include "texts/import_texts.h"

namespace {

// Entry 15 (128 x 64) is shown in palette 14.
constexpr int kEntry = 15;
constexpr int kShownPalette = 14;
// Past the end of the 3 MiB image, which the import expands to 4 MiB: room
// for any stream.
constexpr uint32_t kPastTheEnd = 0xF20000;

uint32_t AsRrggbb(const Rgb8& colour)
{
    return uint32_t{colour.red} << 16 | uint32_t{colour.green} << 8 | colour.blue;
}

// The colours of the picture's pixels in the order they are first met, rows
// from the top, each from the left, leaving out colour 0 when `skipZero`.
std::vector<int> FirstMet(int width, int height, bool skipZero)
{
    std::vector<int> order;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const int index = MixedColour(x, y);
            if (!(skipZero && index == 0) && std::find(order.begin(), order.end(), index) == order.end())
                order.push_back(index);
        }
    return order;
}

class ImportColoursTest : public GameRomTest
{
protected:
    // The import of `picture` into entry 15 past the end of the file, expanding it.
    ImportPlan Import(const Bytes& picture, int palette = -1, int matchPalette = -1)
    {
        ScratchFile file(".img", picture);
        ImportRequest request = Request(kEntry, file.path(), Placement::AtAddress, kPastTheEnd, palette);
        request.matchPalette = matchPalette;
        request.expand = true;
        return ImportPicture(stream_, map_, request, &journal_);
    }
    // The file `picture`'s import leaves, starting from `image`.
    Bytes Imported(const Bytes& image, const Bytes& picture, int palette = -1, int matchPalette = -1)
    {
        UseImage(image);
        const ImportPlan plan = Import(picture, palette, matchPalette);
        EXPECT_EQ(plan.outcome, ImportOutcome::Done) << DescribeImport(plan);
        lastLine_ = DescribeImport(plan);
        return File();
    }
    std::string lastLine_;
};

TEST_F(ImportColoursTest, EachFormOfOnePictureGivesTheFileOfItsIndexedImport)
{
    // The palette the entry is shown in holds the picture's 16 colours.
    const Bytes image = WithPaletteColours(GameRomImage(), kShownPalette, Vivid);
    const Bytes expected = Imported(image, PictureInForm(PictureForm::IndexedBitmap, 128, 64, MixedColour, Vivid));
    EXPECT_EQ(lastLine_.find("colours matched"), std::string::npos) << lastLine_;
    for (const PictureFormCase& c : kPictureForms)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FILE_EQ(expected, Imported(image, PictureInForm(c.form, 128, 64, MixedColour, Vivid)));
        if (c.form != PictureForm::IndexedBitmap)
        {
            EXPECT_NE(lastLine_.find("; colours matched to palette 14"), std::string::npos) << lastLine_;
        }
    }
}

TEST_F(ImportColoursTest, MatchPaletteNamesThePaletteMatchedTo)
{
    const Bytes image = WithPaletteColours(GameRomImage(), 20, Vivid);
    const Bytes rgb = PictureInForm(PictureForm::RgbPng, 128, 64, MixedColour, Vivid);
    // The indices are the same as those of the indexed picture, whose colours
    // palette 14 does not hold; no palette is written.
    const Bytes expected = Imported(image, PictureInForm(PictureForm::IndexedBitmap, 128, 64, MixedColour, Vivid));
    EXPECT_FILE_EQ(expected, Imported(image, rgb, -1, 20));
    EXPECT_NE(lastLine_.find("; colours matched to palette 20"), std::string::npos) << lastLine_;

    // Against the palette the entry is shown in, the colours are refused.
    UseImage(image);
    const ImportPlan refused = Import(rgb);
    EXPECT_EQ(refused.outcome, ImportOutcome::BitmapRefused);
    EXPECT_EQ(refused.colourMatch.code, ColourMatchCode::NotInPalette);
    EXPECT_EQ(refused.colourMatch.palette, kShownPalette);
    const std::string text = ImportFailureText(refused);
    EXPECT_EQ(text.substr(0, text.find(';')), "8,192 pixels of the picture have colours that palette 14 does not hold")
        << text;
    EXPECT_EQ(text.substr(text.find('\n') + 1),
              "Choose the palette with --match-palette, or write the picture's colours with --palette.");
    EXPECT_NE(ImportFailureText(refused, ColourTextsFor::Window)
                  .find("Choose the palette on screen, or check \"Write the picture's colours\"."),
              std::string::npos);
    EXPECT_FILE_EQ(image, File());

    const ImportPlan badPalette = Import(rgb, -1, 32);
    EXPECT_EQ(badPalette.outcome, ImportOutcome::BadPalette);
    EXPECT_EQ(ImportFailureText(badPalette), "There is no palette 32: the palettes are 0 to 31.");
    EXPECT_FILE_EQ(image, File());
}

// The picture's own colours become the palette's first, in the order first
// met (the top-left pixel's first, or colour 0 kept beside transparent
// pixels): the same file as an indexed picture of that table and those
// indices written with its palette.
TEST_F(ImportColoursTest, OwnColoursFillThePaletteInTheOrderFirstMet)
{
    constexpr int kPalette = 5;
    for (const bool transparent : {false, true})
    {
        SCOPED_TRACE(transparent ? "with transparent pixels" : "opaque");
        const std::vector<int> order = FirstMet(128, 64, transparent);
        const int first = transparent ? 1 : 0;
        const auto rank = [&](int x, int y) {
            const int index = MixedColour(x, y);
            if (transparent && index == 0)
                return uint8_t{0};
            return static_cast<uint8_t>(std::find(order.begin(), order.end(), index) - order.begin() + first);
        };
        const uint32_t kept = AsRrggbb(ColourFromBgr555(GameRomColour(kPalette, 0)));
        const auto table = [&](int i) { return i < first ? kept : Vivid(order[static_cast<size_t>(i - first)]); };
        const Bytes expected =
            Imported(GameRomImage(), PictureInForm(PictureForm::IndexedBitmap, 128, 64, rank, table), kPalette);
        const PictureForm form = transparent ? PictureForm::RgbaPng : PictureForm::RgbPng;
        EXPECT_FILE_EQ(expected, Imported(GameRomImage(), PictureInForm(form, 128, 64, MixedColour, Vivid), kPalette));
        EXPECT_NE(
            lastLine_.find(transparent ? "; 15 colours written to palette 5" : "; 16 colours written to palette 5"),
            std::string::npos)
            << lastLine_;
    }
}

TEST_F(ImportColoursTest, SeventeenColoursAreRefusedAndNothingIsWritten)
{
    const auto seventeen = [](int x, int y) { return static_cast<uint8_t>((y * 128 + x) % 17); };
    const auto colours = [](int i) { return 0x080808u * static_cast<uint32_t>(i); };
    const Bytes before = File();
    const ImportPlan plan = Import(PictureInForm(PictureForm::Bitmap24, 128, 64, seventeen, colours), 5);
    EXPECT_EQ(plan.outcome, ImportOutcome::BitmapRefused);
    EXPECT_EQ(ImportFailureText(plan), "The picture has 17 colours, more than the 16 of a palette: the 17th is first "
                                       "met at 16, 0.\nSave the picture with 16 colours or fewer.");
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());
}

} // namespace
