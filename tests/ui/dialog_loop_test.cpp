// The dialogs' modal run: the owner disabled while a dialog runs and active
// again after it, an end requested from another thread, WM_QUIT left for the
// loop that runs the program, and the messages offered to a dialog before
// the dialog manager sees them (for its accelerators).
#include <gtest/gtest.h>

#include <string>

#include "res/resource.h"
#include "ui/about_box.h"
#include "window_test.h"

namespace {

using DialogLoopTest = WindowTest;

const char kAboutCaption[] = "About About About About About About About";

// The About box's template titled with a name, noting each letter key that
// its run offers it ("outer:A "); WM_APP shows a message box over it, WM_APP
// + 1 runs another such dialog, named "inner", over it.
class KeyNotingDialog : public CDialog
{
public:
    KeyNotingDialog(const char* name, std::string& noted, CWnd* parent = nullptr)
        : CDialog(IDD_ABOUT, parent), m_name(name), m_noted(noted)
    {
    }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetWindowText(m_name.c_str());
        return TRUE;
    }
    MessageMap GetMessageMap() const override;
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message == WM_KEYDOWN && message->wParam >= 'A' && message->wParam <= 'Z')
            m_noted += m_name + ":" + static_cast<char>(message->wParam) + " ";
        return FALSE;
    }

private:
    void OnShowBox() { MessageBox("Over the dialog"); }
    void OnRunInner()
    {
        KeyNotingDialog inner("inner", m_noted, this);
        inner.DoModal();
    }

    static const MessageMapEntry s_messageMap[];

    std::string m_name;
    std::string& m_noted;
};

const MessageMapEntry KeyNotingDialog::s_messageMap[] = {
    {WM_APP, 0, 0, Handler<&KeyNotingDialog::OnShowBox>},
    {WM_APP + 1, 0, 0, Handler<&KeyNotingDialog::OnRunInner>},
};

MessageMap KeyNotingDialog::GetMessageMap() const
{
    return MessageMapOf(s_messageMap);
}

// Whether the UI thread's focus is in `dialog` (on it or one of its controls).
bool FocusIn(const WindowDriver& driver, HWND dialog)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(driver.UiThread(), &info) && info.hwndFocus != nullptr &&
           (info.hwndFocus == dialog || IsChild(dialog, info.hwndFocus));
}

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

// Each message reaches the dialog whose own loop takes it: not the dialog
// under a message box, whose loop calls the same hook, nor the one under
// another dialog; and the dialog under it again once that has ended.
TEST_F(DialogLoopTest, OffersEachKeyToTheDialogWhoseLoopTakesIt)
{
    std::string noted;
    KeyNotingDialog outer("outer", noted);
    RunDialog(outer, [&](WindowDriver& driver) {
        HWND window = driver.WaitForWindowTitled("outer");
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return FocusIn(driver, window); }));
        ASSERT_TRUE(driver.PressKey('A'));

        PostMessageA(window, WM_APP, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return driver.FindMessageBox() != nullptr; }));
        // A key for the box, and one left in the queue for the dialog under it.
        ASSERT_TRUE(driver.PressKey('B'));
        PostMessageA(GetDlgItem(window, IDOK), WM_KEYDOWN, 'B', 1);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "Over the dialog");

        PostMessageA(window, WM_APP + 1, 0, 0);
        HWND inner = driver.WaitForWindowTitled("inner");
        ASSERT_NE(inner, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return FocusIn(driver, inner); }));
        ASSERT_TRUE(driver.PressKey('C'));
        ASSERT_TRUE(driver.PressKey(VK_ESCAPE));
        ASSERT_TRUE(driver.WaitUntilClosed(inner));

        ASSERT_TRUE(WaitUntil([&] { return FocusIn(driver, window); }));
        ASSERT_TRUE(driver.PressKey('D'));
        ASSERT_TRUE(Settle(window));
    });
    EXPECT_EQ(noted, "outer:A inner:C outer:D ");
}

} // namespace
