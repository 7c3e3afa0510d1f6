// Browsing for a bitmap or a picture into a path field.
#include "ui/bitmap_browse.h"

#include "ui/folder_memory.h"
#include "ui/framework/file_dialog.h"

namespace {

// `folderName`: the dialog's name in the folder memory.
void BrowseIntoField(CWnd& dialog, int fieldId, const char* filter, const char* folderName)
{
    CFileDialog fileDialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_ENABLESIZING, filter, &dialog);
    DoModalInFolder(fileDialog, folderName);
    const CString path = fileDialog.GetPathName();
    if (!path.IsEmpty())
        PutPathIntoField(dialog, fieldId, static_cast<const char*>(path));
}

} // namespace

void PutPathIntoField(CWnd& dialog, int fieldId, const std::string& path)
{
    CWnd field = dialog.GetDlgItem(fieldId);
    field.SetWindowText(path.c_str());
    // The end of a long path, the file's name, in view.
    const LPARAM end = static_cast<LPARAM>(::GetWindowTextLengthA(field.m_hWnd));
    field.SendMessage(EM_SETSEL, static_cast<WPARAM>(end), end);
    field.SendMessage(EM_SCROLLCARET);
}

void BrowseBitmapIntoField(CWnd& dialog, int fieldId)
{
    BrowseIntoField(dialog, fieldId, "Windows Bitmap File (*.bmp)|*.bmp|All Files (*.*)|*.*||", "ConverterFolder");
}

void BrowsePictureIntoField(CWnd& dialog, int fieldId)
{
    BrowseIntoField(dialog, fieldId,
                    "Pictures (*.png; *.bmp)|*.png;*.bmp|Windows Bitmap File (*.bmp)|*.bmp|All Files (*.*)|*.*||",
                    "ImportFolder");
}
