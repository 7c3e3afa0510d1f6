// CImportDialog: the picture, its place and its palette, the line, Import.
#include "ui/import_dialog.h"

#include <cstdio>
#include <string>

#include "edit/rom_expansion.h"
#include "rom/sprite_table.h"
#include "sprite/picture_file.h"
#include "texts/import_texts.h"
#include "texts/picture_texts.h"
#include "ui/bitmap_browse.h"
#include "ui/field_parsing.h"
#include "ui/framework/data_exchange.h"
#include "ui/picture_view.h"
#include "ui/rom_journal.h"

const MessageMapEntry CImportDialog::s_messageMap[] = {
    {WM_COMMAND, BN_CLICKED, IDC_IMPORT_BROWSE, Handler<&CImportDialog::OnBrowse>},
    {WM_COMMAND, EN_CHANGE, IDC_IMPORT_PATH, Handler<&CImportDialog::OnPathChange>},
    {WM_COMMAND, BN_CLICKED, IDC_PLACE_IN_PLACE, Handler<&CImportDialog::OnPlacementClicked>},
    {WM_COMMAND, BN_CLICKED, IDC_PLACE_AT, Handler<&CImportDialog::OnPlacementClicked>},
    {WM_COMMAND, BN_CLICKED, IDC_PLACE_FREE, Handler<&CImportDialog::OnPlacementClicked>},
    {WM_COMMAND, EN_CHANGE, IDC_PLACE_ADDRESS, Handler<&CImportDialog::ShowPlan>},
    {WM_COMMAND, BN_CLICKED, IDC_WRITE_PALETTE, Handler<&CImportDialog::ShowPlan>},
    {WM_COMMAND, BN_CLICKED, IDC_EXPAND_FIRST, Handler<&CImportDialog::ShowPlan>},
    {WM_DRAWITEM, 0, IDC_IMPORT_PREVIEW, Handler<&CImportDialog::OnDrawPreview>},
};

MessageMap CImportDialog::GetMessageMap() const
{
    return MessageMapOf(s_messageMap);
}

CImportDialog::CImportDialog(int entry, const EntryPicture& current, int palette, const OpenedRom& rom)
    : CDialog(IDD_IMPORT), m_entry(entry), m_current(current), m_palette(palette), m_rom(rom),
      m_bitmap(std::make_unique<SpriteCanvas>())
{
}

BOOL CImportDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    char description[kSpriteDescriptionSize];
    g_spriteTable[m_entry].GetDescription(description);
    SetWindowText(("Import picture into " + std::string(description)).c_str());
    char text[64];
    snprintf(text, sizeof text, "&Write the picture's colours to palette %d", m_palette);
    GetDlgItem(IDC_WRITE_PALETTE).SetWindowText(text);
    // Unchecked when no enemy shows the picture in a palette: there is none
    // that writing would be for.
    GetDlgItem(IDC_WRITE_PALETTE).SendMessage(BM_SETCHECK, m_current.paletteFromEnemy ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_PLACE_IN_PLACE).SendMessage(BM_SETCHECK, BST_CHECKED);
    // Room for free space made here, for a ROM that is shorter than 4 MiB;
    // it starts unchecked.
    m_expandable = PlanExpansion(m_rom.Stream(), m_rom.map).Done();
    ::ShowWindow(GetDlgItem(IDC_EXPAND_FIRST).m_hWnd, m_expandable ? SW_SHOW : SW_HIDE);
    UpdateInPlace();
    OnPlacementClicked();
    if (!m_takenPath.empty())
        PutPathIntoField(*this, IDC_IMPORT_PATH, m_takenPath);
    return TRUE;
}

void CImportDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_IMPORT_PATH, m_strPath);
    DDX_Text(pDX, IDC_PLACE_ADDRESS, m_strAddress);
    DDV_MaxChars(pDX, m_strAddress, 6);
}

void CImportDialog::OnBrowse()
{
    // The field's change notification does the rest.
    BrowsePictureIntoField(*this, IDC_IMPORT_PATH);
}

void CImportDialog::OnPathChange()
{
    LoadPreview();
    UpdateInPlace();
    ShowPlan();
}

void CImportDialog::OnPlacementClicked()
{
    const Placement placement = ChosenPlacement();
    GetDlgItem(IDC_PLACE_ADDRESS).ModifyStyle(WS_DISABLED, placement == Placement::AtAddress ? 0 : WS_DISABLED);
    GetDlgItem(IDC_EXPAND_FIRST).ModifyStyle(WS_DISABLED, placement == Placement::FreeSpace ? 0 : WS_DISABLED);
    ShowPlan();
}

void CImportDialog::LoadPreview()
{
    ClearCanvas(*m_bitmap);
    const CString path = GetDlgItem(IDC_IMPORT_PATH).GetWindowText();
    PictureFileRead read;
    if (!path.IsEmpty())
        read = ReadPictureFile(path, *m_bitmap);
    m_bitmapRead = read.code == PictureFileCode::Ok;
    m_bitmapColours = read.colours;
    m_bitmapWidth = m_bitmapRead ? read.width : 0;
    m_bitmapHeight = m_bitmapRead ? read.height : 0;
    ::InvalidateRect(GetDlgItem(IDC_IMPORT_PREVIEW).m_hWnd, nullptr, FALSE);
}

void CImportDialog::UpdateInPlace()
{
    std::string reason;
    if (m_current.problem != PictureProblem::None)
        reason = PictureProblemText(m_current);
    else if (m_bitmapRead)
    {
        ImportRequest inPlace = Request();
        inPlace.placement = Placement::InPlace;
        inPlace.expand = false;
        const ImportPlan plan = PlanImport(m_rom.Stream(), m_rom.map, inPlace);
        if (plan.outcome == ImportOutcome::InPlaceTooLong || plan.outcome == ImportOutcome::InPlaceUnreadable)
            reason = DescribeImport(plan);
    }
    const bool allowed = reason.empty();
    CWnd inPlace = GetDlgItem(IDC_PLACE_IN_PLACE);
    inPlace.ModifyStyle(WS_DISABLED, allowed ? 0 : WS_DISABLED);
    GetDlgItem(IDC_IN_PLACE_REASON).SetWindowText(reason.c_str());
    if (!allowed && inPlace.SendMessage(BM_GETCHECK) == BST_CHECKED)
    {
        inPlace.SendMessage(BM_SETCHECK, BST_UNCHECKED);
        GetDlgItem(IDC_PLACE_FREE).SendMessage(BM_SETCHECK, BST_CHECKED);
        OnPlacementClicked();
    }
}

Placement CImportDialog::ChosenPlacement() const
{
    if (GetDlgItem(IDC_PLACE_AT).SendMessage(BM_GETCHECK) == BST_CHECKED)
        return Placement::AtAddress;
    if (GetDlgItem(IDC_PLACE_FREE).SendMessage(BM_GETCHECK) == BST_CHECKED)
        return Placement::FreeSpace;
    return Placement::InPlace;
}

ImportRequest CImportDialog::Request() const
{
    ImportRequest request;
    request.entry = m_entry;
    request.bitmapPath = static_cast<const char*>(GetDlgItem(IDC_IMPORT_PATH).GetWindowText());
    request.placement = ChosenPlacement();
    request.address = ParseAddressField(GetDlgItem(IDC_PLACE_ADDRESS).GetWindowText());
    const bool writePalette = GetDlgItem(IDC_WRITE_PALETTE).SendMessage(BM_GETCHECK) == BST_CHECKED;
    request.palette = writePalette ? m_palette : -1;
    // The box belongs to "In free space", and is there only while the ROM is shorter than 4 MiB.
    request.expand = m_expandable && request.placement == Placement::FreeSpace &&
                     GetDlgItem(IDC_EXPAND_FIRST).SendMessage(BM_GETCHECK) == BST_CHECKED;
    return request;
}

void CImportDialog::ShowPlan()
{
    const ImportRequest request = Request();
    const std::string line =
        request.bitmapPath.empty() ? std::string() : DescribeImport(PlanImport(m_rom.Stream(), m_rom.map, request));
    GetDlgItem(IDC_IMPORT_PLAN).SetWindowText(line.c_str());
}

void CImportDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    ImportRequest request = Request();
    ImportPlan result = ImportPicture(m_rom.Stream(), m_rom.map, request, &g_romJournal);
    if (result.outcome == ImportOutcome::NotFreeSpace)
    {
        // The user's own yes, with No the default: the edit layer still decides.
        if (MessageBox(ImportOverwriteQuestion(result).c_str(), nullptr, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
            IDYES)
            return;
        request.overwrite = true;
        result = ImportPicture(m_rom.Stream(), m_rom.map, request, &g_romJournal);
    }
    if (result.Done())
    {
        EndDialog(IDOK);
        return;
    }
    MessageBox(ImportFailureText(result).c_str());
    ShowPlan();
}

void CImportDialog::OnDrawPreview(WPARAM, LPARAM drawItem)
{
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(drawItem);
    IndexedPicture picture;
    if (m_bitmapRead)
        picture = {m_bitmap->pixels, m_bitmapWidth, m_bitmapHeight, kCanvasSide, m_bitmapColours};
    DrawPicture(item->hDC, item->rcItem, picture, ::GetSysColor(COLOR_BTNFACE));
}
