// CMainDialog's drops and clipboard: a picture dropped opens the import
// dialog for the selected entry with its path, any other file is opened as
// a ROM; Copy picture puts the picture shown on the clipboard, Paste picture
// opens the import dialog with the clipboard's.
#include "ui/main_dialog.h"

#include "sprite/picture.h"
#include "sprite/picture_file.h"
#include "texts/picture_file_texts.h"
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

void CMainDialog::OnEditPastePicture()
{
    if (!m_rom)
        return;
    Picture pasted;
    PictureFileRead read;
    if (!ReadClipboardPicture(m_hWnd, pasted, read))
    {
        // The menu item was grayed when the clipboard held none; another
        // program may have emptied it since, or hold it open.
        MessageBox("The clipboard holds no picture that can be taken.");
        return;
    }
    // As the import dialog refuses a file, without the dialog: there is no
    // picture to show.
    if (read.code != PictureFileCode::Ok)
        MessageBox(PictureFileRefusalText(read).c_str());
    else
        ImportPicture(std::string(), &pasted);
}

void CMainDialog::OnInitMenuPopup(WPARAM menu, LPARAM)
{
    // Asked each time: the clipboard changes while Vorlin is not looking.
    const bool paste = m_rom && ClipboardHoldsPicture();
    ::EnableMenuItem(reinterpret_cast<HMENU>(menu), ID_EDIT_PASTE_PICTURE,
                     MF_BYCOMMAND | (paste ? MF_ENABLED : MF_GRAYED));
}
