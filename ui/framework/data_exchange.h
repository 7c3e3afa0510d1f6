// Data exchange between a dialog's controls and its bound strings. A
// DoDataExchange is a column of DDX_Text calls, each followed by its DDV_
// rule. A failed rule stops the transfer: every later call does nothing.
#pragma once

#include <windows.h>

#include "ui/framework/string.h"

class CDialog;

class CDataExchange
{
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // Remembers the control for the rule that follows; null once failed.
    HWND PrepareEditCtrl(int id);
    // Puts the focus on the last prepared control, selects its text and
    // stops the transfer.
    void Fail();
    bool Failed() const { return m_failed; }
    HWND LastControl() const { return m_lastControl; }

    const BOOL m_bSaveAndValidate;
    CDialog* const m_pDlgWnd;

private:
    HWND m_lastControl = nullptr;
    bool m_failed = false;
};

void DDX_Text(CDataExchange* pDX, int id, CString& value);
// On load, the field's typing limit; on save, a text longer than `maxChars`
// shows a prompt and fails the transfer.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
