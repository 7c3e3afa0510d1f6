// Running a dialog with a script on a second thread.
#include "dialog_session.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

// A posted marker carries its number and the step to run.
const UINT kMarkerMessage = RegisterWindowMessageA("VorlinTestStepMarker");
std::atomic<WPARAM> g_markerPosted{0};
std::atomic<WPARAM> g_markerDone{0};
// Releases of Ctrl the UI thread has taken from its queue. (Its key state
// cannot tell: read between key messages, Wine gives the desktop's, which
// outlives each test process.)
std::atomic<int> g_controlReleases{0};

// Sees every message the UI thread's loops take from the queue, the nested
// loops of message boxes and file dialogs included.
LRESULT CALLBACK MarkerHook(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == kMarkerMessage)
    {
        const auto* step = reinterpret_cast<const std::function<void()>*>(message->lParam);
        (*step)();
        delete step;
        g_markerDone = message->wParam;
    }
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == WM_KEYUP && message->wParam == VK_CONTROL)
        ++g_controlReleases;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CloseWindowsOf(DWORD thread)
{
    std::vector<HWND> windows;
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows)
        if (IsWindowVisible(window))
            PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

} // namespace

INT_PTR RunDialog(CDialog& dialog, const std::function<void(WindowDriver&)>& script)
{
    const DWORD uiThread = GetCurrentThreadId();
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, MarkerHook, nullptr, uiThread);
    std::atomic<bool> ended{false};

    std::thread driverThread([&] {
        WindowDriver driver(uiThread);
        script(driver);
        for (int attempt = 0; attempt < 50 && !ended; ++attempt)
        {
            CloseWindowsOf(uiThread);
            WaitUntil([&] { return ended.load(); }, std::chrono::milliseconds(200));
        }
    });
    const INT_PTR result = dialog.DoModal();
    ended = true;
    driverThread.join();
    UnhookWindowsHookEx(hook);
    return result;
}

bool RunOnUiThread(HWND window, const std::function<void()>& step)
{
    const WPARAM marker = ++g_markerPosted;
    // Owned by the hook from here on, so that a step taken after a timeout
    // still finds it.
    PostMessageA(window, kMarkerMessage, marker, reinterpret_cast<LPARAM>(new std::function<void()>(step)));
    return WaitUntil([&] { return g_markerDone >= marker; });
}

bool PressWithControlAndWait(const WindowDriver& driver, WORD key)
{
    const int before = g_controlReleases;
    return driver.PressWithControl(key) && WaitUntil([&] { return g_controlReleases > before; });
}
