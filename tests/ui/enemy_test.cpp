// The main window's enemies, driven as a user drives them: the enemy list
// with every enemy by name in its order, choosing an enemy selecting its
// picture's entry and its palette and showing them, Give to enemy writing the
// two fields (the whole file compared with the edit layer's give) and Undo
// and Redo taking it back and making it again, the line under the picture
// naming the enemies, and the import dialog writing the palette on screen.
// Last, the walk of a user who knows only an enemy's name.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "edit/edit_fixture.h"
#include "edit/entry_picture.h"
#include "edit/give_to_enemy.h"
#include "edit/picture_import.h"
#include "edit/rom_expansion.h"
#include "picture_check.h"
#include "res/resource.h"
#include "rom/enemy_table.h"
#include "rom/rom_open.h"
#include "rom_forms.h"
#include "screenshot.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "support/plain_checksum.h"
#include "texts/edit_names.h"
#include "texts/enemy_texts.h"
#include "texts/picture_texts.h"
#include "window_test.h"

namespace {

// `edit` made through the edit layer on a copy of `image`, opened as the
// window opens it: the file after it. Run while no window has the ROM open.
Bytes ThroughEditLayer(const Bytes& image, const std::function<void(FILE*, const RomMap&)>& edit)
{
    ScratchFile copy(".smc", image);
    RomOpenResult opened = OpenRom(copy.c_str());
    EXPECT_TRUE(opened.rom);
    if (!opened.rom)
        return {};
    edit(opened.rom->Stream(), opened.rom->map);
    opened.rom.reset();
    return copy.Read();
}

Bytes Given(const Bytes& image, int enemy, int entry, int palette)
{
    return ThroughEditLayer(image, [&](FILE* stream, const RomMap& map) {
        EnemyGiveRequest request;
        request.enemy = enemy;
        request.entry = entry;
        request.palette = palette;
        EXPECT_EQ(GiveToEnemy(stream, map, request, nullptr, SumOf(stream, map)).outcome, EnemyGiveOutcome::Done);
    });
}

int Selected(HWND main, int id)
{
    return static_cast<int>(SendDlgItemMessageA(main, id, CB_GETCURSEL, 0, 0));
}

int SelectedEntryOf(HWND main)
{
    return static_cast<int>(SendDlgItemMessageA(main, IDC_SPRITE_LIST, CB_GETCURSEL, 0, 0));
}

// The enemy the enemy list has chosen, by its item's number; -1 for none.
int ChosenEnemy(HWND main)
{
    const LRESULT item = SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_GETCURSEL, 0, 0);
    return item == CB_ERR ? -1 : static_cast<int>(SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_GETITEMDATA, item, 0));
}

// Chooses the item reading `text` in the enemy list, as a user does.
bool ChooseEnemy(const WindowDriver& driver, HWND main, const std::string& text)
{
    const LRESULT item = SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_FINDSTRINGEXACT, WPARAM(-1),
                                             reinterpret_cast<LPARAM>(text.c_str()));
    EXPECT_NE(item, CB_ERR) << "no enemy listed as " << text;
    if (item == CB_ERR)
        return false;
    driver.SelectListItem(main, IDC_ENEMY_LIST, static_cast<int>(item));
    return Settle(main);
}

// The line the edit layer gives entry `entry` of `file` shown in `palette`
// (-1: its own).
std::string LineOf(const Bytes& file, bool copierHeader, int entry, int palette = -1)
{
    const EntryPicture picture = ReadEntryPictureIn(file, FixtureMap(copierHeader), entry);
    return DescribeShownPicture(picture, palette >= 0 ? palette : picture.palette);
}

// Entry `entry` and palette `palette` are selected, and `expected` is shown.
void ExpectShown(HWND main, int entry, int palette, const ExpectedPicture& expected)
{
    EXPECT_EQ(Selected(main, IDC_SPRITE_LIST), entry);
    EXPECT_EQ(Selected(main, IDC_PALETTE_LIST), palette);
    EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &expected), "");
}

// The 64 x 64 picture the tests import, in the fixture's palette `palette`.
ExpectedPicture NewPicture(int palette)
{
    return MixedPictureExpected(64, 64, FixturePaletteColours(palette));
}

using EnemyListTest = RomFormWindowTest;

INSTANTIATE_TEST_SUITE_P(RomForms, EnemyListTest, testing::Bool(), RomFormName);

TEST_P(EnemyListTest, ListsEveryEnemyByNameAndChoosingOneShowsItsPictureInItsPalette)
{
    const Bytes image = FixtureImage(CopierHeader());
    ScratchFile rom(".smc", image);
    const std::vector<EnemyListItem> items = EnemyListItems(EnemyTableIn(image, FixtureMap(CopierHeader())));
    ASSERT_EQ(items.size(), size_t{kEnemyCount});
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        EXPECT_EQ(SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_GETCOUNT, 0, 0), 0);
        EXPECT_FALSE(IsEnabled(main, IDC_GIVE_TO_ENEMY));
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));

        // Every enemy, sorted by name then number; none chosen.
        ASSERT_EQ(SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_GETCOUNT, 0, 0), kEnemyCount);
        for (int i = 0; i < kEnemyCount; ++i)
        {
            char text[64] = {};
            SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            EXPECT_EQ(text, items[static_cast<size_t>(i)].text) << i;
            EXPECT_EQ(SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_GETITEMDATA, i, 0),
                      items[static_cast<size_t>(i)].number);
        }
        EXPECT_EQ(ChosenEnemy(main), -1);
        EXPECT_FALSE(IsEnabled(main, IDC_GIVE_TO_ENEMY));

        // Starman: its entry and palette, which it has already.
        ASSERT_TRUE(ChooseEnemy(driver, main, "Starman (26)"));
        EXPECT_TRUE(
            WaitUntil([&] { return ControlText(main, IDC_PTR_LOCATION) == TableOffsetText(CopierHeader(), 26); }));
        ExpectShown(main, 26, 5, FixtureEntryExpected(26, 5));
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), LineOf(image, CopierHeader(), 26));
        EXPECT_NE(ControlText(main, IDC_PICTURE_LINE).find(", shown by Starman (26)"), std::string::npos);
        EXPECT_FALSE(IsEnabled(main, IDC_GIVE_TO_ENEMY));
        if (CopierHeader())
        {
            EXPECT_TRUE(SaveScreenshot(main, "main-window-enemy"));
        }

        // Enemy 110 shows entry 0 in palette 11, entry 0 showing first in enemy 0's palette 3.
        ASSERT_TRUE(ChooseEnemy(driver, main, "Odd Sprout (110)"));
        EXPECT_TRUE(WaitUntil([&] { return Selected(main, IDC_SPRITE_LIST) == 0; }));
        ExpectShown(main, 0, 11, FixtureEntryExpected(0, 11));
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), LineOf(image, CopierHeader(), 0, 11));
        EXPECT_EQ(ChosenEnemy(main), 110);

        // An enemy with no picture selects no entry, and the line says so.
        ASSERT_TRUE(ChooseEnemy(driver, main, "Spiteful Crow (140)"));
        EXPECT_TRUE(WaitUntil([&] { return Selected(main, IDC_SPRITE_LIST) == -1; }));
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), "Spiteful Crow (140) shows no picture.");
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, nullptr), "");
        for (int field : {IDC_PTR_LOCATION, IDC_SNES_POINTER, IDC_SIZE})
            EXPECT_EQ(ControlText(main, field), "") << field;
        EXPECT_FALSE(IsEnabled(main, IDC_GIVE_TO_ENEMY));
        EXPECT_TRUE(MenuItemGrayed(main, ID_OTHER_EXPORT));

        // An enemy whose name is empty is listed as "Enemy N".
        ASSERT_TRUE(ChooseEnemy(driver, main, "Enemy 130"));
        EXPECT_TRUE(WaitUntil([&] { return Selected(main, IDC_SPRITE_LIST) == kFirstEnemyWithoutPalette; }));
        ExpectShown(main, kFirstEnemyWithoutPalette, 9, FixtureEntryExpected(kFirstEnemyWithoutPalette, 9));

        driver.Command(main, ID_FILE_CLOSE);
        ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == "Vorlin - No File Loaded"; }));
        EXPECT_EQ(SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_GETCOUNT, 0, 0), 0);
        EXPECT_FALSE(IsEnabled(main, IDC_GIVE_TO_ENEMY));
    });
    EXPECT_EQ(rom.Read(), image) << "choosing enemies wrote to the ROM";
}

TEST_P(EnemyListTest, GiveWritesTheEntryAndThePaletteSelectedAndUndoTakesItBack)
{
    const Bytes image = FixtureImage(CopierHeader());
    ScratchFile rom(".smc", image);
    const Bytes given = Given(image, kStarman, 12, 20);
    const Bytes twice = Given(given, kStarman + 1, 12, 21);
    const Bytes thrice = Given(twice, kStarman + 2, 12, 22);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        // An entry selected without an enemy chosen: nothing to give to.
        SelectAndWaitForLine(driver, main, CopierHeader(), 12, image);
        EXPECT_FALSE(IsEnabled(main, IDC_GIVE_TO_ENEMY));

        ASSERT_TRUE(ChooseEnemy(driver, main, "Starman (26)"));
        EXPECT_TRUE(WaitUntil([&] { return Selected(main, IDC_SPRITE_LIST) == 26; }));
        EXPECT_FALSE(IsEnabled(main, IDC_GIVE_TO_ENEMY));
        // Another entry: it starts in its own palette, and Starman has neither.
        SelectAndWaitForLine(driver, main, CopierHeader(), 12, image);
        EXPECT_EQ(Selected(main, IDC_PALETTE_LIST), (5 * 12 + 3) % 32);
        EXPECT_TRUE(IsEnabled(main, IDC_GIVE_TO_ENEMY));
        // Its own entry in another palette is something to give too.
        SelectAndWaitForLine(driver, main, CopierHeader(), 26, image);
        driver.SelectListItem(main, IDC_PALETTE_LIST, 20);
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(main, IDC_GIVE_TO_ENEMY); }));
        driver.SelectListItem(main, IDC_PALETTE_LIST, 5);
        EXPECT_TRUE(WaitUntil([&] { return !IsEnabled(main, IDC_GIVE_TO_ENEMY); }));

        SelectAndWaitForLine(driver, main, CopierHeader(), 12, image);
        driver.SelectListItem(main, IDC_PALETTE_LIST, 20);
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(main, IDC_GIVE_TO_ENEMY); }));
        driver.Click(main, IDC_GIVE_TO_ENEMY);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == given; })) << DescribeDifferences(given, rom.Read());
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(ChosenEnemy(main), kStarman);
        ExpectShown(main, 12, 20, FixtureEntryExpected(12, 20));
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), LineOf(given, CopierHeader(), 12, 20));
        EXPECT_NE(
            ControlText(main, IDC_PICTURE_LINE).find(", shown by Moody Moth (12), Starman (26) and Kooky Gnat (122)"),
            std::string::npos)
            << ControlText(main, IDC_PICTURE_LINE);
        EXPECT_FALSE(IsEnabled(main, IDC_GIVE_TO_ENEMY)) << "Starman has them now";
        EXPECT_EQ(MenuItemText(main, ID_EDIT_UNDO), "&Undo give Starman (26) Enemy pic 12 and palette 20\tCtrl+Z");

        // Undo shows Starman as it is again; Redo gives again.
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == image; })) << DescribeDifferences(image, rom.Read());
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(ChosenEnemy(main), kStarman);
        ExpectShown(main, 26, 5, FixtureEntryExpected(26, 5));
        EXPECT_EQ(MenuItemText(main, ID_EDIT_REDO), "&Redo give Starman (26) Enemy pic 12 and palette 20\tCtrl+Y");
        driver.Command(main, ID_EDIT_REDO);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == given; })) << DescribeDifferences(given, rom.Read());
        ASSERT_TRUE(Settle(main));
        ExpectShown(main, 12, 20, FixtureEntryExpected(12, 20));

        // Two more enemies given the entry: the line names three, then counts.
        for (const auto& [name, palette] :
             {std::pair<const char*, int>{"Starman Super (27)", 21}, {"Starman DX (28)", 22}})
        {
            ASSERT_TRUE(ChooseEnemy(driver, main, name));
            SelectAndWaitForLine(driver, main, CopierHeader(), 12, rom.Read());
            driver.SelectListItem(main, IDC_PALETTE_LIST, palette);
            EXPECT_TRUE(WaitUntil([&] { return IsEnabled(main, IDC_GIVE_TO_ENEMY); })) << name;
            driver.Click(main, IDC_GIVE_TO_ENEMY);
            ASSERT_TRUE(WaitUntil([&] { return !IsEnabled(main, IDC_GIVE_TO_ENEMY); })) << name;
        }
        EXPECT_EQ(rom.Read(), thrice) << DescribeDifferences(thrice, rom.Read());
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), LineOf(thrice, CopierHeader(), 12, 22));
        const std::string line = ControlText(main, IDC_PICTURE_LINE);
        EXPECT_EQ(line.substr(line.find(", shown by")),
                  ", shown by Moody Moth (12), Starman (26), Starman Super (27) and 2 more");
        ExpectShown(main, 12, 22, FixtureEntryExpected(12, 22));
    });
    EXPECT_EQ(rom.Read(), thrice) << DescribeDifferences(thrice, rom.Read());
}

// What the edit layer's import of the picture at `path` into entry 0, its
// colours written to `palette`, makes of `image`.
Bytes ImportedIntoEntry0(const Bytes& image, const std::string& path, int palette)
{
    return ThroughEditLayer(image, [&](FILE* stream, const RomMap& map) {
        ImportRequest request;
        request.entry = 0;
        ReadPictureFile(path, request.picture);
        request.palette = palette;
        EXPECT_EQ(ImportPicture(stream, map, request, nullptr, nullptr, SumOf(stream, map)).outcome,
                  ImportOutcome::Done);
    });
}

// Opens the ROM, chooses Odd Sprout (110), which shows entry 0 in palette 11
// where Angry Moth (0), the first enemy that shows it, has 3, and opens the
// import dialog; null when it did not come.
HWND ImportDialogForOddSprout(const WindowDriver& driver, HWND main, const std::string& rom)
{
    EXPECT_TRUE(OpenRomThroughMenu(driver, main, rom));
    if (!ChooseEnemy(driver, main, "Odd Sprout (110)"))
        return nullptr;
    // The chosen enemy's palette, not that of the first enemy that shows the picture.
    EXPECT_TRUE(WaitUntil([&] { return Selected(main, IDC_PALETTE_LIST) == 11; }));
    driver.Command(main, ID_OTHER_IMPORT);
    return driver.WaitForWindowTitled("Import picture into Enemy pic 0");
}

TEST_P(EnemyListTest, TheImportDialogNamesAndWritesThePaletteOnScreen)
{
    const Bytes image = FixtureImage(CopierHeader());
    ScratchFile rom(".smc", image);
    ScratchFile picture(".bmp", MakePicture(32, 32));
    const Bytes imported = ImportedIntoEntry0(image, picture.path(), 7);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        HWND dialog = ImportDialogForOddSprout(driver, main, rom.path());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ControlText(dialog, IDC_WRITE_PALETTE), "&Write the picture's colours to palette 11");
        driver.Click(dialog, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));

        // Another palette chosen in the list: that one is named and written.
        driver.SelectListItem(main, IDC_PALETTE_LIST, 7);
        ASSERT_TRUE(Settle(main));
        driver.Command(main, ID_OTHER_IMPORT);
        dialog = driver.WaitForWindowTitled("Import picture into Enemy pic 0");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ControlText(dialog, IDC_WRITE_PALETTE), "&Write the picture's colours to palette 7");
        EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_WRITE_PALETTE, BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_TRUE(driver.TypeText(dialog, IDC_IMPORT_PATH, picture.path()));
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(rom.Read(), imported) << DescribeDifferences(imported, rom.Read());
        EXPECT_EQ(MenuItemText(main, ID_EDIT_UNDO), "&Undo " + ImportName(0, 7) + "\tCtrl+Z");
    });
}

// An import that writes the chosen enemy's palette shows the picture in that
// palette, not in the first enemy's, and so do its Undo and Redo; an edit
// that writes no palette leaves the one on screen, and the line names it.
TEST_P(EnemyListTest, AnImportUndoAndRedoShowThePaletteTheImportWrote)
{
    const Bytes image = FixtureImage(CopierHeader());
    ScratchFile rom(".smc", image);
    ScratchFile picture(".bmp", MakePicture(32, 32));
    const Bytes imported = ImportedIntoEntry0(image, picture.path(), 11);
    Palette written{};
    ASSERT_TRUE(PaletteColoursIn(imported, FixtureMap(CopierHeader()), 11, written));
    AreaColours writtenColours{};
    for (size_t i = 0; i < writtenColours.size(); ++i)
        writtenColours[i] = uint32_t{written[i].red} << 16 | uint32_t{written[i].green} << 8 | written[i].blue;
    const ExpectedPicture importedShown = MixedPictureExpected(32, 32, writtenColours);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        HWND dialog = ImportDialogForOddSprout(driver, main, rom.path());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(Checked(dialog, IDC_WRITE_PALETTE));
        EXPECT_TRUE(driver.TypeText(dialog, IDC_IMPORT_PATH, picture.path()));
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        ASSERT_TRUE(Settle(main));
        ASSERT_EQ(rom.Read(), imported) << DescribeDifferences(imported, rom.Read());

        const auto expectPalette11 = [&](const Bytes& file, const ExpectedPicture& shown) {
            ExpectShown(main, 0, 11, shown);
            EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), LineOf(file, CopierHeader(), 0, 11));
            EXPECT_FALSE(IsEnabled(main, IDC_GIVE_TO_ENEMY)) << "Odd Sprout has the entry and the palette";
        };
        expectPalette11(imported, importedShown);
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == image; })) << DescribeDifferences(image, rom.Read());
        ASSERT_TRUE(Settle(main));
        expectPalette11(image, FixtureEntryExpected(0, 11));
        driver.Command(main, ID_EDIT_REDO);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == imported; })) << DescribeDifferences(imported, rom.Read());
        ASSERT_TRUE(Settle(main));
        expectPalette11(imported, importedShown);

        // Apply writes no palette: the one chosen stays, and the line says
        // which the game shows the picture in.
        driver.SelectListItem(main, IDC_PALETTE_LIST, 7);
        ASSERT_TRUE(Settle(main));
        const std::string pointer = ControlText(main, IDC_SNES_POINTER);
        const std::string size = ControlText(main, IDC_SIZE);
        EXPECT_MESSAGE_BOX(Apply(driver, main, pointer, size), "Vorlin", "$" + pointer + "\n" + size);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(Selected(main, IDC_PALETTE_LIST), 7);
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(Selected(main, IDC_PALETTE_LIST), 7);
        const std::string line = ControlText(main, IDC_PICTURE_LINE);
        EXPECT_EQ(line, LineOf(imported, CopierHeader(), 0, 7));
        EXPECT_NE(line.find(", palette 7 (the game shows it in 3 and 11), shown by"), std::string::npos) << line;
    });
}

using EnemyByNameTest = WindowTest;

// A user who knows only the enemy's name finds it, sees its picture in its
// colours, imports a new picture and gives it to that enemy and to a second
// one in another palette, and undoes each step.
// The Find field keeps in the list the enemies whose text holds what is
// typed, any case; the chosen one stays chosen while it is listed, and
// hidden it is no longer chosen and Give grays; Down or Enter in the field
// opens the list.
TEST_F(EnemyByNameTest, TheFindFieldKeepsTheEnemiesWhoseTextHoldsWhatIsTyped)
{
    ScratchFile rom(".smc", GameRomImage());
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        const LRESULT all = SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_GETCOUNT, 0, 0);
        EXPECT_EQ(all, kEnemyCount);
        const auto listed = [&] {
            std::vector<std::string> texts;
            const LRESULT count = SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_GETCOUNT, 0, 0);
            for (LRESULT item = 0; item < count; ++item)
            {
                char text[128] = {};
                SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_GETLBTEXT, static_cast<WPARAM>(item),
                                    reinterpret_cast<LPARAM>(text));
                texts.push_back(text);
            }
            return texts;
        };

        ASSERT_TRUE(ChooseEnemy(driver, main, "Starman (26)"));
        ASSERT_TRUE(SelectEntry(driver, main, 12));
        EXPECT_TRUE(IsEnabled(main, IDC_GIVE_TO_ENEMY));
        ASSERT_TRUE(driver.TypeText(main, IDC_ENEMY_FIND, "STARMAN"));
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(listed(), (std::vector<std::string>{"Starman (26)", "Starman DX (28)", "Starman Super (27)"}));
        EXPECT_EQ(ChosenEnemy(main), kStarman);
        EXPECT_TRUE(IsEnabled(main, IDC_GIVE_TO_ENEMY));

        // Not the first letter only: "Robo" keeps the robots, not "Ba (15)".
        ASSERT_TRUE(driver.TypeText(main, IDC_ENEMY_FIND, "robo"));
        ASSERT_TRUE(Settle(main));
        const std::vector<std::string> robots = listed();
        ASSERT_FALSE(robots.empty());
        for (const std::string& text : robots)
            EXPECT_NE(text.find("Robo"), std::string::npos) << text;
        EXPECT_EQ(ChosenEnemy(main), -1);
        EXPECT_FALSE(IsEnabled(main, IDC_GIVE_TO_ENEMY));
        EXPECT_EQ(SelectedEntryOf(main), 12) << "hiding the enemy changed the entry shown";

        for (WORD key : {VK_DOWN, VK_RETURN})
        {
            SCOPED_TRACE(key == VK_DOWN ? "Down" : "Enter");
            driver.Focus(main, IDC_ENEMY_FIND);
            ASSERT_TRUE(driver.PressKey(key));
            EXPECT_TRUE(WaitUntil(
                [&] { return SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_GETDROPPEDSTATE, 0, 0) != FALSE; }));
            EXPECT_TRUE(IsWindow(main)) << "Enter ended the window";
            SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_SHOWDROPDOWN, FALSE, 0);
            ASSERT_TRUE(Settle(main));
        }

        ASSERT_TRUE(driver.TypeText(main, IDC_ENEMY_FIND, ""));
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_GETCOUNT, 0, 0), all);
    });
}

TEST_F(EnemyByNameTest, AUserFindsAnEnemyByNameAndGivesItANewPicture)
{
    const Bytes image = GameRomImage();
    ScratchFile rom(".smc", image);
    ScratchFile picture(".bmp", MakePicture(64, 64));
    Bytes expanded = image;
    expanded.resize(0x400200, 0);
    // Expand writes the pair the 4 MiB image sums to.
    expanded = WithPlainPair(expanded, kCopierHeaderSize);
    const Bytes imported = ThroughEditLayer(expanded, [&](FILE* stream, const RomMap& map) {
        ImportRequest request;
        request.entry = kShownByNoEnemy;
        ReadPictureFile(picture.path(), request.picture);
        request.placement = Placement::FreeSpace;
        EXPECT_EQ(ImportPicture(stream, map, request, nullptr, nullptr, SumOf(stream, map)).outcome,
                  ImportOutcome::Done);
    });
    const Bytes givenStarman = Given(imported, kStarman, kShownByNoEnemy, 5);
    const Bytes givenSuper = Given(givenStarman, kStarman + 1, kShownByNoEnemy, 20);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));

        // Found by its name: its picture in its colours.
        ASSERT_TRUE(ChooseEnemy(driver, main, "Starman (26)"));
        EXPECT_TRUE(WaitUntil([&] { return Selected(main, IDC_SPRITE_LIST) == kStarman; }));
        ExpectShown(main, kStarman, 5, FixtureEntryExpected(kStarman, 5));

        // A new picture into the entry no enemy shows, in free space.
        SelectAndWaitForLine(driver, main, true, kShownByNoEnemy, image);
        driver.Command(main, ID_OTHER_EXPAND);
        EXPECT_NE(driver.AnswerMessageBox(IDYES).window, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == expanded; }));
        driver.Command(main, ID_OTHER_IMPORT);
        HWND dialog = driver.WaitForWindowTitled("Import picture into Enemy pic 109");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(driver.TypeText(dialog, IDC_IMPORT_PATH, picture.path()));
        PostMessageA(GetDlgItem(dialog, IDC_PLACE_FREE), BM_CLICK, 0, 0);
        EXPECT_TRUE(
            WaitUntil([&] { return SendDlgItemMessageA(dialog, IDC_PLACE_FREE, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == imported; })) << DescribeDifferences(imported, rom.Read());
        const ExpectedPicture inPaletteZero = NewPicture(0);
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &inPaletteZero), "");

        // Given to Starman in Starman's palette.
        driver.SelectListItem(main, IDC_PALETTE_LIST, 5);
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(main, IDC_GIVE_TO_ENEMY); }));
        driver.Click(main, IDC_GIVE_TO_ENEMY);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == givenStarman; }))
            << DescribeDifferences(givenStarman, rom.Read());
        ASSERT_TRUE(Settle(main));
        ExpectShown(main, kShownByNoEnemy, 5, NewPicture(5));
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), LineOf(givenStarman, true, kShownByNoEnemy));
        EXPECT_NE(ControlText(main, IDC_PICTURE_LINE).find(", palette 5, shown by Starman (26)"), std::string::npos);

        // And to Starman Super, found by its name, in another palette.
        ASSERT_TRUE(ChooseEnemy(driver, main, "Starman Super (27)"));
        EXPECT_TRUE(WaitUntil([&] { return Selected(main, IDC_SPRITE_LIST) == kStarman + 1; }));
        ExpectShown(main, kStarman + 1, 10, FixtureEntryExpected(kStarman + 1, 10));
        SelectAndWaitForLine(driver, main, true, kShownByNoEnemy, givenStarman);
        driver.SelectListItem(main, IDC_PALETTE_LIST, 20);
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(main, IDC_GIVE_TO_ENEMY); }));
        driver.Click(main, IDC_GIVE_TO_ENEMY);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == givenSuper; })) << DescribeDifferences(givenSuper, rom.Read());
        ASSERT_TRUE(Settle(main));
        ExpectShown(main, kShownByNoEnemy, 20, NewPicture(20));
        const std::string line = ControlText(main, IDC_PICTURE_LINE);
        EXPECT_EQ(line, LineOf(givenSuper, true, kShownByNoEnemy, 20));
        EXPECT_EQ(line.substr(line.find(", palette")), ", palette 20, shown by Starman (26) and Starman Super (27)");

        // Each step undone, the last first: each enemy shown again as it was.
        const struct
        {
            std::string name;
            const Bytes* file;
            int enemy;
            int entry;
            int palette;
        } undos[] = {
            {"give Starman Super (27) Enemy pic 109 and palette 20", &givenStarman, kStarman + 1, kStarman + 1, 10},
            {"give Starman (26) Enemy pic 109 and palette 5", &imported, kStarman, kStarman, 5},
            {ImportName(kShownByNoEnemy, -1), &expanded, kStarman, kShownByNoEnemy, -1},
            {"expand the ROM", &image, kStarman, kShownByNoEnemy, -1},
        };
        for (const auto& undo : undos)
        {
            SCOPED_TRACE(undo.name);
            EXPECT_EQ(MenuItemText(main, ID_EDIT_UNDO), "&Undo " + undo.name + "\tCtrl+Z");
            driver.Command(main, ID_EDIT_UNDO);
            ASSERT_TRUE(WaitUntil([&] { return rom.Read() == *undo.file; }))
                << DescribeDifferences(*undo.file, rom.Read());
            ASSERT_TRUE(Settle(main));
            EXPECT_EQ(ChosenEnemy(main), undo.enemy);
            EXPECT_EQ(Selected(main, IDC_SPRITE_LIST), undo.entry);
            if (undo.palette >= 0)
            {
                ExpectShown(main, undo.entry, undo.palette, FixtureEntryExpected(undo.entry, undo.palette));
            }
        }
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_UNDO));
    });
    EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
}

} // namespace
