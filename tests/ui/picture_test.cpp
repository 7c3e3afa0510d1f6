// The main window's picture, driven as a user drives it: each entry of the
// game-like fixture ROM selected and control 1010's pixels captured and
// compared, pixel by pixel, with the picture worked out here from the
// shared vectors and with the edit layer's own reading of it; the palette
// list; the line under the picture for each reason a picture cannot be
// shown; and the picture following every edit. Both forms of the ROM, with
// and without the copier header, show the same.
#include <gtest/gtest.h>

#include <cstdio>

#include "edit/entry_picture.h"
#include "picture_check.h"
#include "res/resource.h"
#include "rom/rom_file.h"
#include "rom/sprite_table.h"
#include "rom_forms.h"
#include "screenshot.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "texts/picture_texts.h"
#include "window_test.h"

namespace {

bool PaletteListEnabled(HWND main)
{
    return IsEnabled(main, IDC_PALETTE_LIST);
}

// The list's index is the palette number, so the result compares directly with GameRomPaletteOf.
// With nothing selected CB_GETCURSEL gives CB_ERR, which is -1 and matches no palette.
int PaletteChosen(HWND main)
{
    return static_cast<int>(SendDlgItemMessageA(main, IDC_PALETTE_LIST, CB_GETCURSEL, 0, 0));
}

// Runs each test on one form of the fixture ROM. CopierHeader() says which form, and the tests
// pass it on wherever bytes are built or read, so that image, map and expected offsets agree.
class PictureTest : public RomFormWindowTest
{
protected:
    // Callers give as `file` the bytes the ROM file holds at that moment; every call here is made
    // while the file still equals the test's image.
    void SelectAndWait(const WindowDriver& driver, HWND main, int index, const Bytes& file) const
    {
        SelectAndWaitForLine(driver, main, CopierHeader(), index, file);
    }
};

// Bool() yields false and true, so each TEST_P below runs twice, once for each form of the ROM.
INSTANTIATE_TEST_SUITE_P(RomForms, PictureTest, testing::Bool(), RomFormName);

// Walks the whole sprite table and holds three sources against each other: the fixture's own list
// of entries, the edit layer's reading of the image, and what the window shows. Before and after
// the walk it checks the window with no ROM open.
TEST_P(PictureTest, ShowsEveryEntryAsTheGameDrawsIt)
{
    const Bytes image = FixtureImage(CopierHeader());
    // Named as a user's ROM, for the README's picture, whose title names it.
    ScratchFolder folder;
    const std::string romPath = folder / "EarthBound.smc";
    WriteWholeFile(romPath, image);
    const std::vector<GameRomEntry>& entries = GameRomEntries();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        // No ROM: an empty area and no line.
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, nullptr), "");
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), "");
        EXPECT_FALSE(PaletteListEnabled(main));
        EXPECT_FALSE(IsEnabled(main, IDC_IMPORT_PICTURE));
        for (UINT command : {ID_OTHER_IMPORT, ID_OTHER_EXPORT, ID_OTHER_EXPAND})
            EXPECT_TRUE(MenuItemGrayed(main, command)) << command;

        ASSERT_TRUE(OpenRomThroughMenu(driver, main, romPath));
        // The two offsets differ by 0x0E64EE - 0x0E62EE = 0x200, the 512 bytes of the copier
        // header, so the window shows a place in the file and not one in the ROM behind the
        // header.
        EXPECT_EQ(ControlText(main, IDC_PTR_LOCATION), CopierHeader() ? "0E64EE" : "0E62EE");
        // At 96 DPI the area takes a 128 x 128 picture at twice its size.
        RECT client;
        GetClientRect(GetDlgItem(main, IDC_PICTURE), &client);
        if (GetDeviceCaps(GetDC(nullptr), LOGPIXELSY) == 96)
        {
            // A lower bound is enough: 128 x 2 = 256 is what the double size needs, and room left
            // over only becomes margin around the centred picture.
            EXPECT_GE(client.right, 256);
            EXPECT_GE(client.bottom, 256);
        }

        for (int index = 0; index < kSpriteEntryCount; ++index)
        {
            SCOPED_TRACE("entry " + std::to_string(index));
            SelectAndWait(driver, main, index, image);
            // Read from the image in memory, not through the window, so a fault in the window's
            // drawing cannot also shift what is expected.
            const EntryPicture read = ReadEntryPictureIn(image, FixtureMap(CopierHeader()), index);
            const GameRomEntry& entry = entries[static_cast<size_t>(index)];
            // `picture` is the number of a shared vector, and a negative one marks an entry that
            // shows no picture. The palette list and Export must follow this, while Import stays
            // enabled for such an entry as well.
            const bool shown = entry.picture >= 0;
            EXPECT_EQ(read.problem == PictureProblem::None, shown);
            EXPECT_EQ(PaletteListEnabled(main), shown);
            EXPECT_TRUE(IsEnabled(main, IDC_IMPORT_PICTURE));
            EXPECT_EQ(MenuItemGrayed(main, ID_OTHER_EXPORT), !shown);
            EXPECT_FALSE(MenuItemGrayed(main, ID_OTHER_IMPORT));
            if (!shown)
            {
                EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), PictureProblemText(read));
                EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, nullptr), "");
                // The rest needs a vector picture, and a negative number must not reach
                // VectorExpected.
                continue;
            }
            const int palette = GameRomPaletteOf(index);
            EXPECT_EQ(PaletteChosen(main), palette);
            const ExpectedPicture fromVectors = VectorExpected(entry.picture, FixturePaletteColours(palette));
            // The edit layer reads the same pixels as the vectors give.
            EXPECT_EQ(read.pixels, fromVectors.indices);
            EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &fromVectors), "");
            // One entry in one form, so the second run of the test does not save the same
            // screenshot again. It is taken after the wait above, when the picture has been looked
            // for on the screen.
            if (index == 26 && CopierHeader())
            {
                EXPECT_TRUE(SaveScreenshot(main, "main-window"));
            }
        }
        // The file is only read.
        EXPECT_EQ(ReadWholeFile(romPath), image);

        driver.Command(main, ID_FILE_CLOSE);
        // The title is waited for before the controls are read, so that they are checked once the
        // ROM has closed.
        ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == "Vorlin - No File Loaded"; }));
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), "");
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, nullptr), "");
        EXPECT_FALSE(PaletteListEnabled(main));
    });
}

// The wording is written out here rather than taken from PictureProblemText, so a change to that
// function's text shows up as a failure.
TEST_P(PictureTest, LinesUnderThePictureSayWhatItIsOrWhyItCannotBeShown)
{
    const Bytes image = FixtureImage(CopierHeader());
    ScratchFile rom(".smc", image);
    struct Case
    {
        int entry;
        const char* line;
    };
    // A null line means there is no literal to compare: the entry is still selected and waited for
    // through SelectAndWait, but its wording is not spelled out here.
    const Case cases[] = {
        {kNoPicture, "No picture: the size value is 0."},
        {kPointerOutsideBanks, "The pointer $123456 is outside the ROM."},
        {kPointerPastEnd, "The pointer $F00000 is outside the ROM."},
        {kWrongLength, nullptr},
        {kDamagedStream, nullptr},
        {kSizeValue7, nullptr},
        {kShownByNoEnemy, nullptr},
        {kFirstEnemyWithoutPalette, nullptr},
    };
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        for (const Case& c : cases)
        {
            SCOPED_TRACE("entry " + std::to_string(c.entry));
            SelectAndWait(driver, main, c.entry, image);
            if (c.line != nullptr)
            {
                EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), c.line);
            }
        }
    });
}

TEST_P(PictureTest, PaletteListRedrawsWithoutWriting)
{
    const Bytes image = FixtureImage(CopierHeader());
    ScratchFile rom(".smc", image);
    const int entry = 26; // 128 x 128
    const int own = GameRomPaletteOf(entry);
    const int picture = GameRomEntries()[entry].picture;
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        SelectAndWait(driver, main, entry, image);
        // 32 items, so the valid numbers run from 0 to 31; the loop below takes both ends, where
        // an index off by one would show.
        EXPECT_EQ(SendDlgItemMessageA(main, IDC_PALETTE_LIST, CB_GETCOUNT, 0, 0), 32);
        for (int number : {0, 31, own, 7})
        {
            SCOPED_TRACE("palette " + std::to_string(number));
            char name[16];
            // The longest name, "Palette 31", takes 10 characters and its terminating null, which
            // fits the 16 bytes.
            snprintf(name, sizeof name, "Palette %d", number);
            driver.SelectListItem(main, IDC_PALETTE_LIST, number);
            EXPECT_TRUE(WaitUntil([&] { return WindowText(GetDlgItem(main, IDC_PALETTE_LIST)) == name; }));
            // The vector stays the same for each number and only its colours change, as choosing a
            // palette must not touch the pixels.
            const ExpectedPicture expected = VectorExpected(picture, FixturePaletteColours(number));
            EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &expected), "");
        }
        // Another entry, and back: each starts in its own palette.
        SelectAndWait(driver, main, 0, image);
        EXPECT_EQ(PaletteChosen(main), GameRomPaletteOf(0));
        SelectAndWait(driver, main, entry, image);
        EXPECT_EQ(PaletteChosen(main), own);
        const ExpectedPicture expected = VectorExpected(picture, FixturePaletteColours(own));
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &expected), "");
    });
    // Compared after the window has run its course, so a write made while closing would be caught
    // too.
    EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
}

// Apply, Undo and Redo, and the converter change what an entry shows; the
// picture and its line follow each.
TEST_P(PictureTest, PictureFollowsApplyUndoRedoAndTheConverter)
{
    const Bytes image = FixtureImage(CopierHeader());
    ScratchFile rom(".smc", image);
    const std::vector<GameRomEntry>& entries = GameRomEntries();
    const int entry = 1;
    const int other = 29; // 128 x 128 noise
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        SelectAndWait(driver, main, entry, image);
        const ExpectedPicture own = FixtureEntryExpected(entry, GameRomPaletteOf(entry));
        // The pixels of entry 29 in the colours of entry 1: Apply moves the entry's pointer, while
        // the palette still belongs to the selected entry.
        const ExpectedPicture pointedTo =
            VectorExpected(entries[other].picture, FixturePaletteColours(GameRomPaletteOf(entry)));
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &own), "");

        const std::string pointer = Hex6(entries[other].pointer);
        EXPECT_MESSAGE_BOX(Apply(driver, main, pointer, "6"), "Vorlin", "$" + pointer + "\n6");
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &pointedTo), "");
        // Worked out from the file as Apply left it, so this also needs the change to have reached
        // the file. After Undo the same line is worked out from the untouched image.
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE),
                  DescribeEntryPicture(ReadEntryPictureIn(rom.Read(), FixtureMap(CopierHeader()), entry)));

        driver.Command(main, ID_EDIT_UNDO);
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &own), "");
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE),
                  DescribeEntryPicture(ReadEntryPictureIn(image, FixtureMap(CopierHeader()), entry)));
        driver.Command(main, ID_EDIT_REDO);
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &pointedTo), "");
        // Back to the original bytes, which the comparison below requires and from which the
        // converter's part has to start.
        driver.Command(main, ID_EDIT_UNDO);
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &own), "");
        EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());

        // Tiles over the entry's stream: its picture breaks, and the line says how.
        ScratchFile bmp(".bmp", MakePicture(8, 8));
        driver.Command(main, ID_OTHER_GFX);
        HWND converter = driver.WaitForWindowTitled("BMP->EB Converter & Insertor");
        ASSERT_NE(converter, nullptr);
        EXPECT_TRUE(driver.TypeText(converter, IDC_BMP_FILE, bmp.path()));
        // Four bytes past the start, so the stream's first four bytes stay and the tiles overwrite
        // what follows them.
        EXPECT_TRUE(driver.TypeText(converter, IDC_INSERT_ADDRESS, Hex6(entries[entry].pointer + 4)));
        driver.Click(converter, IDC_CONVERT_INSERT);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "Sprite successfully converted and inserted!");
        driver.Click(converter, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(converter));
        // Whether the overwritten stream can still be read is not assumed. The edit layer decides
        // it from the file, and the branches below accept either a changed picture or an empty
        // area.
        const EntryPicture broken = ReadEntryPictureIn(rom.Read(), FixtureMap(CopierHeader()), entry);
        EXPECT_TRUE(WaitUntil([&] { return ControlText(main, IDC_PICTURE_LINE) == DescribeEntryPicture(broken); }))
            << ControlText(main, IDC_PICTURE_LINE);
        if (broken.problem == PictureProblem::None)
        {
            // Size and colours are kept from the entry's own picture, since only its stream was
            // written over; the pixels alone are replaced.
            ExpectedPicture changed = own;
            changed.indices = broken.pixels;
            EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &changed), "");
        }
        else
        {
            EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, nullptr), "");
        }
        driver.Command(main, ID_EDIT_UNDO);
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &own), "");
    });
    // Shows that the last Undo took back all the converter's bytes and not merely enough of them
    // for the picture to look right again.
    EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
}

} // namespace
