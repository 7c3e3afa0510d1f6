// The dialogs' own modal loop: the owner disabled while a dialog runs and
// active again after it, an end requested from another thread, and WM_QUIT
// left for the loop that runs the program.
#include <gtest/gtest.h>

#include "res/resource.h"
#include "ui/about_box.h"
#include "window_test.h"

namespace {

using DialogLoopTest = WindowTest;

const char kAboutCaption[] = "About About About About About About About";

TEST_F(DialogLoopTest, OwnerIsDisabledWhileADialogRunsAndActiveAfterIt)
{
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        driver.Focus(main, IDC_APPLY);
        for (WORD key : {VK_RETURN, VK_ESCAPE})
        {
            driver.Command(main, ID_HELP_ABOUT);
            HWND about = driver.WaitForWindowTitled(kAboutCaption);
            ASSERT_NE(about, nullptr);
            EXPECT_FALSE(IsWindowEnabled(main));
            HWND active = nullptr;
            ASSERT_TRUE(RunOnUiThread(main, [&] { active = GetActiveWindow(); }));
            EXPECT_EQ(active, about);

            ASSERT_TRUE(driver.PressKey(key));
            ASSERT_TRUE(driver.WaitUntilClosed(about));
            HWND focus = nullptr;
            ASSERT_TRUE(RunOnUiThread(main, [&] {
                active = GetActiveWindow();
                focus = GetFocus();
            }));
            EXPECT_TRUE(IsWindowEnabled(main));
            EXPECT_EQ(active, main);
            EXPECT_EQ(focus, GetDlgItem(main, IDC_APPLY)) << "the focus did not come back";
            EXPECT_FALSE(IsWindow(about)) << "the ended dialog was not destroyed";
        }
    });
}

// A message sent from another thread is handled inside GetMessage, which on
// Windows does not return for it: the loop must still end.
TEST_F(DialogLoopTest, EndsWhenAnotherThreadSendsTheEnd)
{
    CAboutBox about;
    const INT_PTR result = RunDialog(about, [](WindowDriver& driver) {
        HWND window = driver.WaitForWindowTitled(kAboutCaption);
        ASSERT_NE(window, nullptr);
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        EXPECT_TRUE(driver.WaitUntilClosed(window));
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(DialogLoopTest, QuitEndsTheDialogAndIsLeftForTheProgramsLoop)
{
    CAboutBox about;
    const INT_PTR result = RunDialog(about, [](WindowDriver& driver) {
        HWND window = driver.WaitForWindowTitled(kAboutCaption);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(RunOnUiThread(window, [] { PostQuitMessage(7); }));
        EXPECT_TRUE(driver.WaitUntilClosed(window));
    });
    EXPECT_EQ(result, IDCANCEL);
    MSG quit = {};
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 7u);
}

} // namespace
