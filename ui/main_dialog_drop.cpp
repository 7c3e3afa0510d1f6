// CMainDialog's drops and clipboard: a picture dropped opens the import
// dialog for the selected entry with its path, any other file is opened as
// a ROM; Copy picture puts the picture shown on the clipboard.
#include "ui/main_dialog.h"

#include "ui/file_drop.h"
#include "ui/picture_clipboard.h"

void CMainDialog::OnDropFiles(WPARAM drop, LPARAM)
{
    const std::string path = FirstDroppedPath(reinterpret_cast<HDROP>(drop));
    if (path.empty())
        return;
    if (!IsPictureFile(path))
    {
        OpenRomFile(path);
        UpdateMenu();
    }
    else if (!m_rom)
        MessageBox("Open a ROM first.");
    else
        ImportPicture(path);
}

void CMainDialog::OnEditCopyPicture()
{
    if (!m_rom || !m_pictureShown)
        return;
    if (!CopyPictureToClipboard(m_hWnd, m_picture, m_shownColours))
        MessageBox("The picture could not be put on the clipboard.");
}
