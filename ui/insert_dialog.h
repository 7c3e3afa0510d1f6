// CInsertDialog: the converter. Loads a browsed 16-colour bitmap and writes
// it as tiles into the open ROM at a typed Super NES address; stays open for
// the next picture. A line tells beforehand what Convert would write where.
#pragma once

#include "res/resource.h"
#include "ui/framework/dialog.h"
#include "ui/framework/file_dialog.h"
#include "ui/framework/font.h"

class CInsertDialog : public CDialog
{
public:
    CInsertDialog();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    MessageMap GetMessageMap() const override;

private:
    void OnBrowse();
    void OnConvertInsert();
    // The line under the address: what Convert would do with the browsed
    // picture at the address as typed so far; empty before any Browse.
    void ShowPlan();

    static const MessageMapEntry s_messageMap[];

    CString m_strBmpFile;
    CString m_strAddress;
    // The browsed path, which Convert loads; as long as any path the file
    // dialog can return.
    char m_bmpPath[CFileDialog::kMaxPath];
    // The line's font: the dialog's own face, a size smaller.
    CFont m_planFont;
};
