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
#include "texts/file_texts.h"
#include "texts/picture_texts.h"
#include "texts/rom_texts.h"
#include "ui/about_box.h"
#include "ui/field_parsing.h"
#include "ui/folder_memory.h"
#include "ui/framework/data_exchange.h"
#include "ui/framework/file_dialog.h"
#include "ui/framework/paint_dc.h"
#include "ui/framework/win_app.h"
#include "ui/import_dialog.h"
#include "ui/insert_dialog.h"
#include "ui/recent_roms.h"
#include "ui/rom_journal.h"
#include "ui/swatch_strip.h"

const MessageMapEntry CMainDialog::s_messageMap[] = {
    {WM_PAINT, 0, 0, Handler<&CMainDialog::OnPaint>},
    {WM_QUERYDRAGICON, 0, 0, Handler<&CMainDialog::OnQueryDragIcon>},
    {WM_COMMAND, 0, ID_FILE_OPEN, Handler<&CMainDialog::OnFileOpen>},
    {WM_COMMAND, 0, ID_FILE_CLOSE, Handler<&CMainDialog::OnFileClose>},
    {WM_COMMAND, 0, ID_FILE_CREATE_PATCH, Handler<&CMainDialog::OnCreatePatch>},
    {WM_COMMAND, 0, ID_FILE_EXIT, Handler<&CMainDialog::OnFileExit>},
    {WM_COMMAND, 0, ID_FILE_RECENT_FIRST + 0, Handler<&CMainDialog::OnRecentRom>},
    {WM_COMMAND, 0, ID_FILE_RECENT_FIRST + 1, Handler<&CMainDialog::OnRecentRom>},
    {WM_COMMAND, 0, ID_FILE_RECENT_FIRST + 2, Handler<&CMainDialog::OnRecentRom>},
    {WM_COMMAND, 0, ID_FILE_RECENT_FIRST + 3, Handler<&CMainDialog::OnRecentRom>},
    {WM_COMMAND, 0, ID_FILE_RECENT_FIRST + 4, Handler<&CMainDialog::OnRecentRom>},
    {WM_COMMAND, 0, ID_FILE_RECENT_FIRST + 5, Handler<&CMainDialog::OnRecentRom>},
    {WM_COMMAND, 0, ID_FILE_RECENT_FIRST + 6, Handler<&CMainDialog::OnRecentRom>},
    {WM_COMMAND, 0, ID_FILE_RECENT_FIRST + 7, Handler<&CMainDialog::OnRecentRom>},
    {WM_COMMAND, 0, ID_FILE_CLEAR_RECENT, Handler<&CMainDialog::OnClearRecentRoms>},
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
    {WM_COMMAND, EN_CHANGE, IDC_ENEMY_FIND, Handler<&CMainDialog::OnEnemyFindChange>},
    {WM_COMMAND, 0, ID_EDIT_COPY_PICTURE, Handler<&CMainDialog::OnEditCopyPicture>},
    {WM_COMMAND, 0, ID_EDIT_PASTE_PICTURE, Handler<&CMainDialog::OnEditPastePicture>},
    {WM_INITMENUPOPUP, 0, 0, Handler<&CMainDialog::OnInitMenuPopup>},
    {WM_DROPFILES, 0, 0, Handler<&CMainDialog::OnDropFiles>},
    {kOpenStartRom, 0, 0, Handler<&CMainDialog::OnOpenStartRom>},
    {WM_COMMAND, kSwatchChosen, IDC_PALETTE_COLOURS, Handler<&CMainDialog::OnSwatchChosen>},
    {WM_COMMAND, kSwatchPointed, IDC_PALETTE_COLOURS, Handler<&CMainDialog::OnSwatchPointed>},
};

namespace {

// Keys a text field keeps for itself: Ctrl+C and Ctrl+V (copy and paste
// its text) in every field, Ctrl+Z and Ctrl+Y in those the user types into.
bool IsFieldsOwnKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    char className[16] = {};
    ::GetClassNameA(message.hwnd, className, sizeof className);
    if (lstrcmpiA(className, "Edit") != 0)
        return false;
    if (message.wParam == 'C' || message.wParam == 'V')
        return true;
    const bool typing = (::GetWindowLongPtrA(message.hwnd, GWL_STYLE) & ES_READONLY) == 0;
    return typing && (message.wParam == 'Z' || message.wParam == 'Y');
}

// "&Undo apply to Enemy pic 12\tCtrl+Z"; "&Undo\tCtrl+Z" when there is nothing to name.
std::string EditMenuText(const char* command, const std::string& what, const char* key)
{
    // The space goes with the name, so an empty name leaves none before the tab. Windows sets the
    // text after the tab in a column of its own.
    return std::string(command) + (what.empty() ? "" : " " + what) + "\t" + key;
}

} // namespace

MessageMap CMainDialog::GetMessageMap() const
{
    return MessageMapOf(s_messageMap);
}

// Accelerators loaded from a resource are freed by Windows when the program ends, so m_hAccel
// needs no destroying.
CMainDialog::CMainDialog()
    : CDialog(IDD_MAIN), m_hIcon(AfxGetApp()->LoadIcon(IDI_APP)),
      m_hAccel(::LoadAcceleratorsA(AfxGetApp()->m_hInstance, MAKEINTRESOURCEA(IDR_MAIN_ACCELERATORS)))
{
    // The template names the strip's class, which must be there before it is made.
    RegisterSwatchStrip(AfxGetApp()->m_hInstance);
}

void CMainDialog::DoDataExchange(CDataExchange* pDX)
{
    // Six hexadecimal digits hold a 24-bit address, up to FFFFFF. ShowEntry writes the pointer
    // with six digits as well, so its own text passes the length check.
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
    PlaceDropDownList(IDC_SPRITE_LIST, {7, 19, 95, 80}, 8);
    PlaceDropDownList(IDC_PALETTE_LIST, {302, 229, 70, 80}, 8);
    // The enemies' list shows 16 of its rows at once.
    PlaceDropDownList(IDC_ENEMY_LIST, {7, 118, 180, 160}, 16);
    CWnd paletteList = GetDlgItem(IDC_PALETTE_LIST);
    for (int number = 0; number < kPaletteCount; ++number)
    {
        char name[16];
        snprintf(name, sizeof name, "Palette %d", number);
        paletteList.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    CloseRom();
    ::DragAcceptFiles(m_hWnd, TRUE);
    // The ROM of the command line once the window is up, so that a refusal
    // shows over it.
    if (!m_startRom.empty())
        ::PostMessageA(m_hWnd, kOpenStartRom, 0, 0);
    ShowRecentRoms();
    UpdateMenu();
    return TRUE;
}

void CMainDialog::OpenAtStart(const std::string& path)
{
    m_startRom = path;
}

void CMainDialog::OnOpenStartRom()
{
    OpenRomFile(m_startRom);
    UpdateMenu();
}

// The list's place in the template, with the dropped-down list's extent as
// its height, in dialog units so that it scales with the DPI: x, y, width and
// height each converted, as the template's controls are. Common controls 6
// take the extent from the number of items instead.
void CMainDialog::PlaceDropDownList(int id, RECT units, int rows)
{
    MapDialogRect(&units);
    CWnd list = GetDlgItem(id);
    list.MoveWindow(units.left, units.top, units.right, units.bottom, TRUE);
    list.SendMessage(CB_SETMINVISIBLE, static_cast<WPARAM>(rows));
}

BOOL CMainDialog::PreTranslateMessage(MSG* message)
{
    if (message->hwnd != m_hWnd && !::IsChild(m_hWnd, message->hwnd))
        return FALSE;
    // Enter or Down in the Find field opens the enemy list, to choose from.
    if (message->message == WM_KEYDOWN && (message->wParam == VK_RETURN || message->wParam == VK_DOWN) &&
        message->hwnd == GetDlgItem(IDC_ENEMY_FIND).m_hWnd)
    {
        CWnd list = GetDlgItem(IDC_ENEMY_LIST);
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list.m_hWnd), TRUE);
        list.SendMessage(CB_SHOWDROPDOWN, TRUE);
        return TRUE;
    }
    if (IsFieldsOwnKey(*message))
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

const char kRomFileFilter[] = "SNES ROM (*.smc, *.sfc, *.fig)|*.smc; *.sfc; *.fig|All Files (*.*)|*.*||";

void CMainDialog::OnFileOpen()
{
    CFileDialog fileDialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_ENABLESIZING, kRomFileFilter, this);
    if (DoModalInFolder(fileDialog, "OpenFolder") != IDOK)
        return;
    OpenRomFile(static_cast<const char*>(fileDialog.GetPathName()));
    UpdateMenu();
}

bool CMainDialog::OpenRomFile(const std::string& path)
{
    // The ROM open here, chosen again, is opened anew: the lock this window
    // holds on it would refuse it otherwise.
    if (m_rom && IdentityOfPath(path) == m_rom->AsInput().identity)
    {
        if (!MayLeave(false))
            return true;
        CloseRom();
    }
    RomOpenResult opened = OpenRom(path);
    if (const RomRefusal refusal = RomRefusalOf(opened); !refusal.text.empty())
        MessageBox(refusal.text.c_str(), refusal.caption);
    else if (!opened.rom)
    {
        // The next edit would go into the ROM still open: say which it is.
        std::string text = FileFailureText(opened.failure);
        if (m_rom)
            text += "\n" + RomFileName() + " stays open.";
        MessageBox(text.c_str());
    }
    // The question once the new ROM is taken: a refused one leaves the
    // open ROM and its Undo as they were without asking.
    if (!opened.rom)
        return false;
    if (!MayLeave(false))
        return true;

    CloseRom();
    m_rom = std::move(opened.rom);
    SumOpenRom();
    SetWindowText(("Vorlin 1.0 - File Loaded - " + RomFileName()).c_str());
    LoadSpriteTable(m_rom->Stream(), m_rom->map);
    FillSpriteList(0);
    FillEnemyList();
    ShowEntry(0);
    EnableRomControls(true);
    AddRecentRom(m_rom->Path());
    ShowRecentRoms();
    return true;
}

std::string CMainDialog::RomFileName() const
{
    const std::string& path = m_rom->Path();
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void CMainDialog::OnFileClose()
{
    if (!MayLeave(false))
        return;
    CloseRom();
    UpdateMenu();
}

void CMainDialog::CloseRom()
{
    m_rom.reset();
    g_romJournal.Clear();
    SetWindowText("Vorlin - No File Loaded");
    GetDlgItem(IDC_SPRITE_LIST).SendMessage(CB_RESETCONTENT);
    GetDlgItem(IDC_ENEMY_LIST).SendMessage(CB_RESETCONTENT);
    m_enemyItems.clear();
    EnableRomControls(false);
    GetDlgItem(IDC_SNES_POINTER).SetWindowText("");
    GetDlgItem(IDC_SIZE).SetWindowText("");
    GetDlgItem(IDC_PTR_LOCATION).SetWindowText("");
    ShowPicture(-1, -1);
}

void CMainDialog::OnRecentRom(WPARAM command, LPARAM)
{
    const std::vector<std::string> paths = RecentRoms();
    const size_t index = LOWORD(command) - ID_FILE_RECENT_FIRST;
    if (index >= paths.size())
        return;
    // One that can no longer be opened is refused as Open refuses it, and goes.
    if (!OpenRomFile(paths[index]))
    {
        RemoveRecentRom(paths[index]);
        ShowRecentRoms();
    }
    UpdateMenu();
}

void CMainDialog::OnClearRecentRoms()
{
    ClearRecentRoms();
    ShowRecentRoms();
    UpdateMenu();
}

void CMainDialog::ShowRecentRoms()
{
    HMENU file = ::GetSubMenu(GetMenu().m_hMenu, 0);
    for (UINT command = ID_FILE_RECENT_FIRST; command <= ID_FILE_RECENT_LAST; ++command)
        ::DeleteMenu(file, command, MF_BYCOMMAND);
    const std::vector<std::string> paths = RecentRoms();
    for (size_t i = 0; i < paths.size(); ++i)
    {
        const std::string text = RecentRomMenuText(static_cast<int>(i) + 1, paths[i]);
        ::InsertMenuA(file, ID_FILE_CLEAR_RECENT, MF_BYCOMMAND | MF_STRING, ID_FILE_RECENT_FIRST + static_cast<UINT>(i),
                      text.c_str());
    }
    GetMenu().EnableMenuItem(ID_FILE_CLEAR_RECENT, paths.empty() ? MF_GRAYED : MF_ENABLED);
}

void CMainDialog::OnFileExit()
{
    CloseRom();
    AfxGetApp()->m_pMainWnd->SendMessage(WM_CLOSE);
}

void CMainDialog::OnSelchangeSpriteList()
{
    ShowEntry(SelectedEntry());
    UpdateMenu();
}

int CMainDialog::SelectedEntry() const
{
    // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected, as after ShowEnemy found
    // no picture; callers have to expect it. The position is the entry's index because
    // FillSpriteList adds the table in order.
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

    uint32_t pointer = 0;
    uint8_t size = 0;
    if (!ParsePointerField(m_strPointer, pointer))
    {
        RefuseField(IDC_SNES_POINTER, "The SNES Pointer field must hold a hexadecimal number.");
        return;
    }
    if (!ParseSizeField(m_strSize, size))
    {
        RefuseField(IDC_SIZE, "The Size field must hold a size value from 0 to 255.");
        return;
    }
    char text[64];
    snprintf(text, sizeof text, "$%.6X\n%d", static_cast<unsigned>(pointer), size);
    MessageBox(text);

    if (const std::string failure =
            ApplyFailureText(ApplyEntry(m_rom->Stream(), m_rom->map, index, pointer, size, &g_romJournal));
        !failure.empty())
        MessageBox(failure.c_str());
    ShowEntry(index, m_shownPalette);
    UpdateMenu();
}

void CMainDialog::RefuseField(int id, const char* text)
{
    MessageBox(text, nullptr, MB_OK | MB_ICONEXCLAMATION);
    // As a field over its length is refused: the focus on it, its text selected.
    CWnd field = GetDlgItem(id);
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field.m_hWnd), TRUE);
    field.SendMessage(EM_SETSEL, 0, -1);
}

void CMainDialog::OnGfxConvert()
{
    if (!m_rom)
        return;
    CInsertDialog dialog(*m_rom);
    dialog.DoModal();
    // The tiles may have gone over the graphics of the entry shown.
    ShowEntry(SelectedEntry(), m_shownPalette);
    UpdateMenu();
}

void CMainDialog::OnImportPicture()
{
    ImportPicture(std::string());
}

void CMainDialog::ImportPicture(const std::string& path, const Picture* pasted)
{
    const int index = SelectedEntry();
    if (!m_rom || index < 0 || index >= kSpriteEntryCount)
        return;
    CImportDialog dialog(index, m_picture, m_shownPalette, *m_rom);
    if (pasted != nullptr)
        dialog.TakePicture(*pasted);
    else
        dialog.TakePath(path);
    if (dialog.DoModal() != IDOK)
        return;
    // In the palette the import wrote, else in the one it was shown in.
    const int written = g_romJournal.UndoEdit().palette;
    ShowEntry(index, written >= 0 ? written : m_shownPalette);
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
    if (DoModalInFolder(fileDialog, "ExportFolder") != IDOK)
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
    ShowEntry(SelectedEntry(), m_shownPalette);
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
    const int shown = m_shownPalette;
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
        // In the palette the edit wrote, else in the one on screen.
        const int palette = what.palette >= 0 ? what.palette : shown;
        const int index = static_cast<int>(list.SendMessage(CB_GETCURSEL));
        if (index >= 0)
            ShowEntry(index, palette);
        else
            ShowPalette(palette);
    }
    UpdateMenu();
}

void CMainDialog::ShowEntry(int index, int palette)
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
    ShowPicture(index, palette);
}

void CMainDialog::FillSpriteList(int selectIndex)
{
    CWnd list = GetDlgItem(IDC_SPRITE_LIST);
    list.SendMessage(CB_RESETCONTENT);
    // Added in table order, on which SelectedEntry relies.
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
    menu.EnableMenuItem(ID_EDIT_COPY_PICTURE, open && m_pictureShown ? MF_ENABLED : MF_GRAYED);
    const bool expandable = open && PlanExpansion(m_rom->Stream(), m_rom->map).Done();
    menu.EnableMenuItem(ID_OTHER_EXPAND, expandable ? MF_ENABLED : MF_GRAYED);
    menu.EnableMenuItem(ID_EDIT_FIX_CHECKSUM, open && ChecksumIsWrong() ? MF_ENABLED : MF_GRAYED);
    UpdateGiveButton();
}
