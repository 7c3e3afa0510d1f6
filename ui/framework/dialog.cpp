// CDialog: the modal run, the message hook, the dialog procedure with its
// message map, data exchange and the default OK and Cancel.
#include "ui/framework/dialog.h"

#include "ui/framework/data_exchange.h"
#include "ui/framework/win_app.h"

namespace {

// The innermost dialog run on this thread: the one whose loop takes the
// messages, unless a message box or a common dialog runs over it.
thread_local CDialog* t_running = nullptr;

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

INT_PTR CDialog::DoModal()
{
    HWND owner = m_parent != nullptr ? m_parent->m_hWnd : nullptr;
    CWinApp* app = AfxGetApp();
    if (owner == nullptr && app->m_pMainWnd != nullptr && app->m_pMainWnd != this)
        owner = app->m_pMainWnd->m_hWnd;

    // One hook for the thread, from its outermost run on: a second one would
    // offer each message twice.
    CDialog* const outer = t_running;
    t_running = this;
    HHOOK hook =
        outer == nullptr ? ::SetWindowsHookExA(WH_MSGFILTER, MessageFilter, nullptr, ::GetCurrentThreadId()) : nullptr;
    m_result = IDCANCEL;
    const INT_PTR made = ::DialogBoxParamA(app->m_hInstance, MAKEINTRESOURCEA(m_templateId), owner, DialogProc,
                                           reinterpret_cast<LPARAM>(this));
    if (hook != nullptr)
        ::UnhookWindowsHookEx(hook);
    t_running = outer;
    // A loop that met WM_QUIT has put it back for the program's loop and
    // ended without EndDialog: m_result is still IDCANCEL then.
    return made == -1 ? -1 : m_result;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.Failed();
}

void CDialog::EndDialog(int result)
{
    // The dialog manager enables the owner again before the dialog goes, so
    // that the activation returns to it.
    m_result = result;
    ::EndDialog(m_hWnd, result);
    // Wakes the loop when the call came from a message sent by another
    // thread, which GetMessage handles without returning.
    ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// `this` arrives with WM_INITDIALOG and is kept in DWLP_USER; the few
// messages before it get the dialog manager's default.
INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_INITDIALOG)
    {
        auto* dialog = reinterpret_cast<CDialog*>(lParam);
        ::SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
        dialog->m_hWnd = hwnd;
        const BOOL focusDefault = dialog->OnInitDialog();
        dialog->CenterOverOwner();
        return focusDefault;
    }
    auto* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrA(hwnd, DWLP_USER));
    if (dialog == nullptr)
        return FALSE;
    if (message == WM_NCDESTROY)
    {
        ::SetWindowLongPtrA(hwnd, DWLP_USER, 0);
        dialog->m_hWnd = nullptr;
        return FALSE;
    }
    return dialog->OnMessage(message, wParam, lParam);
}

LRESULT CALLBACK CDialog::MessageFilter(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    auto* message = reinterpret_cast<MSG*>(lParam);
    CDialog* dialog = t_running;
    // The loops of message boxes and common dialogs call the hook too; one
    // running over the dialog has disabled it.
    if (code == MSGF_DIALOGBOX && dialog != nullptr && dialog->m_hWnd != nullptr && ::IsWindowEnabled(dialog->m_hWnd) &&
        dialog->PreTranslateMessage(message))
        return TRUE;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

INT_PTR CDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    UINT code = message == WM_COMMAND ? HIWORD(wParam) : 0;
    // An accelerator's command (code 1, no control) is the menu's command.
    if (message == WM_COMMAND && code == 1 && lParam == 0)
        code = 0;
    UINT id = 0;
    if (message == WM_COMMAND)
        id = LOWORD(wParam);
    else if (message == WM_DRAWITEM)
        id = static_cast<UINT>(wParam);
    if (const MessageMapEntry* entry = FindEntry(message, code, id))
        return entry->invoke(*this, wParam, lParam);
    if (message != WM_COMMAND)
        return FALSE;
    // A notification other than a click (EN_CHANGE, ...) is nobody's command.
    if (code != BN_CLICKED && lParam != 0)
        return FALSE;
    switch (id)
    {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return AfxGetApp()->OnCommand(id);
    }
}

const MessageMapEntry* CDialog::FindEntry(UINT message, UINT code, UINT id) const
{
    const MessageMap map = GetMessageMap();
    for (size_t i = 0; i < map.count; ++i)
    {
        const MessageMapEntry& entry = map.entries[i];
        if (entry.message == message && entry.code == code && entry.id == id)
            return &entry;
    }
    return nullptr;
}

// Centred over the owner, or on the screen's work area when there is none.
void CDialog::CenterOverOwner()
{
    RECT area;
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    if (owner != nullptr && ::IsWindowVisible(owner) && !::IsIconic(owner))
        ::GetWindowRect(owner, &area);
    else
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    RECT own;
    ::GetWindowRect(m_hWnd, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    const int x = area.left + (area.right - area.left - width) / 2;
    const int y = area.top + (area.bottom - area.top - height) / 2;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
