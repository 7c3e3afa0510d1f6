// CInsertDialog: the converter. Loads the 16-colour bitmap its path field
// names (typed, pasted or filled by Browse) and writes it as tiles into the
// open ROM at a typed Super NES address; stays open for the next picture. A
// line tells beforehand what Convert would write where.
#pragma once

#include "res/resource.h"
#include "rom/rom_open.h"
#include "ui/framework/dialog.h"
#include "ui/framework/font.h"

class CInsertDialog : public CDialog
{
public:
    // `rom`: the open ROM, which outlives the dialog.
    explicit CInsertDialog(const OpenedRom& rom);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    MessageMap GetMessageMap() const override;

private:
    void OnBrowse();
    // A file dropped from Explorer goes into the path field as Browse's would.
    void OnDropFiles(WPARAM drop, LPARAM);
    void OnConvertInsert();
    // The line under the address: what Convert would do with the picture
    // the path field names, at the address as typed so far; empty while the
    // path field is.
    void ShowPlan();

    static const MessageMapEntry s_messageMap[];

    const OpenedRom& m_rom;
    CString m_strBmpFile;
    CString m_strAddress;
    // The line's font: the dialog's own face, a size smaller.
    CFont m_planFont;
};
