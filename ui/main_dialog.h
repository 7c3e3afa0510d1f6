// CMainDialog: the main window. Lists the 110 enemy pictures, shows the
// selected entry's offset, pointer and size, writes edited values into the
// ROM, and hosts the menu.
#pragma once

#include "res/resource.h"
#include "ui/framework/dialog.h"

class CMainDialog : public CDialog
{
public:
    CMainDialog();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    MessageMap GetMessageMap() const override;

private:
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnFileOpen();
    void OnFileClose();
    void OnFileExit();
    void OnSelchangeSpriteList();
    void OnApplyChanges();
    void OnGfxConvert();
    void OnAbout();

    // Shows the entry's offset, then its pointer and size read again from the file.
    void ShowEntry(int index);
    void FillSpriteList(int selectIndex);
    // Enables or disables the pointer and size fields and the menu items
    // that need an open ROM.
    void EnableRomControls(bool enable);

    static const MessageMapEntry s_messageMap[];

    CString m_strPointer;
    CString m_strSize;
    HICON m_hIcon;
};
