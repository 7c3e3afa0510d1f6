// CInsertDialog: the converter. Loads a browsed 16-colour bitmap and writes
// it as tiles into the open ROM at a typed Super NES address; stays open for
// the next picture.
#pragma once

#include "res/resource.h"
#include "ui/framework/dialog.h"
#include "ui/framework/file_dialog.h"

class CInsertDialog : public CDialog
{
public:
    CInsertDialog();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    MessageMap GetMessageMap() const override;

private:
    void OnBrowse();
    void OnConvertInsert();

    static const MessageMapEntry s_messageMap[];

    CString m_strBmpFile;
    CString m_strAddress;
    // The browsed path, which Convert loads; as long as any path the file
    // dialog can return.
    char m_bmpPath[CFileDialog::kMaxPath];
};
