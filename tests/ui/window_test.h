// The fixture of the window tests: the application object the dialogs
// expect, the main window run with a script, and the steps many tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "dialog_session.h"
#include "io/file_handle.h"
#include "support/scratch_file.h"
#include "window_driver.h"

class CMainDialog;

class WindowTest : public testing::Test
{
protected:
    static void SetUpTestSuite();
    void TearDown() override;

    // Runs the main window until it ends; the script gets its handle.
    void RunMainWindow(const std::function<void(const WindowDriver&, HWND)>& script);

    // The main window's open ROM opened again, on the window's own thread,
    // with `access`: opened for reading, it takes no byte written.
    bool ReopenRom(HWND main, FileAccess access);

private:
    CMainDialog* m_mainDialog = nullptr;
};

// A window test run on both forms of the fixture ROM (tests/ui/rom_forms.h):
// the parameter says whether the image carries the copier header.
class RomFormWindowTest : public WindowTest, public testing::WithParamInterface<bool>
{
protected:
    bool CopierHeader() const { return GetParam(); }
};

// The file's name without its folder.
std::string FileNameOf(const std::string& path);
// The main window's title with the ROM at `path` open.
std::string LoadedTitle(const std::string& path);

// Steps in the main window, whether it runs in the test or in Vorlin.exe.
// File > Open, the path typed into the real file dialog, Open pressed.
void ChooseThroughOpen(const WindowDriver& driver, HWND main, const std::string& path);
// As ChooseThroughOpen for a ROM that is accepted: waits for the loaded title.
bool OpenRomThroughMenu(const WindowDriver& driver, HWND main, const std::string& path);
// Clicks Apply with these texts typed in; returns the box it shows.
MessageBoxSeen Apply(const WindowDriver& driver, HWND main, const std::string& pointer, const std::string& size);

// The entry's file offset as the main window shows it.
std::string Hex6(uint32_t value);
// Selects entry `index` in the main window's list and waits until its
// offset is shown (the whole entry is shown by one handler).
bool SelectEntry(const WindowDriver& driver, HWND main, int index);

// The menu item's state read in the program's own process.
bool MenuItemGrayed(HWND window, UINT command);
// The menu item's text, likewise.
std::string MenuItemText(HWND window, UINT command);
bool IsEnabled(HWND dialog, int id);
bool Checked(HWND dialog, int id);
// A click on a radio button or check box, as the mouse gives it.
void Press(HWND dialog, int id);

// Whether `text` is `first`, then on a second line the system's reason for
// a failure: words that differ from system to system, one line, not empty.
bool IsTextWithReason(const std::string& text, const std::string& first);

// The same with a last line `last` after the reason.
bool IsTextWithReasonThen(const std::string& text, const std::string& first, const std::string& last);

#define EXPECT_MESSAGE_BOX_WITH_REASON(seen, expectedCaption, expectedFirst)                                           \
    do                                                                                                                 \
    {                                                                                                                  \
        const MessageBoxSeen& box_ = (seen);                                                                           \
        EXPECT_NE(box_.window, nullptr) << "no message box";                                                           \
        EXPECT_EQ(box_.caption, expectedCaption);                                                                      \
        EXPECT_TRUE(IsTextWithReason(box_.text, expectedFirst)) << box_.text;                                          \
    } while (false)

#define EXPECT_MESSAGE_BOX(seen, expectedCaption, expectedText)                                                        \
    do                                                                                                                 \
    {                                                                                                                  \
        const MessageBoxSeen& box_ = (seen);                                                                           \
        EXPECT_NE(box_.window, nullptr) << "no message box";                                                           \
        EXPECT_EQ(box_.caption, expectedCaption);                                                                      \
        EXPECT_EQ(box_.text, expectedText);                                                                            \
    } while (false)
