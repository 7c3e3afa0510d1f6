// Other > Expand ROM to 4 MiB, driven as a user drives it: the question
// first, then the whole file compared: zero bytes up to 4 MiB, Undo giving
// back the file as it was, its length included.
#include <gtest/gtest.h>

#include "edit/entry_picture.h"
#include "res/resource.h"
#include "rom_forms.h"
#include "support/game_rom.h"
#include "support/plain_checksum.h"
#include "texts/picture_texts.h"
#include "window_test.h"

namespace {

// Two window tests share this question text. The first runs once for each ROM form and takes a 3
// MiB image through No, Yes, Undo and Redo, comparing the file on disk and the menu state after
// each step, and the picture line once the ROM has changed. The steps build on one another, so
// their order matters: Undo needs the Yes before it, and Redo needs the Undo. The second test
// covers the two states in which the command is grayed.
const char kQuestion[] = "Expand the ROM to 4 MiB? This adds 1,048,576 zero bytes to the end of the file.";

// The parameter says whether the ROM file starts with a copier header.
class ExpandTest : public WindowTest, public testing::WithParamInterface<bool>
{
};

INSTANTIATE_TEST_SUITE_P(RomForms, ExpandTest, testing::Bool(), RomFormName);

TEST_P(ExpandTest, ExpandsAfterYesAndUndoTakesItBack)
{
    const bool copierHeader = GetParam();
    const Bytes image = FixtureImage(copierHeader);
    Bytes expanded = image;
    expanded.resize(0x400000 + (copierHeader ? 0x200 : 0), 0);
    // The pair the 4 MiB image sums to, written last in the same edit.
    expanded = WithPlainPair(expanded, copierHeader ? kCopierHeaderSize : 0);
    ScratchFile rom(".smc", image);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        // The entry whose pointer leads past the end of the 3 MiB image.
        SelectAndWaitForLine(driver, main, copierHeader, kPointerPastEnd, image);
        EXPECT_FALSE(MenuItemGrayed(main, ID_OTHER_EXPAND));

        driver.Command(main, ID_OTHER_EXPAND);
        EXPECT_MESSAGE_BOX(driver.AnswerMessageBox(IDNO), "Vorlin", kQuestion);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(rom.Read(), image) << "No wrote to the ROM";
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_UNDO)) << "No made an edit";

        driver.Command(main, ID_OTHER_EXPAND);
        EXPECT_MESSAGE_BOX(driver.AnswerMessageBox(IDYES), "Vorlin", kQuestion);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
        EXPECT_EQ(rom.Read(), expanded) << DescribeDifferences(expanded, rom.Read());
        EXPECT_TRUE(MenuItemGrayed(main, ID_OTHER_EXPAND));
        EXPECT_EQ(MenuItemText(main, ID_EDIT_UNDO), "&Undo expand the ROM\tCtrl+Z");
        // The entry's pointer now leads into the new bytes, and its line says what is there.
        const std::string after =
            DescribeEntryPicture(ReadEntryPictureIn(expanded, FixtureMap(copierHeader), kPointerPastEnd));
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), after);

        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
        EXPECT_FALSE(MenuItemGrayed(main, ID_OTHER_EXPAND));
        EXPECT_EQ(MenuItemText(main, ID_EDIT_REDO), "&Redo expand the ROM\tCtrl+Y");
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE),
                  DescribeEntryPicture(ReadEntryPictureIn(image, FixtureMap(copierHeader), kPointerPastEnd)));

        driver.Command(main, ID_EDIT_REDO);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(rom.Read(), expanded) << DescribeDifferences(expanded, rom.Read());
        EXPECT_TRUE(MenuItemGrayed(main, ID_OTHER_EXPAND));
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), after);
    });
    EXPECT_EQ(rom.Read(), expanded) << DescribeDifferences(expanded, rom.Read());
}

using ExpandGrayedTest = WindowTest;

TEST_F(ExpandGrayedTest, GrayedForARomOf4MiBAndWithNoRom)
{
    Bytes image = GameRomImage();
    // 4 MiB plus the 0x200 header bytes.
    image.resize(0x400200, 0);
    ScratchFile rom(".smc", image);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        EXPECT_TRUE(MenuItemGrayed(main, ID_OTHER_EXPAND));
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        EXPECT_TRUE(MenuItemGrayed(main, ID_OTHER_EXPAND));
        // The command is sent although its item is grayed, so the handler itself must do nothing.
        driver.Command(main, ID_OTHER_EXPAND);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
    });
    EXPECT_EQ(rom.Read(), image);
}

} // namespace
