// Drives real windows the way a user's clicks and keys do, from another
// thread or another process than the one that runs them: menu commands,
// button clicks, typed text, keys, the real message boxes and the real
// common file dialog. Every wait is for a condition, with a timeout.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

constexpr std::chrono::milliseconds kWaitTimeout{10000};

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kWaitTimeout);

// In UTF-8.
std::string WindowText(HWND window);
std::string ControlText(HWND dialog, int id);

struct MessageBoxSeen
{
    HWND window = nullptr;
    std::string caption;
    std::string text;
};

class WindowDriver
{
public:
    // `uiThread` runs the windows to drive.
    explicit WindowDriver(DWORD uiThread) : m_uiThread(uiThread) {}

    DWORD UiThread() const { return m_uiThread; }

    // A visible top-level window of the UI thread with this exact title, or null.
    HWND FindWindowTitled(const std::string& title) const;
    HWND WaitForWindowTitled(const std::string& title) const;
    // A message box of the UI thread (a dialog with the static text 0xFFFF), or null.
    HWND FindMessageBox() const;
    // Waits for a message box, reads it and presses its OK button; an empty
    // result when none came.
    MessageBoxSeen AcceptMessageBox() const;
    // The same, pressing `button` (IDYES, IDNO, ...).
    MessageBoxSeen AnswerMessageBox(int button) const;
    // The same, pressing Enter as the keyboard does: the box's default button.
    MessageBoxSeen AnswerMessageBoxWithEnter() const;
    bool WaitUntilClosed(HWND window) const;

    // The user's actions.
    void Command(HWND window, int command) const;
    void Click(HWND dialog, int id) const;
    void SelectListItem(HWND dialog, int id, int index) const;
    // Focuses the field as Tab would, selects its text and types over it.
    bool TypeText(HWND dialog, int id, const std::string& text) const;
    // Replaces the field's text without its typing limit, as a program
    // pasting into it would.
    void SetText(HWND dialog, int id, const std::string& text) const;
    // Moves the focus as Tab does (which also makes a push button the default).
    void Focus(HWND dialog, int id) const;
    // The UI thread's window that has the keyboard focus, or null.
    HWND FocusedWindow() const;
    // A key pressed and released on the UI thread's focused window.
    bool PressKey(WORD virtualKey) const;
    // Ctrl held down while `virtualKey` is pressed and released, sent through
    // the system's input as a keyboard sends keys, to the focused window of
    // the UI thread once one of its windows is the foreground window. Unlike
    // posted key messages this moves the UI thread's key state, which its
    // accelerators and the typed characters of Ctrl keys read.
    bool PressWithControl(WORD virtualKey) const;

    // In the common file dialog that is up (or about to be): types the path
    // (UTF-8) into its file-name box and presses Open, or presses Cancel.
    bool ChooseFile(const std::string& path) const;
    bool CancelFileDialog() const;
    // The file name the common file dialog that is up proposes.
    std::string ProposedFileName() const;
    // Types the path and presses Open or Save without waiting for the dialog
    // to close (a question about the file may come first).
    bool EnterFileName(const std::string& path) const;
    // The file types the common file dialog that is up lists, in order; and
    // the choice of the one at `index`, as a user picks it from the list.
    std::vector<std::string> FileTypes() const;
    bool ChooseFileType(int index) const;
    // The common file dialog that is up, or null.
    HWND FindFileDialog() const;

private:
    HWND WaitForFileDialog() const;
    // Waits for a message box, reads it, lets `answer` answer it and waits for it to close.
    MessageBoxSeen AnswerMessageBoxBy(const std::function<void(HWND)>& answer) const;

    DWORD m_uiThread;
};
