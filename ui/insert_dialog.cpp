// CInsertDialog: browsing for a bitmap and converting it into the ROM.
#include "ui/insert_dialog.h"

#include <cstdio>

#include "edit/edit_journal.h"
#include "edit/edit_messages.h"
#include "edit/insert_picture.h"
#include "rom/rom_file.h"
#include "ui/field_parsing.h"
#include "ui/framework/data_exchange.h"

const MessageMapEntry CInsertDialog::s_messageMap[] = {
    {WM_COMMAND, BN_CLICKED, IDC_BROWSE, Handler<&CInsertDialog::OnBrowse>},
    {WM_COMMAND, BN_CLICKED, IDC_CONVERT_INSERT, Handler<&CInsertDialog::OnConvertInsert>},
};

MessageMap CInsertDialog::GetMessageMap() const
{
    return MessageMapOf(s_messageMap);
}

CInsertDialog::CInsertDialog() : CDialog(IDD_INSERT), m_bmpPath() {}

void CInsertDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_BMP_FILE, m_strBmpFile);
    DDX_Text(pDX, IDC_INSERT_ADDRESS, m_strAddress);
    DDV_MaxChars(pDX, m_strAddress, 6);
}

void CInsertDialog::OnBrowse()
{
    CFileDialog fileDialog(nullptr, nullptr, OFN_HIDEREADONLY | OFN_ENABLESIZING,
                           "Windows Bitmap File (*.bmp)|*.bmp|All Files (*.*)|*.*||", this);
    fileDialog.DoModal();

    const CString path = fileDialog.GetPathName();
    if (path.IsEmpty())
        return;
    snprintf(m_bmpPath, sizeof m_bmpPath, "%s", static_cast<const char*>(path));
    GetDlgItem(IDC_BMP_FILE).SetWindowText(path);
    UpdateData(TRUE);
}

void CInsertDialog::OnConvertInsert()
{
    if (!UpdateData(TRUE))
        return;
    const uint32_t address = ParseHexField(m_strAddress);
    MessageBox(InsertionResultText(InsertPicture(g_romFile, m_bmpPath, address, &g_romJournal)));
}
