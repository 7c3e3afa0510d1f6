// Undo and Redo in the main window, driven as a user drives them: the Edit
// menu, Ctrl+Z and Ctrl+Y through the system's input, an insertion made in
// the converter and taken back after it closed; the whole ROM file compared
// after each step.
#include <gtest/gtest.h>

#include <cstdio>

#include "res/resource.h"
#include "rom/rom_file.h"
#include "rom/sprite_table.h"
#include "screenshot.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "support/plain_checksum.h"
#include "support/rom_image.h"
#include "support/tile_decoder.h"
#include "texts/edit_names.h"
#include "texts/leave_texts.h"
#include "ui/rom_journal.h"
#include "window_test.h"

namespace {

using EditMenuTest = WindowTest;

const char kConverterCaption[] = "BMP->EB Converter & Insertor";

// The Edit menu shows the edits Undo and Redo would act on, an item with
// none grayed.
void ExpectEditMenu(HWND main, const std::string& undo, const std::string& redo)
{
    // The expected caption is built around the edit's name, with the shortcut after the tab:
    // "apply to Enemy pic 12" gives "&Undo apply to Enemy pic 12\tCtrl+Z". An empty name stands
    // for no edit on that side and gives the bare command.
    EXPECT_EQ(MenuItemText(main, ID_EDIT_UNDO), undo.empty() ? "&Undo\tCtrl+Z" : "&Undo " + undo + "\tCtrl+Z");
    // The same empty string also decides the gray state, so a caller cannot ask for a named item
    // that is grayed or a bare one that is enabled.
    EXPECT_EQ(MenuItemGrayed(main, ID_EDIT_UNDO), undo.empty());
    EXPECT_EQ(MenuItemText(main, ID_EDIT_REDO), redo.empty() ? "&Redo\tCtrl+Y" : "&Redo " + redo + "\tCtrl+Y");
    EXPECT_EQ(MenuItemGrayed(main, ID_EDIT_REDO), redo.empty());
}

// Entry `index` is selected and its fields show these values.
bool EntryShown(HWND main, int index, uint32_t pointer, int size)
{
    // The list position is compared with the table index directly, so this holds while the list is
    // in table order. With nothing selected CB_GETCURSEL gives CB_ERR (-1), which matches no
    // entry. A size is compared as decimal text without padding, a pointer as Hex6 writes it.
    return SendDlgItemMessageA(main, IDC_SPRITE_LIST, CB_GETCURSEL, 0, 0) == index &&
           ControlText(main, IDC_PTR_LOCATION) == Hex6(kSpriteTableStart + kSpriteEntrySize * index) &&
           ControlText(main, IDC_SNES_POINTER) == Hex6(pointer) && ControlText(main, IDC_SIZE) == std::to_string(size);
}

// True when the entry shows the values the fixture image was built with. After an Undo it
// therefore proves that the fields were filled again with the old values; it fails for an entry
// whose applied edit still stands.
bool FixtureEntryShown(HWND main, int index)
{
    return EntryShown(main, index, FixturePointer(index), FixtureSize(index));
}

// The open ROM's journal, read on the UI thread.
std::string UndoNameOnUiThread(HWND main)
{
    // The lambda writes into this local from the other thread, which relies on RunOnUiThread
    // coming back after the lambda has run. If the call fails, the expectation reports it and the
    // name stays empty.
    std::string name;
    EXPECT_TRUE(RunOnUiThread(main, [&] { name = EditName(g_romJournal.UndoEdit()); }));
    return name;
}

// Walks the journal through one step, two steps, a step on both sides and a new edit after an
// Undo. At each stop the menu captions and the whole file are checked together, so a journal that
// moves without the file, or the reverse, is noticed.
TEST_F(EditMenuTest, EditMenuNamesWhatUndoAndRedoWouldDo)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    const Bytes before = rom.Read();
    const Bytes applied12 = WithEntry(before, 12, 0xD51234, 7);
    // Built on applied12 and not on the untouched image, because the edits stack: undoing the one
    // to entry 13 has to leave the one to entry 12 in the file.
    const Bytes applied13 = WithEntry(applied12, 13, 0xC20000, 1);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ExpectEditMenu(main, "", "");
        // With nothing to act on the commands do nothing, with or without a ROM.
        driver.Command(main, ID_EDIT_UNDO);
        driver.Command(main, ID_EDIT_REDO);
        // The commands must have been handled before the search for a message box, or one that
        // came up late would be missed.
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        ExpectEditMenu(main, "", "");
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
        EXPECT_EQ(rom.Read(), before);

        ASSERT_TRUE(SelectEntry(driver, main, 12));
        // The pointer is typed in lower case and reported in upper case; the size is read and
        // reported as decimal.
        EXPECT_MESSAGE_BOX(Apply(driver, main, "d51234", "7"), "Vorlin", "$D51234\n7");
        ASSERT_TRUE(Settle(main));
        ExpectEditMenu(main, "apply to Enemy pic 12", "");
        // The text after << is evaluated when the comparison fails, so the extra read of the file
        // costs nothing in a passing run.
        EXPECT_EQ(rom.Read(), applied12) << DescribeDifferences(applied12, rom.Read());

        // Undo selects the entry it took back and shows it from the file.
        ASSERT_TRUE(SelectEntry(driver, main, 40));
        // Entry 40 is selected at this point, so entry 12 on show afterwards can come from the
        // Undo alone and not from a selection left over from the Apply.
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
        EXPECT_TRUE(FixtureEntryShown(main, 12));
        ExpectEditMenu(main, "", "apply to Enemy pic 12");
        EXPECT_EQ(rom.Read(), before) << DescribeDifferences(before, rom.Read());

        driver.Command(main, ID_EDIT_REDO);
        ASSERT_TRUE(Settle(main));
        EXPECT_TRUE(EntryShown(main, 12, 0xD51234, 7));
        ExpectEditMenu(main, "apply to Enemy pic 12", "");
        EXPECT_EQ(rom.Read(), applied12) << DescribeDifferences(applied12, rom.Read());

        ASSERT_TRUE(SelectEntry(driver, main, 13));
        EXPECT_MESSAGE_BOX(Apply(driver, main, "c20000", "1"), "Vorlin", "$C20000\n1");
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
        // One edit now lies on either side: the one to entry 12 can be undone, the one to entry 13
        // redone. The file matches the point between them.
        ExpectEditMenu(main, "apply to Enemy pic 12", "apply to Enemy pic 13");
        EXPECT_EQ(rom.Read(), applied12) << DescribeDifferences(applied12, rom.Read());

        // The menu open, as the user sees it.
        PostMessageA(main, WM_SYSCOMMAND, SC_KEYMENU, 'e');
        // The menu is asked for with a posted message because an open menu runs its own message
        // loop in the window's thread; a sent message would not return until the menu closed. The
        // 'e' is the mnemonic that picks the Edit menu.
        HWND popup = nullptr;
        // #32768 is the system's window class for popup menus. The window can exist before it is
        // shown, so visibility is waited for as well, or the screenshot could miss it.
        EXPECT_TRUE(
            WaitUntil([&] { return (popup = FindWindowA("#32768", nullptr)) != nullptr && IsWindowVisible(popup); }));
        EXPECT_TRUE(SaveScreenshot(main, "edit-menu"));
        // EndMenu acts on the menu of the calling thread, so it has to run on the UI thread and
        // would do nothing from the test's own.
        ASSERT_TRUE(RunOnUiThread(main, [] { EndMenu(); }));
        // Waits until the popup is gone, so that the typing that follows goes to the window and
        // not to a menu still open.
        EXPECT_TRUE(driver.WaitUntilClosed(popup));

        // A new edit after an Undo: what could be redone is gone.
        EXPECT_MESSAGE_BOX(Apply(driver, main, "c20000", "1"), "Vorlin", "$C20000\n1");
        ASSERT_TRUE(Settle(main));
        // The new edit has the same values as the undone one, so the bytes alone could not tell it
        // from a Redo. The menu does: the edit is on the Undo side and the Redo side is empty.
        ExpectEditMenu(main, "apply to Enemy pic 13", "");
        EXPECT_EQ(rom.Read(), applied13) << DescribeDifferences(applied13, rom.Read());

        // Undo still has a step: Close asks first.
        driver.Command(main, ID_FILE_CLOSE);
        EXPECT_MESSAGE_BOX(driver.AnswerMessageBox(IDYES), "Vorlin", CloseRomQuestionText(FileNameOf(rom.path())));
        ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == "Vorlin - No File Loaded"; }));
        // Closing the ROM empties the journal on both sides, while the applied edits stay in the
        // file, as the comparison after the window has gone confirms.
        ExpectEditMenu(main, "", "");
    });
    EXPECT_EQ(rom.Read(), applied13) << DescribeDifferences(applied13, rom.Read());
}

TEST_F(EditMenuTest, ControlZAndControlYWorkWhereverTheFocusIsOutsideTheFields)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    // Carried from round to round: each one ends with its edit redone, so the next starts from a
    // file that already holds the earlier edits.
    Bytes expected = rom.Read();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        // The list, the button, and the offset field that cannot be typed into.
        const int focused[] = {IDC_SPRITE_LIST, IDC_APPLY, IDC_PTR_LOCATION};
        for (int i = 0; i < 3; ++i)
        {
            // Adds the control's id to any failure below, since the three rounds share the same
            // lines.
            SCOPED_TRACE(focused[i]);
            // Entries 3, 4 and 5, a different one for each focus, so that the name in the menu
            // tells which round's edit was acted on.
            const int index = 3 + i;
            const Bytes before = expected;
            ASSERT_TRUE(SelectEntry(driver, main, index));
            EXPECT_MESSAGE_BOX(Apply(driver, main, "d51234", "12"), "Vorlin", "$D51234\n12");
            ASSERT_TRUE(Settle(main));
            const Bytes applied = WithEntry(before, index, 0xD51234, 12);
            EXPECT_EQ(rom.Read(), applied) << DescribeDifferences(applied, rom.Read());
            ASSERT_TRUE(SelectEntry(driver, main, 50));

            // Entry 50 was selected after the Apply, so the keys must bring the selection back
            // too. The focus is set last because selecting and applying may move it.
            driver.Focus(main, focused[i]);
            ASSERT_TRUE(PressWithControlAndWait(driver, 'Z'));
            EXPECT_TRUE(FixtureEntryShown(main, index)) << "the fields show what the file holds again";
            EXPECT_EQ(rom.Read(), before) << DescribeDifferences(before, rom.Read());
            // The first round's Undo empties the Undo side. In the second (i = 1, entry 4) the
            // edit to entry 3 is still there, so Undo names entry 3 and Redo names entry 4.
            ExpectEditMenu(main, i == 0 ? "" : "apply to Enemy pic " + std::to_string(index - 1),
                           "apply to Enemy pic " + std::to_string(index));

            ASSERT_TRUE(PressWithControlAndWait(driver, 'Y'));
            EXPECT_TRUE(EntryShown(main, index, 0xD51234, 12));
            EXPECT_EQ(rom.Read(), applied) << DescribeDifferences(applied, rom.Read());
            expected = applied;
        }
    });
    EXPECT_EQ(rom.Read(), expected) << DescribeDifferences(expected, rom.Read());
}

// The counterpart of the test above: in a field that takes typing, the keys belong to the field.
// Ctrl+Z is tried with an edit waiting to be undone and Ctrl+Y with one waiting to be redone, so a
// key that leaked through to the journal would have something to act on.
TEST_F(EditMenuTest, ControlZInAFieldUndoesTypingOnly)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    const Bytes applied = WithEntry(rom.Read(), 2, 0xD51234, 12);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        ASSERT_TRUE(SelectEntry(driver, main, 2));
        EXPECT_MESSAGE_BOX(Apply(driver, main, "d51234", "12"), "Vorlin", "$D51234\n12");
        // The text typed was lower case, so upper case here shows that the window has refilled the
        // field. This has to come before the typing below, as it is the text Ctrl+Z is expected to
        // bring back.
        ASSERT_TRUE(WaitUntil([&] { return ControlText(main, IDC_SNES_POINTER) == "D51234"; }));

        ASSERT_TRUE(driver.TypeText(main, IDC_SNES_POINTER, "C0FFEE"));
        ASSERT_TRUE(PressWithControlAndWait(driver, 'Z'));
        EXPECT_EQ(ControlText(main, IDC_SNES_POINTER), "D51234") << "the field's typing was not undone";
        // Asks the journal itself besides the menu, so a caption that was merely out of date could
        // not hide a step that had been taken.
        EXPECT_EQ(UndoNameOnUiThread(main), "apply to Enemy pic 2") << "Ctrl+Z in the field reached the journal";
        ExpectEditMenu(main, "apply to Enemy pic 2", "");
        EXPECT_EQ(rom.Read(), applied) << DescribeDifferences(applied, rom.Read());

        // Ctrl+Y in the size field is the field's own key too (it does nothing there).
        driver.Command(main, ID_EDIT_UNDO);
        // The edit is undone through the menu first, which puts it on the Redo side. Without that,
        // Ctrl+Y would have nothing to redo and the check below would pass whatever the key did.
        ASSERT_TRUE(Settle(main));
        ExpectEditMenu(main, "", "apply to Enemy pic 2");
        driver.Focus(main, IDC_SIZE);
        ASSERT_TRUE(PressWithControlAndWait(driver, 'Y'));
        ExpectEditMenu(main, "", "apply to Enemy pic 2");
        EXPECT_TRUE(FixtureEntryShown(main, 2));
    });
    // The image is made again from the same title, which gives the bytes the scratch file started
    // with; the first read of them was used up in building `applied`.
    const Bytes before = MakeRomImage("EARTH BOUND    ");
    EXPECT_EQ(rom.Read(), before) << DescribeDifferences(before, rom.Read());
}

// A picture inserted past the end of the file, with a zero-filled gap before
// it: Undo after the converter has closed cuts the file back to its length.
TEST_F(EditMenuTest, UndoneInsertionLeavesTheFileAsItWas)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    BmpDescription picture;
    // 16 by 8 pixels are two 8 by 8 tiles in one row, the 2 and 1 that CheckTileRun is given
    // below.
    picture.width = 16;
    picture.height = 8;
    picture.pixel = MixedColour;
    ScratchFile bmp(".bmp", MakeBmp(picture));
    const Bytes before = rom.Read();
    // $CF0000 is file offset 0xF0200, past the end at 0xE6714.
    const size_t offset = 0xF0200;
    Bytes inserted;
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        driver.Command(main, ID_OTHER_GFX);
        HWND converter = driver.WaitForWindowTitled(kConverterCaption);
        ASSERT_NE(converter, nullptr);
        driver.Click(converter, IDC_BROWSE);
        ASSERT_TRUE(driver.ChooseFile(bmp.path()));
        ASSERT_TRUE(driver.TypeText(converter, IDC_INSERT_ADDRESS, "CF0000"));
        // The growth counts the gap as well as the picture: 0xF0200 - 0xE6714 is 39,660 bytes of
        // gap, and 96 more make 39,756. The 96 bytes are 0x60, so the last one lies at $CF005F.
        EXPECT_EQ(ControlText(converter, IDC_INSERT_PLAN),
                  "16 x 8: 2 tiles, 96 bytes, $CF0000 to $CF005F, extends the ROM by 39,756 bytes");
        driver.Click(converter, IDC_CONVERT_INSERT);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "Sprite successfully converted and inserted!");
        inserted = rom.Read();
        EXPECT_EQ(inserted.size(), offset + 96);
        // Compared with the image from before as well, so the check covers what surrounds the
        // tiles and not just the tiles.
        EXPECT_EQ(CheckTileRun(before, inserted, offset, 2, 1, MixedColour), "");

        // The converter stays as it is: the main window's keys are not its own.
        driver.Focus(converter, IDC_BROWSE);
        // The focus is on a button, not a field, so the key is not taken by an edit control; the
        // file must stay as inserted because the converter does not pass it on to the main window.
        ASSERT_TRUE(PressWithControlAndWait(driver, 'Z'));
        EXPECT_EQ(rom.Read(), inserted) << DescribeDifferences(inserted, rom.Read());
        driver.Click(converter, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(converter));
        ASSERT_TRUE(Settle(main));
        ExpectEditMenu(main, "insert at $CF0000", "");

        driver.Focus(main, IDC_SPRITE_LIST);
        ASSERT_TRUE(PressWithControlAndWait(driver, 'Z'));
        EXPECT_EQ(rom.Read(), before) << DescribeDifferences(before, rom.Read());
        ExpectEditMenu(main, "", "insert at $CF0000");
        // An insertion belongs to an address, not to a table entry. This test selects no entry,
        // and entry 0 is still the one on show after the Undo.
        EXPECT_TRUE(FixtureEntryShown(main, 0));

        // The Redo has to lengthen the file again and write both the gap and the picture, since
        // the Undo cut them off. The Undo after it shows that the step can be taken back a second
        // time.
        driver.Command(main, ID_EDIT_REDO);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(rom.Read(), inserted) << DescribeDifferences(inserted, rom.Read());
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
    });
    EXPECT_EQ(rom.Read(), before) << DescribeDifferences(before, rom.Read());
}

// An Undo whose write fails says so and stays in the journal: once the file
// takes writes again, the same Undo succeeds.
TEST_F(EditMenuTest, FailedUndoIsReportedAndCanBeTriedAgain)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    const Bytes before = rom.Read();
    const Bytes applied = WithEntry(before, 1, 0xD51234, 44);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        ASSERT_TRUE(SelectEntry(driver, main, 1));
        EXPECT_MESSAGE_BOX(Apply(driver, main, "d51234", "44"), "Vorlin", "$D51234\n44");
        // Swaps the window's open file for one without write access while the journal keeps its
        // step, so the next Undo fails at the write itself.
        ASSERT_TRUE(ReopenRom(main, FileAccess::Read)); // takes no byte

        driver.Focus(main, IDC_SPRITE_LIST);
        // The key is not waited for here, unlike in the other tests: handling it ends in a message
        // box, which the next line has to answer first.
        ASSERT_TRUE(driver.PressWithControl('Z'));
        EXPECT_MESSAGE_BOX_WITH_REASON(driver.AcceptMessageBox(), "Vorlin", "Error writing to the ROM file.");
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
        // The step is still on the Undo side and has not crossed to Redo, in keeping with a file
        // that still holds the edit.
        ExpectEditMenu(main, "apply to Enemy pic 1", "");
        EXPECT_EQ(rom.Read(), applied) << DescribeDifferences(applied, rom.Read());
        // A second try, now from the menu, must fail in the same way: the first failure neither
        // used up the step nor left the window in another state.
        driver.Command(main, ID_EDIT_UNDO);
        EXPECT_MESSAGE_BOX_WITH_REASON(driver.AcceptMessageBox(), "Vorlin", "Error writing to the ROM file.");
        ASSERT_TRUE(Settle(main));
        ExpectEditMenu(main, "apply to Enemy pic 1", "");

        // With write access back, the step that failed twice goes through without a new edit or a
        // reload by the user.
        ASSERT_TRUE(ReopenRom(main, FileAccess::Update));
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
        EXPECT_TRUE(FixtureEntryShown(main, 1));
        ExpectEditMenu(main, "", "apply to Enemy pic 1");
    });
    EXPECT_EQ(rom.Read(), before) << DescribeDifferences(before, rom.Read());
}

// Another program made the file longer: Undo refuses and forgets the journal.
TEST_F(EditMenuTest, FileChangedOutsideRefusesUndoAndClearsTheJournal)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    Bytes changed = WithEntry(rom.Read(), 1, 0xD51234, 44);
    // The expected end state holds both the applied edit and the foreign byte: a refused Undo must
    // leave the two of them alone.
    changed.push_back(0x5A);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        ASSERT_TRUE(SelectEntry(driver, main, 1));
        EXPECT_MESSAGE_BOX(Apply(driver, main, "d51234", "44"), "Vorlin", "$D51234\n44");
        ASSERT_TRUE(Settle(main));
        // Opened for appending while the window still has the ROM open, so the existing bytes stay
        // and the file grows by one.
        FILE* other = fopen(rom.c_str(), "ab");
        ASSERT_NE(other, nullptr);
        fputc(0x5A, other);
        // Closing flushes the byte; until then it could sit in the stream's buffer and the Undo
        // would find the file unchanged.
        fclose(other);

        driver.Command(main, ID_EDIT_UNDO);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin",
                           "The ROM file was changed outside Vorlin; nothing was undone.");
        ASSERT_TRUE(Settle(main));
        // The step is not moved to Redo either: both sides are empty, because the recorded edits
        // no longer describe this file.
        ExpectEditMenu(main, "", "");
        EXPECT_EQ(rom.Read(), changed) << DescribeDifferences(changed, rom.Read());
    });
    EXPECT_EQ(rom.Read(), changed) << DescribeDifferences(changed, rom.Read());
}

} // namespace

namespace {

// Edit > Fix checksum follows the sum the window keeps, through Apply (which
// leaves the pair as it is), the expansion (which writes it), Undo and Redo:
// enabled while the file's pair is wrong, and its edit writes the pair the
// file sums to, which one Undo takes back.
TEST_F(EditMenuTest, FixChecksumFollowsTheKeptSumThroughEditsUndoAndRedo)
{
    const Bytes image = GameRomImage();
    // The test needs an image whose pair is wrong, or the command would be grayed from the start
    // and there would be nothing to fix. It stops here if the fixture ever changes.
    ASSERT_FALSE(PlainPairIsRight(image, kCopierHeaderSize)) << "the fixture's pair is right already";
    ScratchFile rom(".smc", image);
    const Bytes fixed = WithPlainPair(image, kCopierHeaderSize);
    // The entry is changed after the pair was written, and the pair is not written again, so this
    // image carries the pair of `fixed` and no longer sums to it.
    const Bytes applied = WithEntry(fixed, 12, 0xD51234, 7);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_FIX_CHECKSUM)) << "no ROM is open";
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        EXPECT_EQ(MenuItemText(main, ID_EDIT_FIX_CHECKSUM), "Fix checksum");
        EXPECT_FALSE(MenuItemGrayed(main, ID_EDIT_FIX_CHECKSUM));
        driver.Command(main, ID_EDIT_FIX_CHECKSUM);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
        EXPECT_EQ(rom.Read(), fixed) << DescribeDifferences(fixed, rom.Read());
        ExpectEditMenu(main, "fix checksum", "");
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_FIX_CHECKSUM));

        ASSERT_TRUE(SelectEntry(driver, main, 12));
        EXPECT_MESSAGE_BOX(Apply(driver, main, "d51234", "7"), "Vorlin", "$D51234\n7");
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(rom.Read(), applied) << DescribeDifferences(applied, rom.Read());
        EXPECT_FALSE(MenuItemGrayed(main, ID_EDIT_FIX_CHECKSUM)) << "Apply left the pair wrong";
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
        // The Undo restores the bytes the pair was computed for, so the pair is right again
        // without being rewritten.
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_FIX_CHECKSUM));
        driver.Command(main, ID_EDIT_REDO);
        ASSERT_TRUE(Settle(main));
        EXPECT_FALSE(MenuItemGrayed(main, ID_EDIT_FIX_CHECKSUM));

        driver.Command(main, ID_OTHER_EXPAND);
        // What matters here is that a question came up and was answered with Yes; its wording is
        // not compared.
        EXPECT_NE(driver.AnswerMessageBox(IDYES).window, nullptr);
        ASSERT_TRUE(Settle(main));
        EXPECT_TRUE(PlainPairIsRight(rom.Read(), kCopierHeaderSize));
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_FIX_CHECKSUM));
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
        // The whole file is compared, so the Undo must take back the added length and the
        // rewritten pair along with the rest of the expansion.
        EXPECT_EQ(rom.Read(), applied) << DescribeDifferences(applied, rom.Read());
        EXPECT_FALSE(MenuItemGrayed(main, ID_EDIT_FIX_CHECKSUM));
        // Two steps are left, the Apply and then the first checksum fix. Undoing both returns to
        // the fixture image with its wrong pair, so the command is enabled again.
        driver.Command(main, ID_EDIT_UNDO);
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
        EXPECT_FALSE(MenuItemGrayed(main, ID_EDIT_FIX_CHECKSUM));
        // Three steps forward in the order they were made: the fix, the Apply and the expansion.
        // They are sent without a pause, so the kept sum must follow each one and not just the
        // last.
        driver.Command(main, ID_EDIT_REDO);
        driver.Command(main, ID_EDIT_REDO);
        driver.Command(main, ID_EDIT_REDO);
        ASSERT_TRUE(Settle(main));
        EXPECT_TRUE(PlainPairIsRight(rom.Read(), kCopierHeaderSize)) << "the expansion's edit is redone";
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_FIX_CHECKSUM));
        // Takes back the expansion alone, which leaves the file at `applied`, with the entry
        // changed and the pair wrong.
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
        EXPECT_FALSE(MenuItemGrayed(main, ID_EDIT_FIX_CHECKSUM));

        // After the series the kept sum is the file's: the fix writes the pair it sums to.
        driver.Command(main, ID_EDIT_FIX_CHECKSUM);
        ASSERT_TRUE(Settle(main));
        EXPECT_TRUE(PlainPairIsRight(rom.Read(), kCopierHeaderSize));
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_FIX_CHECKSUM));
        // The pair expected here is computed afresh from `applied`, independently of the window's
        // kept sum. A sum that had drifted during the Undo and Redo steps would have written a
        // different pair.
        EXPECT_EQ(rom.Read(), WithPlainPair(applied, kCopierHeaderSize));
    });
    EXPECT_EQ(rom.Read(), WithPlainPair(applied, kCopierHeaderSize));
}

} // namespace
