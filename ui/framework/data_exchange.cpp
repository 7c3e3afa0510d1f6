// Data exchange between controls and bound strings.
#include "ui/framework/data_exchange.h"

#include <cstdio>

#include "ui/framework/dialog.h"

HWND CDataExchange::PrepareEditCtrl(int id)
{
    if (m_failed)
        return nullptr;
    m_lastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    return m_lastControl;
}

void CDataExchange::Fail()
{
    m_failed = true;
    if (m_lastControl == nullptr)
        return;
    // WM_NEXTDLGCTL moves the focus the way the dialog manager does, keeping
    // the default button right.
    ::SendMessageA(m_pDlgWnd->m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_lastControl), TRUE);
    ::SendMessageA(m_lastControl, EM_SETSEL, 0, -1);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    HWND control = pDX->PrepareEditCtrl(id);
    if (control == nullptr)
        return;
    CWnd field(control);
    if (pDX->m_bSaveAndValidate)
        value = field.GetWindowText();
    else
        field.SetWindowText(value);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars)
{
    if (pDX->Failed() || pDX->LastControl() == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate)
    {
        ::SendMessageA(pDX->LastControl(), EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
        return;
    }
    // Characters as the edit control's typing limit counts them (UTF-16
    // units), not the bytes they take in the code page, which under UTF-8
    // are up to three.
    const int length = ::MultiByteToWideChar(CP_ACP, 0, value, -1, nullptr, 0) - 1;
    if (length <= maxChars)
        return;
    char prompt[64];
    snprintf(prompt, sizeof prompt, "Please enter no more than %d characters.", maxChars);
    pDX->m_pDlgWnd->MessageBox(prompt, nullptr, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}
