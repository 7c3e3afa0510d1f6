// CMainDialog's picture panel: the selected entry's picture read from the
// file as the game shows it, drawn in the palette on screen, with its line.
#include "ui/main_dialog.h"

#include <string>

#include "texts/picture_texts.h"
#include "ui/picture_view.h"

void CMainDialog::ShowPicture(int index, int palette)
{
    m_pictureShown = false;
    m_picture = EntryPicture();
    m_pictureRead = m_rom && index >= 0 && index < kSpriteEntryCount;
    if (m_pictureRead)
    {
        m_picture = ReadEntryPicture(m_rom->Stream(), m_rom->map, index);
        m_pictureShown = m_picture.problem == PictureProblem::None;
    }
    m_shownPalette = palette >= 0 && palette < kPaletteCount ? palette : m_picture.palette;
    CWnd paletteList = GetDlgItem(IDC_PALETTE_LIST);
    // With no ROM the list shows no palette.
    paletteList.SendMessage(CB_SETCURSEL, m_rom ? static_cast<WPARAM>(m_shownPalette) : WPARAM(-1));
    paletteList.ModifyStyle(WS_DISABLED, m_pictureShown ? 0 : WS_DISABLED);
    ShowPictureLine();
    ShowColours();
}

void CMainDialog::ShowPictureLine()
{
    const std::string line = m_pictureRead ? DescribeShownPicture(m_picture, m_shownPalette) : std::string();
    GetDlgItem(IDC_PICTURE_LINE).SetWindowText(line.c_str());
}

void CMainDialog::OnDrawPicture(WPARAM, LPARAM drawItem)
{
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(drawItem);
    IndexedPicture picture;
    if (m_pictureShown)
        picture = {m_picture.pixels.data(), m_picture.width, m_picture.height, m_picture.width, m_shownColours};
    DrawPicture(item->hDC, item->rcItem, picture, ::GetSysColor(COLOR_BTNFACE));
}
