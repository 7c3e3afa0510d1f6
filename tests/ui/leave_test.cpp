// The question before the Undo steps go: every way of ending the window or
// of leaving its ROM asks while Undo has steps, No (the default) keeps
// everything as it was, Yes goes on; with nothing to undo nothing is asked.
#include <gtest/gtest.h>

#include "res/resource.h"
#include "support/rom_image.h"
#include "texts/leave_texts.h"
#include "window_test.h"

namespace {

enum class Way
{
    Escape,
    Enter,
    CloseBox,
    AltF4,
    Close,
    Open,
};

struct WayCase
{
    Way way;
    const char* name;
    // Ends the window; the others leave the ROM open for another or none.
    bool quits;
};

// clang-format off
const WayCase kWays[] = {
    {Way::Escape,   "Escape",      true},
    {Way::Enter,    "Enter",       true},
    {Way::CloseBox, "close box",   true},
    {Way::AltF4,    "Alt+F4",      true},
    {Way::Close,    "File > Close", false},
    {Way::Open,     "File > Open", false},
};
// clang-format on

void TakeWay(const WindowDriver& driver, HWND main, Way way, const std::string& other)
{
    switch (way)
    {
    case Way::Escape:
    case Way::Enter:
        // On the list, where neither key is a control's own.
        driver.Focus(main, IDC_SPRITE_LIST);
        EXPECT_TRUE(driver.PressKey(way == Way::Escape ? VK_ESCAPE : VK_RETURN));
        return;
    case Way::CloseBox:
        PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    case Way::AltF4:
        PostMessageA(main, WM_SYSKEYDOWN, VK_F4, static_cast<LPARAM>(1 | (KF_ALTDOWN << 16)));
        return;
    case Way::Close:
        driver.Command(main, ID_FILE_CLOSE);
        return;
    case Way::Open:
        ChooseThroughOpen(driver, main, other);
        return;
    }
}

using LeaveTest = WindowTest;

TEST_F(LeaveTest, EveryWayOutAsksWhileUndoHasStepsAndNoKeepsThem)
{
    for (const WayCase& c : kWays)
    {
        SCOPED_TRACE(c.name);
        ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
        ScratchFile other(".sfc", MakeRomImage("EARTH BOUND    "));
        RunMainWindow([&](const WindowDriver& driver, HWND main) {
            ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
            const std::string pointer = ControlText(main, IDC_SNES_POINTER);
            EXPECT_MESSAGE_BOX(Apply(driver, main, pointer, "44"), "Vorlin", "$" + pointer + "\n44");
            ASSERT_TRUE(Settle(main));
            const Bytes applied = rom.Read();
            const std::string question = c.quits ? QuitQuestionText() : CloseRomQuestionText(FileNameOf(rom.path()));

            // Enter answers No, the default: the window, its ROM and its Undo stay.
            TakeWay(driver, main, c.way, other.path());
            EXPECT_MESSAGE_BOX(driver.AnswerMessageBoxWithEnter(), "Vorlin", question);
            ASSERT_TRUE(Settle(main));
            EXPECT_TRUE(IsWindow(main));
            EXPECT_EQ(WindowText(main), LoadedTitle(rom.path()));
            EXPECT_FALSE(MenuItemGrayed(main, ID_EDIT_UNDO));

            TakeWay(driver, main, c.way, other.path());
            EXPECT_MESSAGE_BOX(driver.AnswerMessageBox(IDYES), "Vorlin", question);
            if (c.quits)
            {
                EXPECT_TRUE(WaitUntil([&] { return !IsWindow(main); }));
                return;
            }
            const std::string left = c.way == Way::Open ? LoadedTitle(other.path()) : "Vorlin - No File Loaded";
            ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == left; }));
            EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_UNDO));
            EXPECT_EQ(rom.Read(), applied) << "leaving the ROM changed it";

            // With nothing to undo, the way acts at once.
            ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
            EXPECT_EQ(driver.FindMessageBox(), nullptr);
            TakeWay(driver, main, c.way, other.path());
            ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == left; }));
            EXPECT_EQ(driver.FindMessageBox(), nullptr);
        });
    }
}

} // namespace
