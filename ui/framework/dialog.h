// CDialog: a modal dialog made from a dialog template, with data exchange
// between its controls and bound strings, and a message map.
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

    // Shows the dialog and runs it until it ends; returns what EndDialog was given.
    INT_PTR DoModal();
    // TRUE: controls to bound strings, with the length checks; FALSE: bound
    // strings to controls, setting the typing limits. FALSE when a check failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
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

    // From a handler: let the dialog manager do its default for this message.
    void Default() { m_passToDefault = true; }
    void OnPaint() { Default(); }

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    const MessageMapEntry* FindEntry(UINT message, UINT code, UINT id) const;
    void CenterOverOwner();

    UINT m_templateId;
    CWnd* m_parent;
    bool m_passToDefault = false;
};
