// CColorDialog: the common Color dialog.
#pragma once

#include <windows.h>

#include <commdlg.h>

class CWnd;

class CColorDialog
{
public:
    // Starts at `initial` when `flags` hold CC_RGBINIT (CC_FULLOPEN shows
    // the whole dialog, with its fields of red, green and blue).
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    CColorDialog(const CColorDialog&) = delete;
    CColorDialog& operator=(const CColorDialog&) = delete;

    // IDOK when a colour was chosen, IDCANCEL otherwise.
    INT_PTR DoModal();
    // The colour chosen; before DoModal, or after a cancel, the initial one.
    COLORREF GetColor() const { return m_cc.rgbResult; }

private:
    CHOOSECOLORA m_cc = {};
    CWnd* m_parent;
    // The dialog's 16 custom colours, as the user left them, for as long as
    // the program runs.
    static COLORREF s_customColours[16];
};
