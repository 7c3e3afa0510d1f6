// Runs one of the program's dialogs modally on the test's own thread while a
// script drives it from a second thread, the way the system's own tests of
// dialogs post their steps into a modal loop.
#pragma once

#include <functional>

#include "ui/framework/dialog.h"
#include "window_driver.h"

// Runs `dialog` until it ends. Whatever the script leaves open when it
// returns (a box after a failed step, the dialog itself) is closed, so a
// failure never leaves the run hanging. Returns what DoModal returned.
INT_PTR RunDialog(CDialog& dialog, const std::function<void(WindowDriver&)>& script);

// Runs `step` on the UI thread once it has taken from its queue every
// message posted to `window` before this call, and waits for it. A posted
// click has then been handled, or is showing a box in its own modal loop.
// Only for dialogs run by RunDialog.
bool RunOnUiThread(HWND window, const std::function<void()>& step);

// RunOnUiThread with nothing to do: the UI thread has caught up.
inline bool Settle(HWND window)
{
    return RunOnUiThread(window, [] {});
}

// Ctrl+key through the system's input (WindowDriver::PressWithControl),
// then waits until the UI thread has taken the release of Ctrl, the last of
// the four, from its queue: whatever the keys do has been done then. Only
// for dialogs run by RunDialog.
bool PressWithControlAndWait(const WindowDriver& driver, WORD key);
