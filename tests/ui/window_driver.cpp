// Driving real windows through their messages.
#include "window_driver.h"

#include <thread>
#include <vector>

namespace {

// The Explorer-style open dialog's file-name combo box, and its file types'.
constexpr int kFileNameCombo = 1148;
constexpr int kFileTypeCombo = 1136;
// A message box's text control.
constexpr int kMessageBoxText = 0xFFFF;

// The driver's texts are UTF-8 whatever this process's code page is.
std::wstring ToUtf16(const std::string& text)
{
    // UTF-16 never needs more units than UTF-8 needs bytes, so the byte count plus a null is
    // enough: "é" is two bytes but one unit. A failed conversion returns 0 and yields an empty
    // string.
    std::wstring wide(text.size() + 1, L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    wide.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    return wide;
}

std::string ToUtf8(const wchar_t* text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // `length` includes the null that the last resize drops. On failure the one-character buffer
    // shrinks to an empty string.
    std::string narrow(static_cast<size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    narrow.resize(narrow.size() - 1);
    return narrow;
}

std::string ClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Collects the thread's visible top-level windows of class #32770, the system's dialog class,
// which message boxes and file dialogs share. The finders below tell them apart by title or by the
// controls they contain.
std::vector<HWND> ThreadDialogs(DWORD thread)
{
    std::vector<HWND> found;
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM list) -> BOOL {
            if (IsWindowVisible(window) && ClassOf(window) == "#32770")
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so it runs at least once even with a zero timeout.
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string WindowText(HWND window)
{
    // WM_GETTEXT reaches windows of other threads and processes alike.
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return ToUtf8(text.data());
}

std::string ControlText(HWND dialog, int id)
{
    return WindowText(GetDlgItem(dialog, id));
}

HWND WindowDriver::FindWindowTitled(const std::string& title) const
{
    for (HWND window : ThreadDialogs(m_uiThread))
        if (WindowText(window) == title)
            return window;
    return nullptr;
}

HWND WindowDriver::WaitForWindowTitled(const std::string& title) const
{
    HWND found = nullptr;
    // The assignment inside the condition keeps the handle of the last try, so a timeout leaves
    // null.
    WaitUntil([&] { return (found = FindWindowTitled(title)) != nullptr; });
    return found;
}

HWND WindowDriver::FindMessageBox() const
{
    // The file-name combo box rules out a file dialog, which may also have a control with the
    // text's id.
    for (HWND window : ThreadDialogs(m_uiThread))
        if (GetDlgItem(window, kMessageBoxText) != nullptr && GetDlgItem(window, kFileNameCombo) == nullptr)
            return window;
    return nullptr;
}

MessageBoxSeen WindowDriver::AcceptMessageBox() const
{
    return AnswerMessageBox(IDOK);
}

MessageBoxSeen WindowDriver::AnswerMessageBox(int button) const
{
    return AnswerMessageBoxBy([&](HWND box) { Click(box, button); });
}

MessageBoxSeen WindowDriver::AnswerMessageBoxWithEnter() const
{
    return AnswerMessageBoxBy([&](HWND box) {
        // Enter goes to the focused button, the default, once the box has it.
        WaitUntil([&] {
            // Waits until the focused window is a direct child of this box; before that, the key
            // would be posted to whatever had the focus earlier.
            GUITHREADINFO info = {};
            info.cbSize = sizeof info;
            return GetGUIThreadInfo(m_uiThread, &info) && info.hwndFocus != nullptr && GetParent(info.hwndFocus) == box;
        });
        PressKey(VK_RETURN);
    });
}

// Shared course of the message box answers: wait for a box, record it, answer it, wait for it to
// go. Caption and text are read before the answer because the window is destroyed by it. The
// closing wait keeps the next search from finding the same box again. If no box comes, `answer` is
// not called and the returned window is null.
MessageBoxSeen WindowDriver::AnswerMessageBoxBy(const std::function<void(HWND)>& answer) const
{
    MessageBoxSeen seen;
    if (!WaitUntil([&] { return (seen.window = FindMessageBox()) != nullptr; }))
        return seen;
    seen.caption = WindowText(seen.window);
    seen.text = ControlText(seen.window, kMessageBoxText);
    answer(seen.window);
    WaitUntilClosed(seen.window);
    return seen;
}

bool WindowDriver::WaitUntilClosed(HWND window) const
{
    return WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); });
}

void WindowDriver::Command(HWND window, int command) const
{
    // Posted rather than sent: a command that opens a modal dialog would hold a sent message until
    // that dialog closed, and the test could not drive it.
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void WindowDriver::Click(HWND dialog, int id) const
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void WindowDriver::SelectListItem(HWND dialog, int id, int index) const
{
    HWND list = GetDlgItem(dialog, id);
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a user's choice would
    // cause is posted separately.
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

bool WindowDriver::TypeText(HWND dialog, int id, const std::string& text) const
{
    Focus(dialog, id);
    HWND field = GetDlgItem(dialog, id);
    SendMessageA(field, EM_SETSEL, 0, -1);
    // A backspace over the selection first, so that an empty text clears it.
    PostMessageA(field, WM_CHAR, VK_BACK, 1);
    // Characters are posted one by one so that the field's own typing limit and filters apply. The
    // cast keeps bytes from 0x80 up from being sign-extended.
    for (char c : text)
        PostMessageA(field, WM_CHAR, static_cast<unsigned char>(c), 1);
    // A field that refuses or cuts the text never matches it, so the result is false after the
    // timeout.
    return WaitUntil([&] { return WindowText(field) == text; });
}

void WindowDriver::SetText(HWND dialog, int id, const std::string& text) const
{
    const std::wstring wide = ToUtf16(text);
    // WM_SETTEXT is not held to an edit control's typing limit, so this can put in text longer
    // than TypeText could.
    SendMessageW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void WindowDriver::Focus(HWND dialog, int id) const
{
    // TRUE says that wParam is a control handle. Unlike a bare SetFocus, this message also lets
    // the dialog update its default button.
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, id)), TRUE);
}

HWND WindowDriver::FocusedWindow() const
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(m_uiThread, &info) ? info.hwndFocus : nullptr;
}

bool WindowDriver::PressKey(WORD virtualKey) const
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(m_uiThread, &info) || info.hwndFocus == nullptr)
        return false;
    PostMessageA(info.hwndFocus, WM_KEYDOWN, virtualKey, 1);
    // Bits 30 and 31 mark a key that was down and is now released; the low 1 is the repeat count.
    PostMessageA(info.hwndFocus, WM_KEYUP, virtualKey, 0xC0000001);
    return true;
}

// Posted key messages do not change the keyboard state that shortcut handling reads for Ctrl, so
// real input is injected. Such input goes to the foreground window, hence the wait until the
// driven thread owns it.
bool WindowDriver::PressWithControl(WORD virtualKey) const
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(m_uiThread, &info) || info.hwndActive == nullptr)
        return false;
    const bool foreground = WaitUntil([&] {
        HWND current = GetForegroundWindow();
        if (current != nullptr && GetWindowThreadProcessId(current, nullptr) == m_uiThread)
            return true;
        // Windows may refuse the request, so it is repeated on each poll until the foreground
        // window is one of the thread's own.
        SetForegroundWindow(info.hwndActive);
        return false;
    });
    if (!foreground)
        return false;
    const WORD sequence[4] = {VK_CONTROL, virtualKey, virtualKey, VK_CONTROL};
    INPUT keys[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = sequence[i];
        keys[i].ki.wScan = static_cast<WORD>(MapVirtualKeyA(sequence[i], MAPVK_VK_TO_VSC));
        // The first two entries press Ctrl and then the key; the last two release them in reverse
        // order.
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    return SendInput(4, keys, sizeof keys[0]) == 4;
}

HWND WindowDriver::WaitForFileDialog() const
{
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindFileDialog()) != nullptr; });
    return found;
}

HWND WindowDriver::FindFileDialog() const
{
    for (HWND window : ThreadDialogs(m_uiThread))
        if (GetDlgItem(window, kFileNameCombo) != nullptr)
            return window;
    return nullptr;
}

namespace {

// The edit inside the file dialog's file-name combo box.
HWND FileNameField(HWND dialog)
{
    HWND combo = GetDlgItem(dialog, kFileNameCombo);
    HWND edit = FindWindowExA(combo, nullptr, "Edit", nullptr);
    // Falls back to the combo box itself when it has no edit as a direct child.
    return edit != nullptr ? edit : combo;
}

} // namespace

bool WindowDriver::EnterFileName(const std::string& path) const
{
    HWND dialog = WaitForFileDialog();
    if (dialog == nullptr)
        return false;
    const std::wstring widePath = ToUtf16(path);
    SendMessageW(FileNameField(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(widePath.c_str()));
    // The click is only posted, so true means that the name was handed over, not that the dialog
    // accepted it or closed.
    Click(dialog, IDOK);
    return true;
}

std::string WindowDriver::ProposedFileName() const
{
    HWND dialog = WaitForFileDialog();
    return dialog != nullptr ? WindowText(FileNameField(dialog)) : std::string();
}

bool WindowDriver::ChooseFile(const std::string& path) const
{
    // The handle is taken before the name is entered, because afterwards the dialog may be gone
    // and a new search would wait in vain.
    HWND dialog = WaitForFileDialog();
    return EnterFileName(path) && WaitUntilClosed(dialog);
}

std::vector<std::string> WindowDriver::FileTypes() const
{
    std::vector<std::string> types;
    HWND dialog = WaitForFileDialog();
    if (dialog == nullptr)
        return types;
    HWND combo = GetDlgItem(dialog, kFileTypeCombo);
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
    {
        // CB_GETLBTEXTLEN leaves out the null, so one unit is added for it.
        std::vector<wchar_t> text(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        types.push_back(ToUtf8(text.data()));
    }
    return types;
}

bool WindowDriver::ChooseFileType(int index) const
{
    HWND dialog = WaitForFileDialog();
    if (dialog == nullptr)
        return false;
    // A choice from the list ends with CBN_SELENDOK, which the dialog takes
    // the type from.
    SelectListItem(dialog, kFileTypeCombo, index);
    HWND combo = GetDlgItem(dialog, kFileTypeCombo);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(kFileTypeCombo, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo));
    // An index outside the list clears the selection, so the combo box reports -1 and the wait
    // ends in false.
    return WaitUntil([&] { return SendMessageW(combo, CB_GETCURSEL, 0, 0) == index; });
}

bool WindowDriver::CancelFileDialog() const
{
    HWND dialog = WaitForFileDialog();
    if (dialog == nullptr)
        return false;
    Click(dialog, IDCANCEL);
    return WaitUntilClosed(dialog);
}
