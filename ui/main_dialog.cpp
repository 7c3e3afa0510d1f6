// CMainDialog: the main window, its file and edit commands, and the entry
// panel (the list, the offset, pointer and size fields, Apply); the enemy,
// palette and picture panels are in main_dialog_*.cpp beside it.
#include "ui/main_dialog.h"

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <utility>

#include "edit/apply_entry.h"
#include "edit/picture_export.h"
#include "edit/rom_expansion.h"
#include "rom/rom_open.h"
#include "rom/sprite_table.h"
#include "texts/apply_texts.h"
#include "texts/edit_names.h"
#include "texts/expansion_texts.h"
#include "texts/picture_texts.h"
#include "texts/rom_texts.h"
#include "ui/about_box.h"
#include "ui/field_parsing.h"
#include "ui/framework/data_exchange.h"
#include "ui/framework/file_dialog.h"
#include "ui/framework/paint_dc.h"
#include "ui/framework/win_app.h"
#include "ui/import_dialog.h"
#include "ui/insert_dialog.h"
#include "ui/rom_journal.h"
#include "ui/swatch_strip.h"

const MessageMapEntry CMainDialog::s_messageMap[] = {
    {WM_PAINT, 0, 0, Handler<&CMainDialog::OnPaint>},
    {WM_QUERYDRAGICON, 0, 0, Handler<&CMainDialog::OnQueryDragIcon>},
    {WM_COMMAND, 0, ID_FILE_OPEN, Handler<&CMainDialog::OnFileOpen>},
    {WM_COMMAND, 0, ID_FILE_CLOSE, Handler<&CMainDialog::OnFileClose>},
    {WM_COMMAND, 0, ID_FILE_CREATE_PATCH, Handler<&CMainDialog::OnCreatePatch>},
    {WM_COMMAND, 0, ID_FILE_EXIT, Handler<&CMainDialog::OnFileExit>},
    {WM_COMMAND, CBN_SELCHANGE, IDC_SPRITE_LIST, Handler<&CMainDialog::OnSelchangeSpriteList>},
    {WM_COMMAND, BN_CLICKED, IDC_APPLY, Handler<&CMainDialog::OnApplyChanges>},
    {WM_COMMAND, 0, ID_OTHER_GFX, Handler<&CMainDialog::OnGfxConvert>},
    {WM_COMMAND, 0, ID_HELP_ABOUT, Handler<&CMainDialog::OnAbout>},
    {WM_COMMAND, 0, ID_EDIT_UNDO, Handler<&CMainDialog::OnEditUndo>},
    {WM_COMMAND, 0, ID_EDIT_REDO, Handler<&CMainDialog::OnEditRedo>},
    {WM_COMMAND, 0, ID_EDIT_FIX_CHECKSUM, Handler<&CMainDialog::OnFixChecksum>},
    {WM_DRAWITEM, 0, IDC_PICTURE, Handler<&CMainDialog::OnDrawPicture>},
    {WM_COMMAND, CBN_SELCHANGE, IDC_PALETTE_LIST, Handler<&CMainDialog::OnSelchangePaletteList>},
    {WM_COMMAND, 0, ID_OTHER_IMPORT, Handler<&CMainDialog::OnImportPicture>},
    {WM_COMMAND, BN_CLICKED, IDC_IMPORT_PICTURE, Handler<&CMainDialog::OnImportPicture>},
    {WM_COMMAND, 0, ID_OTHER_EXPORT, Handler<&CMainDialog::OnExportPicture>},
    {WM_COMMAND, 0, ID_OTHER_EXPAND, Handler<&CMainDialog::OnExpandRom>},
    {WM_COMMAND, CBN_SELCHANGE, IDC_ENEMY_LIST, Handler<&CMainDialog::OnSelchangeEnemyList>},
    {WM_COMMAND, BN_CLICKED, IDC_GIVE_TO_ENEMY, Handler<&CMainDialog::OnGiveToEnemy>},
    {WM_COMMAND, kSwatchChosen, IDC_PALETTE_COLOURS, Handler<&CMainDialog::OnSwatchChosen>},
    {WM_COMMAND, kSwatchPointed, IDC_PALETTE_COLOURS, Handler<&CMainDialog::OnSwatchPointed>},
};

namespace {

// A field the user types into, where Ctrl+Z and Ctrl+Y are the field's own keys.
bool IsTypingField(HWND window)
{
    char className[16] = {};
    ::GetClassNameA(window, className, sizeof className);
    return lstrcmpiA(className, "Edit") == 0 && (::GetWindowLongPtrA(window, GWL_STYLE) & ES_READONLY) == 0;
}

bool IsFieldsOwnKey(const MSG& message)
{
    return (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) &&
           (message.wParam == 'Z' || message.wParam == 'Y');
}

// "&Undo apply to Enemy pic 12\tCtrl+Z"; "&Undo\tCtrl+Z" when there is nothing to name.
std::string EditMenuText(const char* command, const std::string& what, const char* key)
{
    return std::string(command) + (what.empty() ? "" : " " + what) + "\t" + key;
}

} // namespace

MessageMap CMainDialog::GetMessageMap() const
{
    return MessageMapOf(s_messageMap);
}

CMainDialog::CMainDialog()
    : CDialog(IDD_MAIN), m_hIcon(AfxGetApp()->LoadIcon(IDI_APP)),
      m_hAccel(::LoadAcceleratorsA(AfxGetApp()->m_hInstance, MAKEINTRESOURCEA(IDR_MAIN_ACCELERATORS)))
{
    // The template names the strip's class, which must be there before it is made.
    RegisterSwatchStrip(AfxGetApp()->m_hInstance);
}

void CMainDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SNES_POINTER, m_strPointer);
    DDV_MaxChars(pDX, m_strPointer, 6);
    DDX_Text(pDX, IDC_SIZE, m_strSize);
    DDV_MaxChars(pDX, m_strSize, 3);
}

BOOL CMainDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    m_rom.reset();
    PlaceDropDownList(IDC_SPRITE_LIST, {7, 19, 95, 80});
    PlaceDropDownList(IDC_PALETTE_LIST, {302, 221, 70, 80});
    PlaceDropDownList(IDC_ENEMY_LIST, {7, 118, 180, 80});
    CWnd paletteList = GetDlgItem(IDC_PALETTE_LIST);
    for (int number = 0; number < kPaletteCount; ++number)
    {
        char name[16];
        snprintf(name, sizeof name, "Palette %d", number);
        paletteList.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    OnFileClose();
    return TRUE;
}

// The list's place in the template, with the dropped-down list's extent as
// its height, in dialog units so that it scales with the DPI: x, y, width and
// height each converted, as the template's controls are. Common controls 6
// take the extent from the number of items instead.
void CMainDialog::PlaceDropDownList(int id, RECT units)
{
    MapDialogRect(&units);
    CWnd list = GetDlgItem(id);
    list.MoveWindow(units.left, units.top, units.right, units.bottom, TRUE);
    list.SendMessage(CB_SETMINVISIBLE, 8);
}

BOOL CMainDialog::PreTranslateMessage(MSG* message)
{
    if (message->hwnd != m_hWnd && !::IsChild(m_hWnd, message->hwnd))
        return FALSE;
    if (IsTypingField(message->hwnd) && IsFieldsOwnKey(*message))
        return FALSE;
    return ::TranslateAcceleratorA(m_hWnd, m_hAccel, message) != 0;
}

BOOL CMainDialog::OnPaint()
{
    if (!IsIconic())
        return FALSE;
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(&client);
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
    return TRUE;
}

HCURSOR CMainDialog::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CMainDialog::OnFileOpen()
{
    CFileDialog fileDialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_ENABLESIZING,
                           "SNES ROM (*.smc, *.sfc, *.fig)|*.smc; *.sfc; *.fig|All Files (*.*)|*.*||", this);
    fileDialog.DoModal();

    const std::string path = static_cast<const char*>(fileDialog.GetPathName());
    // The ROM open here, chosen again, is opened anew: the lock this window
    // holds on it would refuse it otherwise.
    if (m_rom && IdentityOfPath(path) == m_rom->AsInput().identity)
        OnFileClose();
    RomOpenResult opened = OpenRom(path);
    if (const RomRefusal refusal = RomRefusalOf(opened); !refusal.text.empty())
        MessageBox(refusal.text.c_str(), refusal.caption);
    if (!opened.rom)
        return;

    OnFileClose();
    m_rom = std::move(opened.rom);
    SumOpenRom();
    SetWindowText("Vorlin 1.0 - File Loaded");
    LoadSpriteTable(m_rom->Stream(), m_rom->map);
    FillSpriteList(0);
    FillEnemyList();
    ShowEntry(0);
    EnableRomControls(true);
}

void CMainDialog::OnFileClose()
{
    m_rom.reset();
    g_romJournal.Clear();
    SetWindowText("Vorlin - No File Loaded");
    GetDlgItem(IDC_SPRITE_LIST).SendMessage(CB_RESETCONTENT);
    GetDlgItem(IDC_ENEMY_LIST).SendMessage(CB_RESETCONTENT);
    EnableRomControls(false);
    GetDlgItem(IDC_SNES_POINTER).SetWindowText("");
    GetDlgItem(IDC_SIZE).SetWindowText("");
    GetDlgItem(IDC_PTR_LOCATION).SetWindowText("");
    ShowPicture(-1);
}

void CMainDialog::OnFileExit()
{
    OnFileClose();
    AfxGetApp()->m_pMainWnd->SendMessage(WM_CLOSE);
}

void CMainDialog::OnSelchangeSpriteList()
{
    ShowEntry(SelectedEntry());
}

int CMainDialog::SelectedEntry() const
{
    return static_cast<int>(GetDlgItem(IDC_SPRITE_LIST).SendMessage(CB_GETCURSEL));
}

void CMainDialog::OnApplyChanges()
{
    // Button 1004 stays enabled without a ROM; there is nothing to write to then.
    const int index = SelectedEntry();
    if (!m_rom || index < 0 || index >= kSpriteEntryCount)
        return;
    // A field over its length has shown its prompt; writing the strings of
    // an earlier transfer would put stale values into the entry.
    if (!UpdateData(TRUE))
        return;

    const uint32_t pointer = ParseHexField(m_strPointer);
    const uint8_t size = static_cast<uint8_t>(ParseDecField(m_strSize) & 0xFF);
    char text[64];
    snprintf(text, sizeof text, "$%.6X\n%d", static_cast<unsigned>(pointer), size);
    MessageBox(text);

    if (const std::string failure =
            ApplyFailureText(ApplyEntry(m_rom->Stream(), m_rom->map, index, pointer, size, &g_romJournal));
        !failure.empty())
        MessageBox(failure.c_str());
    ShowEntry(index);
    UpdateMenu();
}

void CMainDialog::OnGfxConvert()
{
    if (!m_rom)
        return;
    CInsertDialog dialog(*m_rom);
    dialog.DoModal();
    // The tiles may have gone over the graphics of the entry shown.
    ShowEntry(SelectedEntry());
    UpdateMenu();
}

void CMainDialog::OnImportPicture()
{
    const int index = SelectedEntry();
    if (!m_rom || index < 0 || index >= kSpriteEntryCount)
        return;
    CImportDialog dialog(index, m_picture, m_shownPalette, *m_rom);
    if (dialog.DoModal() == IDOK)
        ShowEntry(index);
    UpdateMenu();
}

void CMainDialog::OnExportPicture()
{
    const int index = SelectedEntry();
    if (!m_rom || !m_pictureShown || index < 0 || index >= kSpriteEntryCount)
        return;
    char description[kSpriteDescriptionSize];
    g_spriteTable[index].GetDescription(description);
    // The name's extension decides the format written; a name typed without
    // one gets the chosen filter's.
    const std::string proposed = std::string(description) + ".png";
    CFileDialog fileDialog(FALSE, "png", proposed.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                           "PNG image (*.png)|*.png|Bitmap Files (*.bmp)|*.bmp||", this);
    if (fileDialog.DoModal() != IDOK)
        return;
    const PictureExport result =
        ExportPicture(m_rom->Stream(), m_rom->map, index, fileDialog.GetPathName(), m_shownPalette, {m_rom->AsInput()});
    if (result.outcome != ExportOutcome::Done)
        MessageBox(ExportFailureText(result).c_str());
}

void CMainDialog::OnExpandRom()
{
    if (!m_rom)
        return;
    const ExpansionPlan plan = PlanExpansion(m_rom->Stream(), m_rom->map, g_romJournal.Sum());
    if (!plan.Done())
        return;
    if (MessageBox(ExpansionQuestion(plan).c_str(), nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const ExpansionPlan result = ExpandRom(m_rom->Stream(), m_rom->map, &g_romJournal, g_romJournal.Sum());
    if (!result.Done())
        MessageBox(ExpansionResultText(result).c_str());
    // A pointer that led past the old end now leads into the new bytes.
    ShowEntry(SelectedEntry());
    UpdateMenu();
}

void CMainDialog::OnAbout()
{
    CAboutBox about;
    about.DoModal();
}

void CMainDialog::OnEditUndo()
{
    TakeJournalStep(true);
}

void CMainDialog::OnEditRedo()
{
    TakeJournalStep(false);
}

void CMainDialog::TakeJournalStep(bool undo)
{
    if (!m_rom)
        return;
    const EditDescription what = undo ? g_romJournal.UndoEdit() : g_romJournal.RedoEdit();
    const JournalStep step = undo ? g_romJournal.Undo(m_rom->Stream()) : g_romJournal.Redo(m_rom->Stream());
    // The journal forgets the sum with the edits when another program changed the file.
    if (step.outcome == JournalOutcome::ChangedOutside)
        SumOpenRom();
    if (const std::string failure = JournalFailureText(step, undo); !failure.empty())
        MessageBox(failure.c_str());
    else if (step.outcome == JournalOutcome::Done && what.kind == EditKind::EnemyGive)
    {
        // The enemy shown again with what it has now.
        ChooseEnemy(what.enemy);
        ShowEnemy(what.enemy);
    }
    else if (step.outcome == JournalOutcome::Done)
    {
        CWnd list = GetDlgItem(IDC_SPRITE_LIST);
        if (step.entryIndex >= 0)
            list.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(step.entryIndex));
        ShowEntry(static_cast<int>(list.SendMessage(CB_GETCURSEL)));
        // The colours changed show in the palette they changed.
        if (what.kind == EditKind::ColourChange)
            ShowPalette(what.palette);
    }
    UpdateMenu();
}

void CMainDialog::ShowEntry(int index)
{
    if (!m_rom || index < 0 || index >= kSpriteEntryCount)
        return;
    SpritePointerEntry& entry = g_spriteTable[index];
    char text[64];

    snprintf(text, sizeof text, "%.6X", static_cast<unsigned>(entry.GetOffset()));
    GetDlgItem(IDC_PTR_LOCATION).SetWindowText(text);
    UpdateData(TRUE);
    snprintf(text, sizeof text, "%.6X", static_cast<unsigned>(entry.ReadPointer(m_rom->Stream())));
    GetDlgItem(IDC_SNES_POINTER).SetWindowText(text);
    UpdateData(TRUE);
    snprintf(text, sizeof text, "%d", entry.ReadSize(m_rom->Stream()));
    GetDlgItem(IDC_SIZE).SetWindowText(text);
    UpdateData(TRUE);
    ShowPicture(index);
}

void CMainDialog::FillSpriteList(int selectIndex)
{
    CWnd list = GetDlgItem(IDC_SPRITE_LIST);
    list.SendMessage(CB_RESETCONTENT);
    for (const SpritePointerEntry& entry : g_spriteTable)
    {
        char description[kSpriteDescriptionSize];
        entry.GetDescription(description);
        list.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(description));
    }
    list.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(selectIndex));
}

void CMainDialog::EnableRomControls(bool enable)
{
    const DWORD disabled = enable ? 0 : WS_DISABLED;
    GetDlgItem(IDC_SNES_POINTER).ModifyStyle(WS_DISABLED, disabled);
    GetDlgItem(IDC_SIZE).ModifyStyle(WS_DISABLED, disabled);
    GetDlgItem(IDC_IMPORT_PICTURE).ModifyStyle(WS_DISABLED, disabled);
    GetMenu().EnableMenuItem(ID_FILE_CLOSE, enable ? MF_ENABLED : MF_GRAYED);
    GetMenu().EnableMenuItem(ID_FILE_CREATE_PATCH, enable ? MF_ENABLED : MF_GRAYED);
    GetMenu().EnableMenuItem(ID_OTHER_GFX, enable ? MF_ENABLED : MF_GRAYED);
    GetMenu().EnableMenuItem(ID_OTHER_IMPORT, enable ? MF_ENABLED : MF_GRAYED);
    UpdateMenu();
}

void CMainDialog::UpdateMenu()
{
    const bool open = m_rom.has_value();
    const UINT undoState = open && g_romJournal.CanUndo() ? MF_ENABLED : MF_GRAYED;
    const UINT redoState = open && g_romJournal.CanRedo() ? MF_ENABLED : MF_GRAYED;
    CMenu menu = GetMenu();
    menu.ModifyMenu(ID_EDIT_UNDO, MF_BYCOMMAND | MF_STRING | undoState, ID_EDIT_UNDO,
                    EditMenuText("&Undo", EditName(g_romJournal.UndoEdit()), "Ctrl+Z").c_str());
    menu.ModifyMenu(ID_EDIT_REDO, MF_BYCOMMAND | MF_STRING | redoState, ID_EDIT_REDO,
                    EditMenuText("&Redo", EditName(g_romJournal.RedoEdit()), "Ctrl+Y").c_str());
    menu.EnableMenuItem(ID_OTHER_EXPORT, open && m_pictureShown ? MF_ENABLED : MF_GRAYED);
    const bool expandable = open && PlanExpansion(m_rom->Stream(), m_rom->map).Done();
    menu.EnableMenuItem(ID_OTHER_EXPAND, expandable ? MF_ENABLED : MF_GRAYED);
    menu.EnableMenuItem(ID_EDIT_FIX_CHECKSUM, open && ChecksumIsWrong() ? MF_ENABLED : MF_GRAYED);
    UpdateGiveButton();
}
