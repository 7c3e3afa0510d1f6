// CWnd: a window handle with the handful of operations the dialogs use.
// It does not own the window.
#pragma once

#include <windows.h>

#include "ui/framework/menu.h"
#include "ui/framework/string.h"

class CWnd
{
public:
    CWnd() = default;
    explicit CWnd(HWND hwnd) : m_hWnd(hwnd) {}
    virtual ~CWnd() = default;

    // A child control; its m_hWnd is null when there is no such control.
    CWnd GetDlgItem(int id) const;
    void SetWindowText(const char* text);
    CString GetWindowText() const;
    // Clears then sets style bits. WS_DISABLED goes through EnableWindow, so
    // the control is really disabled and repaints as such.
    BOOL ModifyStyle(DWORD remove, DWORD add);
    // In client pixels of the parent.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // With no caption, the application's name is the caption.
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK) const;
    CMenu GetMenu() const { return CMenu(::GetMenu(m_hWnd)); }
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }

    HWND m_hWnd = nullptr;
};
