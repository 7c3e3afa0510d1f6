// CWnd: window operations used by the dialogs.
#include "ui/framework/wnd.h"

#include <vector>

#include "ui/framework/win_app.h"

// Forwards each operation to the ANSI Win32 call on the held handle, with added steps for reading
// text, changing styles and captioning message boxes.
CWnd CWnd::GetDlgItem(int id) const
{
    return CWnd(::GetDlgItem(m_hWnd, id));
}

void CWnd::SetWindowText(const char* text)
{
    ::SetWindowTextA(m_hWnd, text);
}

CString CWnd::GetWindowText() const
{
    const int length = ::GetWindowTextLengthA(m_hWnd);
    // One byte more than the reported length, for the terminator. That length can exceed the real
    // one, so the result ends at the first null.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    ::GetWindowTextA(m_hWnd, text.data(), length + 1);
    return CString(text.data());
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add)
{
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE));
    const DWORD wanted = (style & ~remove) | add;
    if (wanted == style)
        return FALSE;
    if ((wanted ^ style) & WS_DISABLED)
        ::EnableWindow(m_hWnd, (wanted & WS_DISABLED) == 0);
    // EnableWindow has already brought WS_DISABLED to its wanted state, so writing the whole style
    // here does not undo it.
    if ((wanted ^ style) & ~WS_DISABLED)
        ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(wanted));
    return TRUE;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) const
{
    if (caption == nullptr)
        caption = AfxGetApp()->m_pszAppName;
    return ::MessageBoxA(m_hWnd, text, caption, type);
}
