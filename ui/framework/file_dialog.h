// CFileDialog: the common Open and Save As dialogs.
#pragma once

#include <windows.h>

#include <string>

#include "ui/framework/path_length.h"
#include "ui/framework/string.h"

class CWnd;

class CFileDialog
{
public:
    // TRUE: Open; FALSE: Save As, proposing `fileName`. `filter` is pairs
    // of "text|pattern|", ended by a second "|".
    CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY, const char* filter = nullptr, CWnd* parent = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // The folder the dialog opens in when its file name has none.
    void SetInitialFolder(const std::string& folder) { m_ofn.lpstrInitialDir = (m_folder = folder).c_str(); }
    INT_PTR DoModal();
    // The chosen file's full path; empty after cancelling.
    CString GetPathName() const { return CString(m_fileName); }

    // What the dialog is made from, for what the constructor does not set
    // (lpstrTitle, the dialog's title).
    OPENFILENAMEA m_ofn = {};

private:
    BOOL m_openFileDialog;
    std::string m_filter;
    std::string m_defaultExtension;
    std::string m_folder;
    // The longest path the dialog returns, terminator included.
    char m_fileName[kMaxPathBytes] = {};
    CWnd* m_parent;
};
