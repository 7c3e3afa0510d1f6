// The main window's swatches of the palette on screen, driven as a user
// drives them: every swatch's pixels against the palette's colours as the
// fixture writes them, following the palette list and the enemy chosen; the
// line naming the colour under the pointer; a click (or Enter or Space after
// the arrow keys) opening the real Color dialog at the swatch's colour, whose
// Red, Green and Blue fields are typed into, and OK writing that colour as
// the game keeps it: the palette's 32 bytes and the whole file compared, the
// picture redrawn in it, Undo and Redo; Cancel and a colour that comes to the
// one there writing nothing.
#include <gtest/gtest.h>

#include <cstdio>

#include "edit/colour_change.h"
#include "picture_check.h"
#include "res/resource.h"
#include "rom/enemy_table.h"
#include "rom_forms.h"
#include "support/game_rom.h"
#include "support/plain_checksum.h"
#include "texts/palette_texts.h"
#include "texts/words.h"
#include "ui/swatch_strip.h"
#include "window_test.h"

namespace {

const char kColorDialog[] = "Color";
// The Color dialog's Red, Green and Blue fields, as the running dialog
// numbers them (the system's kRedField, kGreenField and kBlueField).
constexpr int kRedField = 706;
constexpr int kGreenField = 707;
constexpr int kBlueField = 708;
const char kHint[] = "Click a colour to change it.";
// The fixture's palettes start here, behind the copier header.
constexpr size_t kPalettes = 0xE6714;

// The centre of swatch `index`, in the strip's client pixels.
POINT SwatchCentre(HWND main, int index)
{
    RECT client;
    GetClientRect(GetDlgItem(main, IDC_PALETTE_COLOURS), &client);
    const RECT cell = SwatchCell(client.right, client.bottom, index);
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

// A click on swatch `index`, as the mouse gives it.
void ClickSwatch(HWND main, int index)
{
    HWND strip = GetDlgItem(main, IDC_PALETTE_COLOURS);
    const POINT at = SwatchCentre(main, index);
    PostMessageA(strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageA(strip, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

// The Color dialog's Red, Green and Blue fields, "156, 231, 231".
std::string Fields(HWND dialog)
{
    return ControlText(dialog, kRedField) + ", " + ControlText(dialog, kGreenField) + ", " +
           ControlText(dialog, kBlueField);
}

// "156, 231, 231" of 0xRRGGBB.
std::string FieldsOf(uint32_t rgb)
{
    return std::to_string(rgb >> 16) + ", " + std::to_string(rgb >> 8 & 0xFF) + ", " + std::to_string(rgb & 0xFF);
}

// The colour typed into the Color dialog's fields, as a user types it.
bool TypeColour(const WindowDriver& driver, HWND dialog, int red, int green, int blue)
{
    return driver.TypeText(dialog, kRedField, std::to_string(red)) &&
           driver.TypeText(dialog, kGreenField, std::to_string(green)) &&
           driver.TypeText(dialog, kBlueField, std::to_string(blue));
}

// The colour of index `index` of the fixture's palette `palette` as the line names it.
std::string LineOf(int palette, int index)
{
    return SwatchText(index, GameRomColour(palette, index));
}

// `file` (of the form `copierHeader` gives) with colour `index` of palette
// `palette` the word `word`, and the internal checksum's pair as the plain
// sum says, which the window writes with it.
Bytes WithColour(Bytes file, bool copierHeader, int palette, int index, uint16_t word)
{
    const size_t at = kPalettes - (copierHeader ? 0 : 0x200) + 32 * static_cast<size_t>(palette) + 2 * index;
    file[at] = static_cast<uint8_t>(word & 0xFF);
    file[at + 1] = static_cast<uint8_t>(word >> 8);
    return WithPlainPair(file, copierHeader ? kCopierHeaderSize : 0);
}

Bytes PaletteBytes(const Bytes& file, bool copierHeader, int palette)
{
    const auto start = file.begin() + static_cast<long>(kPalettes - (copierHeader ? 0 : 0x200) + 32 * palette);
    return Bytes(start, start + 32);
}

using PaletteColoursTest = RomFormWindowTest;

INSTANTIATE_TEST_SUITE_P(RomForms, PaletteColoursTest, testing::Bool(), RomFormName);

TEST_P(PaletteColoursTest, SwatchesShowThePaletteOnScreenInItsExactColours)
{
    const Bytes image = FixtureImage(CopierHeader());
    ScratchFile rom(".smc", image);
    const std::vector<EnemyEntry> enemies = EnemyTableIn(image, FixtureMap(CopierHeader()));
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        // No ROM: grayed, no colours, no line.
        EXPECT_FALSE(IsEnabled(main, IDC_PALETTE_COLOURS));
        EXPECT_EQ(WaitForSwatches(main, IDC_PALETTE_COLOURS, nullptr), "");
        EXPECT_EQ(ControlText(main, IDC_COLOUR_LINE), "");

        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        EXPECT_TRUE(IsEnabled(main, IDC_PALETTE_COLOURS));
        EXPECT_EQ(ControlText(main, IDC_COLOUR_LINE), kHint);
        // The entry's own palette, then others chosen in the list.
        SelectAndWaitForLine(driver, main, CopierHeader(), 26, image);
        for (int palette : {GameRomPaletteOf(26), 0, 31, 7})
        {
            SCOPED_TRACE("palette " + std::to_string(palette));
            if (palette != GameRomPaletteOf(26))
                driver.SelectListItem(main, IDC_PALETTE_LIST, palette);
            const AreaColours colours = FixturePaletteColours(palette);
            EXPECT_EQ(WaitForSwatches(main, IDC_PALETTE_COLOURS, &colours), "");
        }
        // An enemy chosen, one that shows no picture among them: its palette.
        for (int enemy : {kStarman + 1, kSpitefulCrowAgain})
        {
            SCOPED_TRACE("enemy " + std::to_string(enemy));
            const int palette = enemies[static_cast<size_t>(enemy)].palette;
            ASSERT_LT(palette, 32);
            const std::string text = EnemyText(enemy, GameRomEnemyName(enemy));
            HWND list = GetDlgItem(main, IDC_ENEMY_LIST);
            const LRESULT item =
                SendMessageA(list, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(text.c_str()));
            ASSERT_NE(item, CB_ERR) << text;
            driver.SelectListItem(main, IDC_ENEMY_LIST, static_cast<int>(item));
            const AreaColours colours = FixturePaletteColours(palette);
            EXPECT_EQ(WaitForSwatches(main, IDC_PALETTE_COLOURS, &colours), "");
            EXPECT_EQ(SendDlgItemMessageA(main, IDC_PALETTE_LIST, CB_GETCURSEL, 0, 0), palette);
        }

        // The pointer over a swatch names its colour; off the strip, the hint again.
        SelectAndWaitForLine(driver, main, CopierHeader(), 26, image);
        const int palette = GameRomPaletteOf(26);
        for (int index : {7, 0, 15})
        {
            POINT at = SwatchCentre(main, index);
            ClientToScreen(GetDlgItem(main, IDC_PALETTE_COLOURS), &at);
            SetCursorPos(at.x, at.y);
            EXPECT_TRUE(WaitUntil([&] { return ControlText(main, IDC_COLOUR_LINE) == LineOf(palette, index); }))
                << ControlText(main, IDC_COLOUR_LINE);
        }
        POINT away = {0, 0};
        ClientToScreen(GetDlgItem(main, IDC_PICTURE), &away);
        SetCursorPos(away.x + 5, away.y + 5);
        EXPECT_TRUE(WaitUntil([&] { return ControlText(main, IDC_COLOUR_LINE) == kHint; }))
            << ControlText(main, IDC_COLOUR_LINE);
        EXPECT_TRUE(SaveScreenshot(main, "main-window-swatches"));

        driver.Command(main, ID_FILE_CLOSE);
        ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == "Vorlin - No File Loaded"; }));
        EXPECT_FALSE(IsEnabled(main, IDC_PALETTE_COLOURS));
        EXPECT_EQ(WaitForSwatches(main, IDC_PALETTE_COLOURS, nullptr), "");
        EXPECT_EQ(ControlText(main, IDC_COLOUR_LINE), "");
    });
    EXPECT_EQ(rom.Read(), image) << "showing the swatches wrote to the ROM";
}

// A ROM that ends inside the first palette: no palette to show or change.
TEST_P(PaletteColoursTest, GrayedWhenThePalettesLiePastTheEndOfTheFile)
{
    Bytes image = FixtureImage(CopierHeader());
    image.resize(kPalettes - (CopierHeader() ? 0 : 0x200) + 10);
    ScratchFile rom(".smc", image);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        for (int entry : {0, 26})
        {
            SCOPED_TRACE("entry " + std::to_string(entry));
            driver.SelectListItem(main, IDC_SPRITE_LIST, entry);
            ASSERT_TRUE(WaitUntil(
                [&] { return ControlText(main, IDC_PTR_LOCATION) == TableOffsetText(CopierHeader(), entry); }));
            EXPECT_FALSE(IsEnabled(main, IDC_PALETTE_COLOURS));
            EXPECT_EQ(WaitForSwatches(main, IDC_PALETTE_COLOURS, nullptr), "");
            EXPECT_EQ(ControlText(main, IDC_COLOUR_LINE), "");
            // A click on a grayed strip opens nothing.
            ClickSwatch(main, 3);
            ASSERT_TRUE(Settle(main));
            EXPECT_EQ(driver.FindWindowTitled(kColorDialog), nullptr);
        }
    });
    EXPECT_EQ(rom.Read(), image);
}

// Three clicks: the swatch, the colour, OK. The colour is written as the game
// keeps it (5 bits a channel), the picture shows it, and Undo and Redo take
// it back and make it again.
TEST_P(PaletteColoursTest, AClickTheColorDialogAndOkChangeOneColourOfThePalette)
{
    const bool header = CopierHeader();
    const Bytes image = FixtureImage(header);
    ScratchFile rom(".smc", image);
    const int entry = 26;
    const int palette = GameRomPaletteOf(entry);
    const int picture = GameRomEntries()[entry].picture;
    // #FFAFC7 comes to $62BF: #FFADC6 as the game shows it.
    const Bytes changed = WithColour(image, header, palette, 5, 0x62BF);
    AreaColours after = FixturePaletteColours(palette);
    after[5] = 0xFFADC6;
    const AreaColours before = FixturePaletteColours(palette);
    ASSERT_NE(before[5], after[5]);
    const ExpectedPicture pictureBefore = VectorExpected(picture, before);
    const ExpectedPicture pictureAfter = VectorExpected(picture, after);
    ASSERT_NE(std::count(pictureAfter.indices.begin(), pictureAfter.indices.end(), 5), 0)
        << "the picture shows no pixel of colour 5";
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        SelectAndWaitForLine(driver, main, header, entry, image);
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &pictureBefore), "");

        ClickSwatch(main, 5);
        HWND dialog = driver.WaitForWindowTitled(kColorDialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), main);
        // It starts at the swatch's colour.
        EXPECT_EQ(Fields(dialog), FieldsOf(before[5]));
        ASSERT_TRUE(TypeColour(driver, dialog, 0xFF, 0xAF, 0xC7));
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == changed; })) << DescribeDifferences(changed, rom.Read());
        EXPECT_EQ(PaletteBytes(rom.Read(), header, palette), PaletteBytes(changed, header, palette));
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &pictureAfter), "");
        EXPECT_EQ(WaitForSwatches(main, IDC_PALETTE_COLOURS, &after), "");
        EXPECT_EQ(MenuItemText(main, ID_EDIT_UNDO),
                  "&Undo change colour 5 of palette " + std::to_string(palette) + "\tCtrl+Z");
        EXPECT_TRUE(SaveScreenshot(main, "main-window-colour-changed"));

        // Undo and Redo, with another palette on screen: the palette changed
        // shows again.
        driver.SelectListItem(main, IDC_PALETTE_LIST, 0);
        const AreaColours zero = FixturePaletteColours(0);
        EXPECT_EQ(WaitForSwatches(main, IDC_PALETTE_COLOURS, &zero), "");
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == image; })) << DescribeDifferences(image, rom.Read());
        EXPECT_EQ(WaitForSwatches(main, IDC_PALETTE_COLOURS, &before), "");
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &pictureBefore), "");
        EXPECT_EQ(SendDlgItemMessageA(main, IDC_PALETTE_LIST, CB_GETCURSEL, 0, 0), palette);
        EXPECT_EQ(MenuItemText(main, ID_EDIT_REDO),
                  "&Redo change colour 5 of palette " + std::to_string(palette) + "\tCtrl+Y");
        driver.Command(main, ID_EDIT_REDO);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == changed; })) << DescribeDifferences(changed, rom.Read());
        EXPECT_EQ(WaitForSwatches(main, IDC_PALETTE_COLOURS, &after), "");
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &pictureAfter), "");
    });
    EXPECT_EQ(rom.Read(), changed) << DescribeDifferences(changed, rom.Read());
}

TEST_P(PaletteColoursTest, CancelAndAColourThatComesToTheOneThereWriteNothing)
{
    const Bytes image = FixtureImage(CopierHeader());
    ScratchFile rom(".smc", image);
    const int palette = GameRomPaletteOf(26);
    const uint32_t shown = FixturePaletteColours(palette)[3];
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        SelectAndWaitForLine(driver, main, CopierHeader(), 26, image);

        ClickSwatch(main, 3);
        HWND dialog = driver.WaitForWindowTitled(kColorDialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(TypeColour(driver, dialog, 0, 0, 0));
        driver.Click(dialog, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(rom.Read(), image) << "Cancel wrote";
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_UNDO));

        // The low three bits of each channel, which the game does not keep.
        ClickSwatch(main, 3);
        dialog = driver.WaitForWindowTitled(kColorDialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Fields(dialog), FieldsOf(shown));
        ASSERT_TRUE(TypeColour(driver, dialog, static_cast<int>(shown >> 16 | 7), static_cast<int>(shown >> 8 & 0xF8),
                               static_cast<int>((shown & 0xF8) | 5)));
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
        EXPECT_EQ(rom.Read(), image) << "the same colour wrote";
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_UNDO));
        const AreaColours colours = FixturePaletteColours(palette);
        EXPECT_EQ(WaitForSwatches(main, IDC_PALETTE_COLOURS, &colours), "");
    });
    EXPECT_EQ(rom.Read(), image);
}

// Tab to the strip, the arrow keys to a swatch, Enter or Space: the line
// follows the keys, the chosen swatch is marked, and Enter does not end the
// main window.
TEST_P(PaletteColoursTest, TheKeysChooseASwatchAndOpenTheColorDialog)
{
    const bool header = CopierHeader();
    const Bytes image = FixtureImage(header);
    ScratchFile rom(".smc", image);
    const int palette = GameRomPaletteOf(26);
    const Bytes changed = WithColour(image, header, palette, 14, 0x7C00);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        SelectAndWaitForLine(driver, main, header, 26, image);
        driver.Focus(main, IDC_PALETTE_COLOURS);
        EXPECT_TRUE(WaitUntil([&] { return ControlText(main, IDC_COLOUR_LINE) == LineOf(palette, 0); }))
            << ControlText(main, IDC_COLOUR_LINE);
        const struct
        {
            WORD key;
            int chosen;
        } steps[] = {{VK_RIGHT, 1},  {VK_RIGHT, 2}, {VK_RIGHT, 3}, {VK_LEFT, 2}, {VK_END, 15},
                     {VK_RIGHT, 15}, {VK_HOME, 0},  {VK_LEFT, 0},  {VK_END, 15}, {VK_LEFT, 14}};
        for (const auto& step : steps)
        {
            SCOPED_TRACE("to swatch " + std::to_string(step.chosen));
            ASSERT_TRUE(driver.PressKey(step.key));
            EXPECT_TRUE(WaitUntil([&] { return ControlText(main, IDC_COLOUR_LINE) == LineOf(palette, step.chosen); }))
                << ControlText(main, IDC_COLOUR_LINE);
        }
        // The chosen swatch's ring is the highlight while the strip has the focus.
        const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
        const uint32_t ring =
            uint32_t{GetRValue(highlight)} << 16 | uint32_t{GetGValue(highlight)} << 8 | GetBValue(highlight);
        CapturedPixels strip;
        EXPECT_TRUE(WaitUntil([&] {
            strip = CaptureClient(GetDlgItem(main, IDC_PALETTE_COLOURS));
            const int cell = strip.width / 16;
            return strip.At(14 * cell, strip.height / 2) == ring && strip.At(14 * cell + 1, 1) == ring;
        }));
        for (int index : {0, 13, 15})
            EXPECT_NE(strip.At(index * (strip.width / 16), strip.height / 2), ring) << index;

        // Enter: the dialog at colour 14, which Cancel leaves.
        ASSERT_TRUE(driver.PressKey(VK_RETURN));
        HWND dialog = driver.WaitForWindowTitled(kColorDialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Fields(dialog), FieldsOf(FixturePaletteColours(palette)[14]));
        driver.Click(dialog, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(WindowText(main), LoadedTitle(rom.path())) << "Enter ended the main window";

        // Space: again, and OK writes colour 14.
        driver.Focus(main, IDC_PALETTE_COLOURS);
        ASSERT_TRUE(Settle(main));
        ASSERT_TRUE(driver.PressKey(VK_SPACE));
        dialog = driver.WaitForWindowTitled(kColorDialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(TypeColour(driver, dialog, 0, 0, 0xFF));
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == changed; })) << DescribeDifferences(changed, rom.Read());
        // The menu is named once the handler that wrote has ended.
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(MenuItemText(main, ID_EDIT_UNDO),
                  "&Undo change colour 14 of palette " + std::to_string(palette) + "\tCtrl+Z");
    });
    EXPECT_EQ(rom.Read(), changed) << DescribeDifferences(changed, rom.Read());
}

} // namespace
