// CInsertDialog: browsing for a bitmap and converting it into the ROM.
#include "ui/insert_dialog.h"

#include "edit/insert_picture.h"
#include "texts/insertion_texts.h"
#include "ui/bitmap_browse.h"
#include "ui/field_parsing.h"
#include "ui/file_drop.h"
#include "ui/framework/data_exchange.h"
#include "ui/rom_journal.h"

const MessageMapEntry CInsertDialog::s_messageMap[] = {
    {WM_COMMAND, BN_CLICKED, IDC_BROWSE, Handler<&CInsertDialog::OnBrowse>},
    {WM_COMMAND, BN_CLICKED, IDC_CONVERT_INSERT, Handler<&CInsertDialog::OnConvertInsert>},
    {WM_COMMAND, EN_CHANGE, IDC_BMP_FILE, Handler<&CInsertDialog::ShowPlan>},
    {WM_COMMAND, EN_CHANGE, IDC_INSERT_ADDRESS, Handler<&CInsertDialog::ShowPlan>},
    {WM_DROPFILES, 0, 0, Handler<&CInsertDialog::OnDropFiles>},
};

MessageMap CInsertDialog::GetMessageMap() const
{
    return MessageMapOf(s_messageMap);
}

CInsertDialog::CInsertDialog(const OpenedRom& rom) : CDialog(IDD_INSERT), m_rom(rom) {}

BOOL CInsertDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A size smaller, so that the longest line (a run that extends the ROM
    // and names the entries it overwrites) fits in four lines between the
    // address and the buttons.
    LOGFONTA face = {};
    ::GetObjectA(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)), sizeof face, &face);
    face.lfHeight = face.lfHeight * 7 / 8;
    if (m_planFont.CreateFontIndirect(&face))
        GetDlgItem(IDC_INSERT_PLAN).SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_planFont.m_hFont));
    ::DragAcceptFiles(m_hWnd, TRUE);
    return TRUE;
}

void CInsertDialog::OnDropFiles(WPARAM drop, LPARAM)
{
    // As Browse puts a chosen path there; the field's change does the rest.
    const std::string path = FirstDroppedPath(reinterpret_cast<HDROP>(drop));
    if (!path.empty())
        PutPathIntoField(*this, IDC_BMP_FILE, path);
}

void CInsertDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_BMP_FILE, m_strBmpFile);
    DDX_Text(pDX, IDC_INSERT_ADDRESS, m_strAddress);
    DDV_MaxChars(pDX, m_strAddress, 6);
}

void CInsertDialog::OnBrowse()
{
    // The field's change notification tells the line.
    BrowseBitmapIntoField(*this, IDC_BMP_FILE);
}

void CInsertDialog::OnConvertInsert()
{
    if (!UpdateData(TRUE))
        return;
    const uint32_t address = ParseHexField(m_strAddress);
    const LoadedBitmap bitmap = LoadBitmapFile(static_cast<const char*>(m_strBmpFile));
    MessageBox(InsertionResultText(InsertPicture(m_rom.Stream(), m_rom.map, bitmap, address, &g_romJournal)).c_str());
    // After an insertion past the end the file is longer, and what the line
    // said of this address no longer holds.
    ShowPlan();
}

void CInsertDialog::ShowPlan()
{
    const CString path = GetDlgItem(IDC_BMP_FILE).GetWindowText();
    if (path.IsEmpty())
    {
        GetDlgItem(IDC_INSERT_PLAN).SetWindowText("");
        return;
    }
    const uint32_t address = ParseHexField(GetDlgItem(IDC_INSERT_ADDRESS).GetWindowText());
    const InsertionPlan plan =
        PlanInsertPicture(m_rom.Stream(), m_rom.map, LoadBitmapFile(static_cast<const char*>(path)), address);
    GetDlgItem(IDC_INSERT_PLAN).SetWindowText(DescribePlan(plan).c_str());
}
