// CMainDialog's palette panel: the palette list, the swatches of the palette
// on screen with the line naming the colour pointed at, and a colour of it
// changed through the Color dialog.
#include "ui/main_dialog.h"

#include <string>

#include "edit/colour_change.h"
#include "edit/palette_edit.h"
#include "texts/palette_texts.h"
#include "ui/framework/color_dialog.h"
#include "ui/rom_journal.h"
#include "ui/swatch_strip.h"

void CMainDialog::OnSelchangePaletteList()
{
    const int number = static_cast<int>(GetDlgItem(IDC_PALETTE_LIST).SendMessage(CB_GETCURSEL));
    if (!m_rom || number < 0 || number >= kPaletteCount)
        return;
    ShowPalette(number);
    UpdateMenu();
}

void CMainDialog::ShowPalette(int number)
{
    m_shownPalette = number;
    GetDlgItem(IDC_PALETTE_LIST).SendMessage(CB_SETCURSEL, static_cast<WPARAM>(number));
    // The line of an enemy that shows no picture stays.
    if (m_pictureRead)
        ShowPictureLine();
    ShowColours();
}

void CMainDialog::ShowColours()
{
    // A palette that lies outside the file shows black, as the picture's own would.
    m_coloursShown = m_rom && ReadPaletteColours(m_rom->Stream(), m_rom->map, m_shownPalette, m_shownColours);
    if (!m_coloursShown)
        m_shownColours = Palette{};
    COLORREF colours[kSwatchCount];
    for (int i = 0; i < kSwatchCount; ++i)
    {
        const Rgb8& colour = m_shownColours[static_cast<size_t>(i)];
        colours[i] = RGB(colour.red, colour.green, colour.blue);
    }
    CWnd strip = GetDlgItem(IDC_PALETTE_COLOURS);
    strip.SendMessage(kSwatchSetColours, 0, reinterpret_cast<LPARAM>(colours));
    strip.ModifyStyle(WS_DISABLED, m_coloursShown ? 0 : WS_DISABLED);
    ShowPointedColour();
    ::InvalidateRect(GetDlgItem(IDC_PICTURE).m_hWnd, nullptr, FALSE);
}

void CMainDialog::ShowPointedColour()
{
    const int pointed = static_cast<int>(GetDlgItem(IDC_PALETTE_COLOURS).SendMessage(kSwatchGetPointed));
    std::string line;
    if (m_coloursShown && pointed >= 0 && pointed < kSwatchCount)
        line = SwatchText(pointed, Bgr555FromColour(m_shownColours[static_cast<size_t>(pointed)]));
    else if (m_coloursShown)
        line = "Click a colour to change it.";
    GetDlgItem(IDC_COLOUR_LINE).SetWindowText(line.c_str());
}

void CMainDialog::OnSwatchPointed()
{
    ShowPointedColour();
}

void CMainDialog::OnSwatchChosen()
{
    const int index = static_cast<int>(GetDlgItem(IDC_PALETTE_COLOURS).SendMessage(kSwatchGetChosen));
    if (!m_rom || !m_coloursShown || index < 0 || index >= kSwatchCount)
        return;
    const Rgb8 now = m_shownColours[static_cast<size_t>(index)];
    CColorDialog dialog(RGB(now.red, now.green, now.blue), CC_FULLOPEN | CC_RGBINIT, this);
    if (dialog.DoModal() != IDOK)
        return;
    const COLORREF chosen = dialog.GetColor();
    ColourChangeRequest request;
    request.palette = m_shownPalette;
    request.colours = {{index, {GetRValue(chosen), GetGValue(chosen), GetBValue(chosen)}}};
    const ColourChangePlan result =
        ChangeColours(m_rom->Stream(), m_rom->map, request, &g_romJournal, g_romJournal.Sum());
    if (!result.Done())
        MessageBox(ColourChangeFailureText(result).c_str());
    // The picture, the swatches and the line in the colours the file holds now.
    ShowColours();
    UpdateMenu();
}
