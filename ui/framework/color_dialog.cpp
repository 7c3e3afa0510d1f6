// CColorDialog: the common Color dialog.
#include "ui/framework/color_dialog.h"

#include "ui/framework/wnd.h"

// Wraps ChooseColorA around one structure: the constructor fills it, DoModal runs the dialog on it
// and GetColor reads its result.
COLORREF CColorDialog::s_customColours[16] = {};

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : m_parent(parent)
{
    m_cc.lStructSize = sizeof m_cc;
    m_cc.rgbResult = initial;
    m_cc.lpCustColors = s_customColours;
    m_cc.Flags = flags;
}

INT_PTR CColorDialog::DoModal()
{
    m_cc.hwndOwner = m_parent != nullptr ? m_parent->m_hWnd : nullptr;
    const COLORREF initial = m_cc.rgbResult;
    if (::ChooseColorA(&m_cc))
        return IDOK;
    // The dialog may have written to rgbResult before it was cancelled.
    m_cc.rgbResult = initial;
    return IDCANCEL;
}
