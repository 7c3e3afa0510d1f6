// Browsing for a bitmap into a path field.
#include "ui/bitmap_browse.h"

#include "ui/framework/file_dialog.h"

void BrowseBitmapIntoField(CWnd& dialog, int fieldId)
{
    CFileDialog fileDialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_ENABLESIZING,
                           "Windows Bitmap File (*.bmp)|*.bmp|All Files (*.*)|*.*||", &dialog);
    fileDialog.DoModal();
    const CString path = fileDialog.GetPathName();
    if (path.IsEmpty())
        return;
    CWnd field = dialog.GetDlgItem(fieldId);
    field.SetWindowText(path);
    // The end of a long path, the file's name, in view.
    field.SendMessage(EM_SETSEL, static_cast<WPARAM>(path.GetLength()), path.GetLength());
    field.SendMessage(EM_SCROLLCARET);
}
