// The main window, driven as a user drives it: the menu, the real file
// dialog, the list, the fields, Apply and the real message boxes.
#include <gtest/gtest.h>

#include <cstdio>

#include "cli/cli_process.h"
#include "cli/read_only_file.h"
#include "io/file_handle.h"
#include "res/resource.h"
#include "rom/rom_file.h"
#include "rom/sprite_table.h"
#include "screenshot.h"
#include "support/rom_image.h"
#include "window_test.h"

namespace {

using MainWindowTest = WindowTest;

// Compared with the whole text of the box, so both the wording and the limit must match what the
// program shows. Six characters hold a pointer up to FFFFFF.
const char kLengthPrompt[] = "Please enter no more than 6 characters.";

// Used both for a fresh start and after a close, so that closing must bring back every detail
// listed here: fields emptied as well as grayed, and the list without items.
void ExpectNoRomState(HWND main)
{
    EXPECT_EQ(WindowText(main), "Vorlin - No File Loaded");
    EXPECT_EQ(SendDlgItemMessageA(main, IDC_SPRITE_LIST, CB_GETCOUNT, 0, 0), 0);
    EXPECT_FALSE(IsEnabled(main, IDC_SNES_POINTER));
    EXPECT_FALSE(IsEnabled(main, IDC_SIZE));
    // Only the pointer and size fields are grayed without a ROM. The location field and Apply stay
    // enabled, which is why a click on Apply with no ROM has a test of its own.
    EXPECT_TRUE(IsEnabled(main, IDC_PTR_LOCATION));
    EXPECT_TRUE(IsEnabled(main, IDC_APPLY));
    EXPECT_EQ(ControlText(main, IDC_SNES_POINTER), "");
    EXPECT_EQ(ControlText(main, IDC_SIZE), "");
    EXPECT_EQ(ControlText(main, IDC_PTR_LOCATION), "");
    EXPECT_TRUE(MenuItemGrayed(main, ID_FILE_CLOSE));
    EXPECT_TRUE(MenuItemGrayed(main, ID_OTHER_GFX));
    EXPECT_FALSE(MenuItemGrayed(main, ID_FILE_OPEN));
    EXPECT_FALSE(MenuItemGrayed(main, ID_HELP_ABOUT));
}

// The fields show entry `index` of the fixture image.
void ExpectFixtureEntryShown(HWND main, int index)
{
    // Selection and fields are checked together, so a list that moved without its fields following
    // fails. An entry takes 5 bytes of the table: entry 1 lies at 0E64EE + 5 = 0E64F3.
    EXPECT_EQ(SendDlgItemMessageA(main, IDC_SPRITE_LIST, CB_GETCURSEL, 0, 0), index);
    EXPECT_EQ(ControlText(main, IDC_PTR_LOCATION), Hex6(kSpriteTableStart + 5 * index));
    EXPECT_EQ(ControlText(main, IDC_SNES_POINTER), Hex6(FixturePointer(index)));
    EXPECT_EQ(ControlText(main, IDC_SIZE), std::to_string(FixtureSize(index)));
}

// The state before any command is given, which the close test expects to find again.
TEST_F(MainWindowTest, StartsWithNoRom)
{
    RunMainWindow([](const WindowDriver&, HWND main) { ExpectNoRomState(main); });
}

// The first and last entries, 0 and 109, are the two ends of the list's 110 items. Browsing must
// only read, so the file is compared with a copy taken before the window ran.
TEST_F(MainWindowTest, OpensAnAcceptedRomAndShowsItsEntries)
{
    // One of the two accepted titles in these tests; the others use the title padded with spaces.
    // All the titles given here are 15 characters long.
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND (J)"));
    const Bytes before = rom.Read();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        // An ASSERT leaves only the lambda it stands in, so the comparison of the file after
        // RunMainWindow still runs when a step in here fails.
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        HWND list = GetDlgItem(main, IDC_SPRITE_LIST);
        EXPECT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 110);
        EXPECT_EQ(WindowText(list), "Enemy pic 0");
        EXPECT_EQ(ControlText(main, IDC_PTR_LOCATION), "0E64EE");
        ExpectFixtureEntryShown(main, 0);
        EXPECT_TRUE(IsEnabled(main, IDC_SNES_POINTER));
        EXPECT_TRUE(IsEnabled(main, IDC_SIZE));
        EXPECT_FALSE(MenuItemGrayed(main, ID_FILE_CLOSE));
        EXPECT_FALSE(MenuItemGrayed(main, ID_OTHER_GFX));

        ASSERT_TRUE(SelectEntry(driver, main, 1));
        ExpectFixtureEntryShown(main, 1);
        ASSERT_TRUE(SelectEntry(driver, main, 109));
        ExpectFixtureEntryShown(main, 109);
    });
    // Read once the window is gone, so that a write made as late as the closing of the ROM would
    // show too.
    EXPECT_EQ(rom.Read(), before) << "opening and browsing wrote to the ROM";
}

TEST_F(MainWindowTest, AppliesPointerAndSizeToTheFile)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    Bytes expected = rom.Read();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        ASSERT_TRUE(SelectEntry(driver, main, 1));

        EXPECT_MESSAGE_BOX(Apply(driver, main, "d51234", "44"), "Vorlin", "$D51234\n44");
        EXPECT_TRUE(WaitUntil([&] { return ControlText(main, IDC_SNES_POINTER) == "D51234"; }));
        EXPECT_EQ(ControlText(main, IDC_SIZE), "44");
        const Bytes written = {0x34, 0x12, 0xD5, 0x00, 0x2C};
        std::copy(written.begin(), written.end(), expected.begin() + 0xE64F3);
        EXPECT_EQ(rom.Read(), expected) << DescribeDifferences(expected, rom.Read());

        // A "0x" in front and a size of 0 are numbers too.
        EXPECT_MESSAGE_BOX(Apply(driver, main, "0xC2", "0"), "Vorlin", "$0000C2\n0");
        EXPECT_TRUE(WaitUntil([&] { return ControlText(main, IDC_SNES_POINTER) == "0000C2"; }));
        const Bytes small = {0xC2, 0x00, 0x00, 0x00, 0x00};
        std::copy(small.begin(), small.end(), expected.begin() + 0xE64F3);
        EXPECT_EQ(rom.Read(), expected) << DescribeDifferences(expected, rom.Read());
    });
}

// What is not wholly a number of its field's kind is refused before the box
// that repeats the numbers, the field named and focused, and nothing is
// written: the typos a reading that stops at the first stray character
// would write as other numbers.
TEST_F(MainWindowTest, ApplyRefusesWhatIsNotANumberAndWritesNothing)
{
    const char kPointerRefused[] = "The SNES Pointer field must hold a hexadecimal number.";
    const char kSizeRefused[] = "The Size field must hold a size value from 0 to 255.";
    // clang-format off
    const struct
    {
        const char* pointer;
        const char* size;
        const char* text;
        int focused;
    } cases[] = {
        {"d51234", "300", kSizeRefused,    IDC_SIZE},
        {"d51234", "256", kSizeRefused,    IDC_SIZE},
        {"d51234", "",    kSizeRefused,    IDC_SIZE},
        {"d51234", "-1",  kSizeRefused,    IDC_SIZE},
        {"d51234", "1e2", kSizeRefused,    IDC_SIZE},
        {"ZZZZZZ", "7",   kPointerRefused, IDC_SNES_POINTER},
        {"12G45",  "7",   kPointerRefused, IDC_SNES_POINTER},
        {"",       "7",   kPointerRefused, IDC_SNES_POINTER},
        {"$C2",    "7",   kPointerRefused, IDC_SNES_POINTER},
        {"C2 00",  "7",   kPointerRefused, IDC_SNES_POINTER},
    };
    // clang-format on
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    const Bytes image = rom.Read();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        ASSERT_TRUE(SelectEntry(driver, main, 1));
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.pointer) + " / " + c.size);
            // Put in as pasted: the size field takes only digits typed.
            driver.SetText(main, IDC_SNES_POINTER, c.pointer);
            driver.SetText(main, IDC_SIZE, c.size);
            driver.Click(main, IDC_APPLY);
            EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", c.text);
            ASSERT_TRUE(Settle(main));
            EXPECT_EQ(driver.FindMessageBox(), nullptr) << "Apply went on after the refusal";
            EXPECT_EQ(driver.FocusedWindow(), GetDlgItem(main, c.focused));
            EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
        }
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_UNDO)) << "a refused Apply left an edit to undo";
        // A pointer with a minus sign is negated, as vorlin-cli's set takes it.
        EXPECT_MESSAGE_BOX(Apply(driver, main, "-1", "7"), "Vorlin", "$FFFFFFFF\n7");
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", kLengthPrompt);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", kLengthPrompt);
    });
    Bytes expected = image;
    const Bytes written = {0xFF, 0xFF, 0xFF, 0xFF, 0x07};
    std::copy(written.begin(), written.end(), expected.begin() + 0xE64F3);
    EXPECT_EQ(rom.Read(), expected) << DescribeDifferences(expected, rom.Read());
}

TEST_F(MainWindowTest, RefusedRomLeavesTheOpenOneInUse)
{
    ScratchFile open(".smc", MakeRomImage("EARTH BOUND    "));
    ScratchFile mother2(".smc", MakeRomImage("MOTHER-2       "));
    ScratchFile unknown(".sfc", MakeRomImage("SOME OTHER GAME"));
    const Bytes refusedBytes[] = {mother2.Read(), unknown.Read()};
    Bytes expected = open.Read();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, open.path()));
        ASSERT_TRUE(SelectEntry(driver, main, 2));

        ChooseThroughOpen(driver, main, mother2.path());
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Mother 2 ROM Not Supported",
                           "This program does not work with the Mother 2 ROM.");
        ChooseThroughOpen(driver, main, unknown.path());
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Bad ROM", "This is an unrecognized ROM.");
        // A cancelled file dialog is silent; a file that is not there is
        // named, and so is the ROM that stays open.
        driver.Command(main, ID_FILE_OPEN);
        EXPECT_TRUE(driver.CancelFileDialog());
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
        ChooseThroughOpen(driver, main, open.path() + ".missing");
        const MessageBoxSeen missing = driver.AcceptMessageBox();
        EXPECT_EQ(missing.caption, "Vorlin");
        EXPECT_TRUE(IsTextWithReasonThen(missing.text, open.path() + ".missing cannot be opened",
                                         FileNameOf(open.path()) + " stays open."))
            << missing.text;

        EXPECT_EQ(WindowText(main), LoadedTitle(open.path()));
        ExpectFixtureEntryShown(main, 2);
        EXPECT_MESSAGE_BOX(Apply(driver, main, "c20000", "1"), "Vorlin", "$C20000\n1");
        EXPECT_TRUE(WaitUntil([&] { return ControlText(main, IDC_SNES_POINTER) == "C20000"; }));
    });
    const Bytes written = {0x00, 0x00, 0xC2, 0x00, 0x01};
    std::copy(written.begin(), written.end(), expected.begin() + 0xE64F8);
    EXPECT_EQ(open.Read(), expected) << DescribeDifferences(expected, open.Read());
    EXPECT_EQ(mother2.Read(), refusedBytes[0]);
    EXPECT_EQ(unknown.Read(), refusedBytes[1]);
}

// One Vorlin at a time on a ROM: one that another holds is refused; the one
// the window holds is refused to a command line that would edit it, not to
// one that only reads it; and the window may open it again itself.
TEST_F(MainWindowTest, ARomAnotherVorlinHoldsIsRefusedAndTheOneOpenIsHeld)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    const Bytes image = rom.Read();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        {
            FileHandle other = FileHandle::Open(rom.path(), FileAccess::Update);
            ASSERT_TRUE(other.LockForEditing());
            ChooseThroughOpen(driver, main, rom.path());
            EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "The ROM is being edited by another program.");
            ASSERT_TRUE(Settle(main));
            EXPECT_EQ(WindowText(main), "Vorlin - No File Loaded");
        }
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        EXPECT_TRUE(EditedByAnotherVorlin(rom.path()));
        const CliRun edit = RunCli({"set", rom.path(), "3", "--pointer", "C10000"});
        EXPECT_EQ(edit.exitCode, 2);
        EXPECT_EQ(edit.err, "vorlin-cli: ROM \"" + rom.path() + "\": The ROM is being edited by another program.\n");
        EXPECT_EQ(RunCli({"info", rom.path()}).exitCode, 0);

        ASSERT_TRUE(SelectEntry(driver, main, 2));
        ChooseThroughOpen(driver, main, rom.path());
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr) << "the window refused the ROM it holds itself";
        EXPECT_EQ(WindowText(main), LoadedTitle(rom.path()));
        driver.Command(main, ID_FILE_CLOSE);
        ASSERT_TRUE(Settle(main));
        EXPECT_FALSE(EditedByAnotherVorlin(rom.path()));
    });
    EXPECT_EQ(rom.Read(), image);
}

// A ROM that may be read but not written is refused by name with the
// system's reason, as vorlin-cli refuses it; with another ROM open, the box
// says that one stays open, and the title has named it all along.
TEST_F(MainWindowTest, ARomThatCannotBeWrittenIsRefusedByName)
{
    ScratchFile open(".sfc", MakeRomImage("EARTH BOUND    "));
    ScratchFile held(".smc", MakeRomImage("EARTH BOUND    "));
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ReadOnlyFile readOnly(held.path());
        ChooseThroughOpen(driver, main, held.path());
        EXPECT_MESSAGE_BOX_WITH_REASON(driver.AcceptMessageBox(), "Vorlin",
                                       held.path() + " cannot be opened for writing");
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(WindowText(main), "Vorlin - No File Loaded");

        ASSERT_TRUE(OpenRomThroughMenu(driver, main, open.path()));
        EXPECT_EQ(WindowText(main), "Vorlin 1.0 - File Loaded - " + FileNameOf(open.path()));
        ChooseThroughOpen(driver, main, held.path());
        const MessageBoxSeen seen = driver.AcceptMessageBox();
        EXPECT_EQ(seen.caption, "Vorlin");
        EXPECT_TRUE(IsTextWithReasonThen(seen.text, held.path() + " cannot be opened for writing",
                                         FileNameOf(open.path()) + " stays open."))
            << seen.text;
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(WindowText(main), LoadedTitle(open.path()));
        ExpectFixtureEntryShown(main, 0);
    });
}

// Opens a second ROM without closing the first, and checks that fields, list and stream all move
// over to it.
TEST_F(MainWindowTest, SecondAcceptedRomReplacesTheFirst)
{
    ScratchFile first(".smc", MakeRomImage("EARTH BOUND    "));
    Bytes secondImage = MakeRomImage("EARTH BOUND (J)");
    // The lowest byte of entry 0's pointer, which comes first in the table. It makes the second
    // ROM's entry 0 recognisable, so the wait below cannot be met by the first ROM's fields.
    secondImage[kSpriteTableStart] = 0x99; // entry 0 reads C10099
    ScratchFile second(".fig", secondImage);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, first.path()));
        ASSERT_TRUE(SelectEntry(driver, main, 4));

        ChooseThroughOpen(driver, main, second.path());
        ASSERT_TRUE(WaitUntil([&] { return ControlText(main, IDC_SNES_POINTER) == "C10099"; }));
        // The selection goes back from 4 to 0, and the count stays 110: the list is filled anew,
        // not added to.
        EXPECT_EQ(SendDlgItemMessageA(main, IDC_SPRITE_LIST, CB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(SendDlgItemMessageA(main, IDC_SPRITE_LIST, CB_GETCOUNT, 0, 0), 110);
        // The first ROM's stream is closed: Windows lets its file go now.
        EXPECT_EQ(remove(first.c_str()), 0);
    });
}

// The second close comes when the menu item is already grayed and no ROM is open; it must change
// nothing.
TEST_F(MainWindowTest, CloseTwiceLeavesTheNoRomState)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        driver.Command(main, ID_FILE_CLOSE);
        ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == "Vorlin - No File Loaded"; }));
        ExpectNoRomState(main);
        driver.Command(main, ID_FILE_CLOSE);
        ASSERT_TRUE(Settle(main));
        ExpectNoRomState(main);
        // Windows refuses to delete a file that a C stream still holds open, so a successful
        // removal shows that the stream was closed.
        EXPECT_EQ(remove(rom.c_str()), 0) << "the ROM stream was not closed";
    });
}

// Opening the box twice also shows that it can come up again after being closed.
TEST_F(MainWindowTest, AboutBoxOpensAndCloses)
{
    const char kAboutCaption[] = "About About About About About About About";
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        // Enter presses its default button; Escape is its Cancel.
        for (WORD key : {VK_RETURN, VK_ESCAPE})
        {
            driver.Command(main, ID_HELP_ABOUT);
            HWND about = driver.WaitForWindowTitled(kAboutCaption);
            ASSERT_NE(about, nullptr);
            EXPECT_EQ(ControlText(about, IDOK), "SUMO POWER BEAM ATTACK NOW!");
            EXPECT_EQ(GetWindow(about, GW_OWNER), main);
            // One picture is enough, so it is taken in the first round only.
            if (key == VK_RETURN)
            {
                EXPECT_TRUE(SaveScreenshot(about, "about-box"));
            }
            ASSERT_TRUE(driver.PressKey(key));
            EXPECT_TRUE(driver.WaitUntilClosed(about));
        }
        EXPECT_EQ(WindowText(main), "Vorlin - No File Loaded");
    });
}

TEST_F(MainWindowTest, ApplyWithoutRomDoesNothing)
{
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        // Apply is enabled in this state, so the click does reach the program.
        driver.Click(main, IDC_APPLY);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
        ExpectNoRomState(main);
    });
}

// A pointer of 0x1000000 or more shows seven digits, one more than the field
// takes: every transfer of the fields fails its length check from then on,
// and Apply must not write what an earlier transfer left behind.
TEST_F(MainWindowTest, ApplyWithAnOverlongPointerShownWritesNothing)
{
    // Kept as the expected content too: the file must equal this image at the end, changed byte
    // included.
    Bytes image = MakeRomImage("EARTH BOUND    ");
    // Offset 3 within the entry is the highest of the pointer's four bytes, stored as 05 05 C1 01.
    image[kSpriteTableStart + 5 * 5 + 3] = 0x01; // entry 5 reads 1C10505
    ScratchFile rom(".smc", image);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        driver.SelectListItem(main, IDC_SPRITE_LIST, 5);
        // Shown after the pointer is set, and again after the size.
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", kLengthPrompt);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", kLengthPrompt);
        EXPECT_EQ(ControlText(main, IDC_SNES_POINTER), "1C10505");
        EXPECT_EQ(ControlText(main, IDC_SIZE), "195");

        driver.Click(main, IDC_APPLY);
        // The length prompt comes in place of the usual box with pointer and size, and nothing may
        // follow it.
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", kLengthPrompt);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr) << "Apply went on after the prompt";
    });
    EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
}

TEST_F(MainWindowTest, FailedWriteIsReportedOnceAndTheEntryShownFromTheFile)
{
    // Ends after the pointer of entry 3: its size byte is missing, so the
    // entry cannot be written whole, and the write is refused before it is tried.
    const size_t length = kSpriteTableStart + 3 * 5 + 4;
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    ", length));
    const Bytes expected = rom.Read();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        driver.SelectListItem(main, IDC_SPRITE_LIST, 3);
        ASSERT_TRUE(WaitUntil([&] { return ControlText(main, IDC_SIZE) == "255"; }));

        EXPECT_MESSAGE_BOX(Apply(driver, main, "d51234", "12"), "Vorlin", "$D51234\n12");
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin",
                           "The table's entry of Enemy pic 3 lies past the end of the ROM file.");
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
        EXPECT_EQ(ControlText(main, IDC_SNES_POINTER), Hex6(FixturePointer(3)));
        EXPECT_EQ(ControlText(main, IDC_SIZE), "255");

        // A stream that takes no byte at all: both writes fail, one message.
        ASSERT_TRUE(ReopenRom(main, FileAccess::Read));
        ASSERT_TRUE(SelectEntry(driver, main, 2));
        EXPECT_MESSAGE_BOX(Apply(driver, main, "d51234", "12"), "Vorlin", "$D51234\n12");
        EXPECT_MESSAGE_BOX_WITH_REASON(driver.AcceptMessageBox(), "Vorlin", "Error writing to the ROM file.");
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
        EXPECT_EQ(ControlText(main, IDC_SNES_POINTER), Hex6(FixturePointer(2)));
        EXPECT_EQ(ControlText(main, IDC_SIZE), std::to_string(FixtureSize(2)));
    });
    EXPECT_EQ(rom.Read(), expected) << DescribeDifferences(expected, rom.Read());
}

} // namespace
