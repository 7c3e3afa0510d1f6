// The window tests' fixture.
#include "window_test.h"

#include "res/resource.h"
#include <cstdio>
#include <optional>

#include "rom/rom_open.h"
#include "rom/sprite_table.h"
#include "support/rom_image.h"
#include "ui/framework/win_app.h"
#include "ui/main_dialog.h"
#include "ui/rom_journal.h"
#include "ui/settings.h"

namespace {

// The test executable's stand-in for the program's application object,
// named as Vorlin.exe names its own.
CWinApp g_testApp("Vorlin");

} // namespace

// Hands out a reference to the dialog's own m_rom, so what ReopenRom assigns through it is what
// the dialog goes on using.
struct MainDialogTestAccess
{
    static std::optional<OpenedRom>& Rom(CMainDialog& dialog) { return dialog.m_rom; }
};

void WindowTest::SetUpTestSuite()
{
    g_testApp.SetInstance(GetModuleHandleA(nullptr));
}

void WindowTest::TearDown()
{
    // The journal and the settings are globals shared by the tests in this process, so each is
    // reset here.
    g_romJournal.Clear();
    // The recent ROMs and the folders one test left, kept in memory only.
    g_settings.Load("");
}

void WindowTest::RunMainWindow(const std::function<void(const WindowDriver&, HWND)>& script)
{
    // The window goes with its ROM, as at the end of the process: the test's
    // ROM file can go then.
    CMainDialog dialog;
    // Both pointers refer to a local, so they are cleared before it goes. A failed ASSERT in the
    // lambda below leaves only the lambda, so the clearing still runs.
    g_testApp.m_pMainWnd = &dialog;
    m_mainDialog = &dialog;
    RunDialog(dialog, [&](WindowDriver& driver) {
        HWND main = driver.WaitForWindowTitled("Vorlin - No File Loaded");
        ASSERT_NE(main, nullptr) << "the main window did not come up";
        script(driver, main);
        // The Undo steps a script leaves would bring up the question at the
        // end of the run; the tests of the question answer it themselves.
        if (IsWindow(main))
            RunOnUiThread(main, [] { g_romJournal.Clear(); });
    });
    g_testApp.m_pMainWnd = nullptr;
    m_mainDialog = nullptr;
}

bool WindowTest::ReopenRom(HWND main, FileAccess access)
{
    bool reopened = false;
    const bool ran = RunOnUiThread(main, [&] {
        std::optional<OpenedRom>& rom = MainDialogTestAccess::Rom(*m_mainDialog);
        if (!rom)
            return;
        const std::string path = rom->Path();
        // The new handle is opened before the old one is replaced. If opening fails, the ROM is
        // left with the unopened result and the caller gets false.
        rom->file = FileHandle::Open(path, access);
        reopened = rom->file.IsOpen();
    });
    return ran && reopened;
}

bool IsTextWithReason(const std::string& text, const std::string& first)
{
    const std::string head = first + "\n";
    // With `first` "E", "E\nDisk full" passes; "E\n" has no reason, and "E\nA\nB" has a line too
    // many.
    return text.size() > head.size() && text.compare(0, head.size(), head) == 0 &&
           text.find('\n', head.size()) == std::string::npos;
}

bool IsTextWithReasonThen(const std::string& text, const std::string& first, const std::string& last)
{
    const std::string tail = "\n" + last;
    // The size check keeps the subtraction from wrapping. "E\nR\nL" with `last` "L" is cut to
    // "E\nR", which the two-line check then judges.
    return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0 &&
           IsTextWithReason(text.substr(0, text.size() - tail.size()), first);
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string LoadedTitle(const std::string& path)
{
    return "Vorlin 1.0 - File Loaded - " + FileNameOf(path);
}

void ChooseThroughOpen(const WindowDriver& driver, HWND main, const std::string& path)
{
    driver.Command(main, ID_FILE_OPEN);
    EXPECT_TRUE(driver.ChooseFile(path)) << "the file dialog did not take " << path;
}

bool OpenRomThroughMenu(const WindowDriver& driver, HWND main, const std::string& path)
{
    ChooseThroughOpen(driver, main, path);
    // The title holds no folder, so if a ROM of the same file name is already open, this can be
    // true before the new one has loaded.
    return WaitUntil([&] { return WindowText(main) == LoadedTitle(path); });
}

MessageBoxSeen Apply(const WindowDriver& driver, HWND main, const std::string& pointer, const std::string& size)
{
    EXPECT_TRUE(driver.TypeText(main, IDC_SNES_POINTER, pointer));
    EXPECT_TRUE(driver.TypeText(main, IDC_SIZE, size));
    driver.Click(main, IDC_APPLY);
    // Takes only the first box; one that follows it, such as a write error, is left for the caller
    // to answer.
    return driver.AcceptMessageBox();
}

std::string Hex6(uint32_t value)
{
    char text[16];
    snprintf(text, sizeof text, "%.6X", static_cast<unsigned>(value));
    return text;
}

bool SelectEntry(const WindowDriver& driver, HWND main, int index)
{
    driver.SelectListItem(main, IDC_SPRITE_LIST, index);
    // Entry 1 starts 5 bytes after the table's start at 0xE64EE, so the text awaited is "0E64F3".
    const std::string offset = Hex6(kSpriteTableStart + kSpriteEntrySize * index);
    return WaitUntil([&] { return ControlText(main, IDC_PTR_LOCATION) == offset; });
}

bool MenuItemGrayed(HWND window, UINT command)
{
    // GetMenuState gives -1 for a command the menu lacks, which has the MF_GRAYED bit set too, so
    // a missing item also reads as grayed.
    return (GetMenuState(GetMenu(window), command, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

std::string MenuItemText(HWND window, UINT command)
{
    char text[128] = {};
    GetMenuStringA(GetMenu(window), command, text, sizeof text, MF_BYCOMMAND);
    return text;
}

bool IsEnabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

bool Checked(HWND dialog, int id)
{
    return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Press(HWND dialog, int id)
{
    // Posted, not sent, so the caller isn't held up by a modal box the click opens; it must wait
    // for the effect itself.
    PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}
