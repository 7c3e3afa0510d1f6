// CDialog: a modal dialog made from a dialog template, with data exchange
// between its controls and bound strings and a message map, run by the
// dialog manager's own loop; a message hook offers the dialog each message
// that loop takes (for its accelerators) before the dialog manager sees it.
#pragma once

#include <windows.h>

#include "ui/framework/message_map.h"
#include "ui/framework/wnd.h"

class CDataExchange;

class CDialog : public CWnd
{
public:
    // With no parent, the application's main window (if it is running) owns
    // the dialog.
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Shows the dialog and runs it until it ends, its owner disabled
    // meanwhile; returns what EndDialog was given (IDCANCEL when the loop
    // met WM_QUIT, -1 when the dialog could not be made).
    INT_PTR DoModal();
    // TRUE: controls to bound strings, with the length checks; FALSE: bound
    // strings to controls, setting the typing limits. FALSE when a check failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // Ends the modal loop once the current message is handled.
    void EndDialog(int result);
    // Dialog units of this dialog's template to client pixels.
    void MapDialogRect(RECT* rect) const { ::MapDialogRect(m_hWnd, rect); }

protected:
    // Moves the bound strings into the controls. TRUE: focus the first control.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange*) {}
    // The default OK: transfer with the checks, end only if they passed.
    virtual void OnOK();
    virtual void OnCancel();
    virtual MessageMap GetMessageMap() const { return {nullptr, 0}; }
    // Sees each message that the dialog's own loop takes, before the dialog
    // manager does (not those taken while a message box or another dialog
    // runs over it); TRUE when it has dealt with it (an accelerator translated).
    virtual BOOL PreTranslateMessage(MSG*) { return FALSE; }

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    // The WH_MSGFILTER hook: the dialog loops of the thread call it with
    // each message before the dialog manager handles it.
    static LRESULT CALLBACK MessageFilter(int code, WPARAM wParam, LPARAM lParam) noexcept;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    const MessageMapEntry* FindEntry(UINT message, UINT code, UINT id) const;
    void CenterOverOwner();

    UINT m_templateId;
    CWnd* m_parent;
    INT_PTR m_result = IDCANCEL;
};
