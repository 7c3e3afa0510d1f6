// CMainDialog: the main window. Lists the 110 enemy pictures, shows the
// selected entry's offset, pointer and size, writes edited values into the
// ROM, hosts the menu, and takes edits back and makes them again from the
// ROM's journal.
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
    BOOL PreTranslateMessage(MSG* message) override;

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
    void OnEditUndo();
    void OnEditRedo();

    // Shows the entry's offset, then its pointer and size read again from the file.
    void ShowEntry(int index);
    void FillSpriteList(int selectIndex);
    // Enables or disables the pointer and size fields and the menu items
    // that need an open ROM.
    void EnableRomControls(bool enable);
    // Undoes (`undo` true) or redoes the journal's edit, then shows its
    // entry again from the file; a failure shows its box.
    void TakeJournalStep(bool undo);
    // Names the edits Undo and Redo would act on, graying what has none.
    void UpdateEditMenu();

    static const MessageMapEntry s_messageMap[];

    CString m_strPointer;
    CString m_strSize;
    HICON m_hIcon;
    // Ctrl+Z and Ctrl+Y for Undo and Redo.
    HACCEL m_hAccel;
};
