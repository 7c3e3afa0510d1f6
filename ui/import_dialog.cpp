// CImportDialog: the picture, its place and its palette, the line, Import.
#include "ui/import_dialog.h"

#include <cstdio>
#include <string>
#include <utility>

#include "edit/rom_expansion.h"
#include "rom/sprite_table.h"
#include "sprite/picture_file.h"
#include "texts/colour_match_texts.h"
#include "texts/import_texts.h"
#include "texts/picture_file_texts.h"
#include "texts/picture_texts.h"
#include "texts/words.h"
#include "ui/bitmap_browse.h"
#include "ui/field_parsing.h"
#include "ui/framework/data_exchange.h"
#include "ui/picture_view.h"
#include "ui/rom_journal.h"

// Keeps the import dialog's controls, preview and plan line in step with one picture, and makes
// the import. Control notifications go through this table to handlers that refresh in a fixed
// order: UpdatePreview matches the colours, UpdateInPlace reads that match to allow or gray a
// place, and ShowPlan writes the line. All three build on m_picture and m_pictureRead, set by
// LoadPicture or TakePicture, and on Request, which reads the controls anew at each call. Plan
// serves both the line and OnOK, so both take the same decision on expansion.
const MessageMapEntry CImportDialog::s_messageMap[] = {
    {WM_COMMAND, BN_CLICKED, IDC_IMPORT_BROWSE, Handler<&CImportDialog::OnBrowse>},
    {WM_COMMAND, EN_CHANGE, IDC_IMPORT_PATH, Handler<&CImportDialog::OnPathChange>},
    {WM_COMMAND, BN_CLICKED, IDC_PLACE_IN_PLACE, Handler<&CImportDialog::OnPlacementClicked>},
    {WM_COMMAND, BN_CLICKED, IDC_PLACE_AT, Handler<&CImportDialog::OnPlacementClicked>},
    {WM_COMMAND, BN_CLICKED, IDC_PLACE_FREE, Handler<&CImportDialog::OnPlacementClicked>},
    {WM_COMMAND, EN_CHANGE, IDC_PLACE_ADDRESS, Handler<&CImportDialog::ShowPlan>},
    {WM_COMMAND, BN_CLICKED, IDC_WRITE_PALETTE, Handler<&CImportDialog::OnWriteColoursClicked>},
    {WM_COMMAND, BN_CLICKED, IDC_EXPAND_FIRST, Handler<&CImportDialog::ShowPlan>},
    {WM_DRAWITEM, 0, IDC_IMPORT_PREVIEW, Handler<&CImportDialog::OnDrawPreview>},
};

MessageMap CImportDialog::GetMessageMap() const
{
    return MessageMapOf(s_messageMap);
}

CImportDialog::CImportDialog(int entry, const EntryPicture& current, int palette, const OpenedRom& rom)
    : CDialog(IDD_IMPORT), m_entry(entry), m_current(current), m_palette(palette), m_rom(rom),
      m_preview(std::make_unique<SpriteCanvas>())
{
}

// The check boxes and radio buttons get their first state before any preview or plan is made here,
// because Request reads them from the controls.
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
    // A picture handed over before the dialog opened is kept, its source in
    // the field; else the path field's.
    if (m_pictureTaken)
        UpdatePreview();
    else
        LoadPicture();
    UpdateInPlace();
    // UpdateInPlace calls this itself only when it moves the choice. This call covers the other
    // case, so that the address field is grayed and the line filled from the start.
    OnPlacementClicked();
    if (m_pictureTaken)
        PutPathIntoField(*this, IDC_IMPORT_PATH, m_picture.source);
    else if (!m_takenPath.empty())
        PutPathIntoField(*this, IDC_IMPORT_PATH, m_takenPath);
    return TRUE;
}

// These strings serve the transfer and its length check. The handlers read the fields directly,
// since EN_CHANGE arrives without a transfer having been made.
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
    // A path in the field replaces a picture handed over for good; the field
    // naming it, or emptied as the dialog opens, does not.
    const std::string path = static_cast<const char*>(GetDlgItem(IDC_IMPORT_PATH).GetWindowText());
    // With "(pasted picture)" as the source, a field holding just that text keeps the picture.
    // Once another path has cleared m_pictureTaken, typing the same text again is read as a file
    // name.
    if (m_pictureTaken && (path.empty() || path == m_picture.source))
        UpdatePreview();
    else
    {
        m_pictureTaken = false;
        LoadPicture();
    }
    UpdateInPlace();
    ShowPlan();
}

void CImportDialog::OnPlacementClicked()
{
    const Placement placement = ChosenPlacement();
    // ModifyStyle clears the bit before setting it, so adding 0 enables the field and adding
    // WS_DISABLED grays it.
    GetDlgItem(IDC_PLACE_ADDRESS).ModifyStyle(WS_DISABLED, placement == Placement::AtAddress ? 0 : WS_DISABLED);
    ShowPlan();
}

// The box switches Request between matching to the palette and writing it. That can change the
// matched pixels, and with them the stream's length, so the fit in place is tested again as well.
void CImportDialog::OnWriteColoursClicked()
{
    UpdatePreview();
    UpdateInPlace();
    ShowPlan();
}

void CImportDialog::TakePicture(Picture picture)
{
    m_picture = std::move(picture);
    // The read result is filled in as for a file read without error, because the preview, the plan
    // and OnOK all test its code. The source matters too: ShowPlan leaves the line blank when it
    // is empty.
    m_pictureRead = PictureFileRead{};
    m_pictureRead.code = PictureFileCode::Ok;
    m_pictureRead.format = m_picture.format;
    m_pictureRead.source = m_picture.source;
    m_pictureTaken = true;
    // Before DoModal there are no controls to refresh; OnInitDialog finds m_pictureTaken set and
    // does it then.
    if (m_hWnd == nullptr)
        return;
    UpdatePreview();
    UpdateInPlace();
    ShowPlan();
}

void CImportDialog::ShowExpandBox(bool forced)
{
    CWnd box = GetDlgItem(IDC_EXPAND_FIRST);
    // The user's check is saved only on the change to forced. A later call while still forced
    // would read the check set here and lose the user's own.
    if (forced && !m_expandForced)
        m_expandChecked = box.SendMessage(BM_GETCHECK) == BST_CHECKED;
    // For example, an unchecked box is checked when an address past the end is typed, and
    // unchecked again when the address is corrected. BM_SETCHECK sends no BN_CLICKED, so this does
    // not come back into ShowPlan.
    if (forced != m_expandForced)
        box.SendMessage(BM_SETCHECK, forced || m_expandChecked ? BST_CHECKED : BST_UNCHECKED);
    // Updated only after both tests above, which compare the old state with the new one.
    m_expandForced = forced;
    box.ModifyStyle(WS_DISABLED, !forced && ChosenPlacement() == Placement::FreeSpace ? 0 : WS_DISABLED);
    ::InvalidateRect(box.m_hWnd, nullptr, TRUE);
}

// The request is taken by value, so the expansion added here stays out of the caller's copy. OnOK
// can pass its request a second time and have expansion decided afresh.
ImportPlan CImportDialog::Plan(ImportRequest request, bool write)
{
    // The box follows the plan: past the end of a ROM shorter than 4 MiB the
    // import expands it, and the box says so, checked and grayed.
    const ImportPlan plan = PlanImport(m_rom.Stream(), m_rom.map, request, &m_compressed, g_romJournal.Sum());
    const bool forced = plan.outcome == ImportOutcome::ExpansionNeeded;
    ShowExpandBox(forced);
    request.expand = request.expand || forced;
    if (write)
        return ImportPicture(m_rom.Stream(), m_rom.map, request, &g_romJournal, &m_compressed, g_romJournal.Sum());
    // The first plan only said that expansion is needed. Planning again with it granted gives the
    // line the place and result that Import would really have.
    return forced ? PlanImport(m_rom.Stream(), m_rom.map, request, &m_compressed, g_romJournal.Sum()) : plan;
}

void CImportDialog::LoadPicture()
{
    const std::string path = static_cast<const char*>(GetDlgItem(IDC_IMPORT_PATH).GetWindowText());
    m_pictureRead = ReadPictureFile(path, m_picture);
    UpdatePreview();
}

void CImportDialog::UpdatePreview()
{
    // Cleared first, so that a picture that could not be read does not leave the colours of the
    // one before it.
    m_previewMatch = ColourMatch{};
    if (m_pictureRead.code == PictureFileCode::Ok)
        m_previewMatch = MatchImportColours(m_rom.Stream(), m_rom.map, Request(), *m_preview);
    else
        ClearCanvas(*m_preview);
    ::InvalidateRect(GetDlgItem(IDC_IMPORT_PREVIEW).m_hWnd, nullptr, FALSE);
}

void CImportDialog::UpdateInPlace()
{
    // An empty reason means that in place is allowed; the text itself carries the decision.
    std::string reason;
    if (m_current.problem != PictureProblem::None)
        reason = PictureProblemText(m_current);
    else if (m_pictureRead.code == PictureFileCode::Ok && m_previewMatch.code == ColourMatchCode::Ok)
    {
        // In place is tested whichever place is chosen, so the placement is replaced. Expansion is
        // cleared with it, as Request may have set it for free space.
        ImportRequest inPlace = Request();
        inPlace.placement = Placement::InPlace;
        inPlace.expand = false;
        const ImportPlan plan = PlanImport(m_rom.Stream(), m_rom.map, inPlace, &m_compressed, g_romJournal.Sum());
        // Only these two outcomes rule the place out. Any other is left for the line to tell once
        // in place is chosen.
        if (plan.outcome == ImportOutcome::InPlaceTooLong || plan.outcome == ImportOutcome::InPlaceUnreadable)
            reason = DescribeImport(plan, ColourTextsFor::Window);
    }
    const bool allowed = reason.empty();
    CWnd inPlace = GetDlgItem(IDC_PLACE_IN_PLACE);
    inPlace.ModifyStyle(WS_DISABLED, allowed ? 0 : WS_DISABLED);
    GetDlgItem(IDC_IN_PLACE_REASON).SetWindowText(reason.c_str());
    if (!allowed && inPlace.SendMessage(BM_GETCHECK) == BST_CHECKED)
    {
        // BM_SETCHECK does not clear the other radio buttons of the group and sends no click. Both
        // buttons are therefore set by hand and the click handler is called directly. The choice
        // is not moved back when in place becomes possible again.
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
    // Also the answer when no button is checked.
    return Placement::InPlace;
}

ImportRequest CImportDialog::Request() const
{
    ImportRequest request;
    request.entry = m_entry;
    request.picture = m_picture;
    request.placement = ChosenPlacement();
    // The result is not tested here. ShowPlan and OnOK ask AddressRefusal, which uses the same
    // parser, before they pass a request to Plan.
    ParseAddressField(GetDlgItem(IDC_PLACE_ADDRESS).GetWindowText(), request.address);
    // The palette on screen: the picture's colours are matched to it, or written into it.
    const bool writePalette = GetDlgItem(IDC_WRITE_PALETTE).SendMessage(BM_GETCHECK) == BST_CHECKED;
    // Exactly one of the two is -1. For palette 5, a checked box gives palette 5 and matchPalette
    // -1; an unchecked one gives -1 and 5.
    request.palette = writePalette ? m_palette : -1;
    request.matchPalette = writePalette ? -1 : m_palette;
    // The user's box belongs to "In free space", and is there only while the
    // ROM is shorter than 4 MiB; at an address the plan decides (Plan).
    const bool checked =
        m_expandForced ? m_expandChecked : GetDlgItem(IDC_EXPAND_FIRST).SendMessage(BM_GETCHECK) == BST_CHECKED;
    request.expand = m_expandable && request.placement == Placement::FreeSpace && checked;
    return request;
}

std::string CImportDialog::AddressRefusal() const
{
    const CString typed = GetDlgItem(IDC_PLACE_ADDRESS).GetWindowText();
    uint32_t address = 0;
    if (ChosenPlacement() != Placement::AtAddress || ParseAddressField(typed, address))
        return std::string();
    return AddressFieldRefusalText(static_cast<const char*>(typed));
}

void CImportDialog::ShowPlan()
{
    std::string line;
    // Only a plan decides the expansion box (Plan); without one it is the user's.
    bool planned = false;
    // The tests run from the picture to the address, so the first obstacle is the one named. Plan
    // is reached only with a readable picture and, for "At $", an address that parses.
    if (m_pictureRead.source.empty())
        line = std::string();
    else if (m_pictureRead.code != PictureFileCode::Ok)
        line = OneLine(PictureFileRefusalText(m_pictureRead));
    else if (const std::string refusal = AddressRefusal(); !refusal.empty())
        line = refusal;
    else
    {
        line = ImportDialogLine(Plan(Request(), false));
        planned = true;
    }
    // Releases a box that an earlier plan had forced, for instance when the address is no longer
    // valid.
    if (!planned)
        ShowExpandBox(false);
    GetDlgItem(IDC_IMPORT_PLAN).SetWindowText(line.c_str());
}

void CImportDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_pictureRead.code != PictureFileCode::Ok)
    {
        MessageBox(PictureFileRefusalText(m_pictureRead).c_str());
        return;
    }
    if (const std::string refusal = AddressRefusal(); !refusal.empty())
    {
        MessageBox(refusal.c_str());
        return;
    }
    // Kept through the question below, so that the second attempt differs from the first only in
    // its overwrite flag.
    ImportRequest request = Request();
    ImportPlan result = Plan(request, true);
    if (result.outcome == ImportOutcome::NotFreeSpace)
    {
        // The user's own yes, with No the default: the edit layer still decides.
        if (MessageBox(ImportOverwriteQuestion(result).c_str(), nullptr, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
            IDYES)
            return;
        request.overwrite = true;
        result = Plan(request, true);
    }
    // The picture the entry shows already: nothing to write, as the line said.
    if (result.Done() || (result.outcome == ImportOutcome::Unchanged && !result.written.Failed()))
    {
        EndDialog(IDOK);
        return;
    }
    MessageBox(ImportFailureText(result, ColourTextsFor::Window).c_str());
    ShowPlan();
}

void CImportDialog::OnDrawPreview(WPARAM, LPARAM drawItem)
{
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(drawItem);
    // Left empty when the picture or its colours were refused, so no stale canvas is drawn.
    // Otherwise the size is the picture's own, while kCanvasSide is the step from row to row in
    // the canvas.
    IndexedPicture picture;
    if (m_pictureRead.code == PictureFileCode::Ok && m_previewMatch.code == ColourMatchCode::Ok)
        picture = {m_preview->pixels, m_picture.width, m_picture.height, kCanvasSide, m_previewMatch.colours};
    DrawPicture(item->hDC, item->rcItem, picture, ::GetSysColor(COLOR_BTNFACE));
}
