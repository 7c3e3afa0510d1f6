// CInsertDialog: the converter. Loads the 16-colour bitmap its path field
// names (typed, pasted or filled by Browse) and writes it as tiles into the
// open ROM at a typed Super NES address; stays open for the next picture. A
// line tells beforehand what Convert would write where.
#pragma once

#include "res/resource.h"
#include "rom/rom_map.h"
#include "ui/framework/dialog.h"
#include "ui/framework/font.h"

class CInsertDialog : public CDialog
{
public:
    // `romMap`: the open ROM's.
    explicit CInsertDialog(const RomMap& romMap);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    MessageMap GetMessageMap() const override;

private:
    void OnBrowse();
    void OnConvertInsert();
    // The line under the address: what Convert would do with the picture
    // the path field names, at the address as typed so far; empty while the
    // path field is.
    void ShowPlan();

    static const MessageMapEntry s_messageMap[];

    RomMap m_romMap;
    CString m_strBmpFile;
    CString m_strAddress;
    // The line's font: the dialog's own face, a size smaller.
    CFont m_planFont;
};
