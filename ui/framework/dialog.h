// CDialog: a modal dialog made from a dialog template, with data exchange
// between its controls and bound strings, a message map, and a modal loop of
// its own that offers each message to the dialog (for its accelerators)
// before the dialog manager sees it.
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
    // Sees each message of the modal loop before the dialog manager does;
    // TRUE when it has dealt with it (an accelerator translated).
    virtual BOOL PreTranslateMessage(MSG*) { return FALSE; }

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    const MessageMapEntry* FindEntry(UINT message, UINT code, UINT id) const;
    void CenterOverOwner();
    // Takes messages from the queue until EndDialog or WM_QUIT.
    void RunModalLoop();

    UINT m_templateId;
    CWnd* m_parent;
    bool m_ended = false;
    INT_PTR m_result = IDCANCEL;
};
