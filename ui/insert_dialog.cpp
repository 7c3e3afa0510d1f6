// CInsertDialog: browsing for a bitmap and converting it into the ROM.
#include "ui/insert_dialog.h"

#include <cstdio>

#include "rom/rom_file.h"
#include "sprite/bitmap_reader.h"
#include "sprite/tile_writer.h"
#include "ui/field_parsing.h"
#include "ui/framework/data_exchange.h"

namespace {

// Tile records may only land in the HiROM banks C0 to FF.
constexpr int64_t kLowestAddress = 0xC00000;
constexpr int64_t kHighestAddress = 0xFFFFFF;

const char* RefusalText(BitmapLoadResult result)
{
    switch (result)
    {
    case BmpOpenFailed:
        return "Error opening bitmap file.";
    case BmpTooLarge:
        return "Bitmap dimensions out of range.\nMaximum dimensions are 256x256.";
    case BmpNot16Color:
        return "File is not a 16-color bitmap file.";
    case BmpCompressed:
        return "Bitmap is compressed. This program will load only uncompressed bitmap files.";
    default:
        return nullptr;
    }
}

} // namespace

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

    SpriteCanvas canvas;
    ClearCanvas(canvas);
    int32_t width = 0;
    int32_t height = 0;
    const BitmapLoadResult result = LoadBitmap4bpp(m_bmpPath, canvas, width, height);
    if (result != BmpOk)
    {
        MessageBox(RefusalText(result));
        return;
    }

    const int64_t tiles = int64_t{width / 8} * (height / 8);
    if (tiles == 0)
    {
        MessageBox("Nothing was inserted: the picture is smaller than one 8x8 tile.");
        return;
    }
    // Checked before anything is written: a typo such as "-1" would
    // otherwise grow the ROM by gigabytes, and an address below $C00000
    // would land in the copier header or before the file.
    const int64_t lastAddress = int64_t{address} + tiles * kTileRecordSize - 1;
    if (address < kLowestAddress || lastAddress > kHighestAddress)
    {
        MessageBox("Address out of range.\nThe picture must fit between $C00000 and $FFFFFF.");
        return;
    }

    if (InsertTiles(g_romFile, SnesToFileOffset(address), canvas, width, height))
        MessageBox("Sprite successfully converted and inserted!");
    else
        MessageBox("Error writing to the ROM file.");
}
