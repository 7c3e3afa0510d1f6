// CFileDialog: the common Open and Save As dialogs.
#include "ui/framework/file_dialog.h"

#include <commdlg.h>

#include <algorithm>
#include <cstdio>

#include "ui/framework/wnd.h"

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : m_openFileDialog(openFileDialog), m_parent(parent)
{
    // "a|b|" becomes "a\0b\0": the common dialog's form of a filter.
    m_filter = filter != nullptr ? filter : "";
    std::replace(m_filter.begin(), m_filter.end(), '|', '\0');
    m_defaultExtension = defaultExtension != nullptr ? defaultExtension : "";
    if (fileName != nullptr)
        snprintf(m_fileName, sizeof m_fileName, "%s", fileName);

    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.lpstrFile = m_fileName;
    m_ofn.nMaxFile = sizeof m_fileName;
    m_ofn.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
    m_ofn.Flags = flags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal()
{
    m_ofn.hwndOwner = m_parent != nullptr ? m_parent->m_hWnd : nullptr;
    if (m_openFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn))
        return IDOK;
    // Cancelled, or a path too long for the buffer (FNERR_BUFFERTOOSMALL,
    // which leaves its needed size in the first bytes): no path chosen.
    m_fileName[0] = '\0';
    return IDCANCEL;
}
