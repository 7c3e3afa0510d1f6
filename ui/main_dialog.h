// CMainDialog: the main window. Lists the 110 enemy pictures, shows the
// selected entry's offset, pointer and size and its picture as the game
// shows it, writes edited values into the ROM, lists the enemies by name and
// gives one the selected picture and palette, hosts the menu (the converter,
// import, export, expansion, a patch of the ROM), and takes edits back and
// makes them again from the ROM's journal.
#pragma once

#include <optional>

#include "edit/entry_picture.h"
#include "edit/give_to_enemy.h"
#include "res/resource.h"
#include "rom/rom_open.h"
#include "ui/framework/dialog.h"

struct MainDialogTestAccess;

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
    // Minimised: draws the icon; otherwise FALSE, for the default painting.
    BOOL OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnFileOpen();
    void OnFileClose();
    // A patch of the open ROM: the clean ROM chosen, then the patch file.
    void OnCreatePatch();
    void OnFileExit();
    void OnSelchangeSpriteList();
    void OnApplyChanges();
    void OnGfxConvert();
    void OnAbout();
    void OnEditUndo();
    void OnEditRedo();
    void OnDrawPicture(WPARAM, LPARAM drawItem);
    void OnSelchangePaletteList();
    void OnImportPicture();
    void OnExportPicture();
    void OnExpandRom();
    // Edit > Fix checksum: the pair written as the kept sum says, one edit.
    void OnFixChecksum();
    void OnSelchangeEnemyList();
    void OnGiveToEnemy();
    // A swatch clicked, or Enter or Space on it: the Color dialog, starting
    // at the swatch's colour; OK writes the colour chosen into that colour of
    // the palette on screen as one edit.
    void OnSwatchChosen();
    void OnSwatchPointed();

    // Shows the entry's offset, then its pointer and size read again from
    // the file, then its picture.
    void ShowEntry(int index);
    // Reads the entry's picture from the file and shows it in its own
    // palette with its line, or the reason it cannot be shown; with no ROM
    // (or no entry), an empty area and no line.
    void ShowPicture(int index);
    int SelectedEntry() const;
    void FillSpriteList(int selectIndex);
    // Selects palette `number` (0 to 31) in the palette list and draws the
    // picture and the swatches in it; nothing is written.
    void ShowPalette(int number);
    // Reads the colours of the palette on screen from the file and draws the
    // picture, the swatches and the colour line in them; the swatches are
    // grayed with no ROM and when the palette lies outside the file.
    void ShowColours();
    // The colour line: the swatch pointed at, or a word on what a click does.
    void ShowPointedColour();
    // Lists the open ROM's enemies by name, none of them chosen.
    void FillEnemyList();
    // The enemy chosen in the enemy list; -1 for none.
    int ChosenEnemy() const;
    // Chooses enemy `number` in the enemy list.
    void ChooseEnemy(int number);
    // Selects the enemy's picture's entry and its palette and shows them;
    // for an enemy that shows no entry of the table, selects no entry and
    // says so in the line under the picture.
    void ShowEnemy(int number);
    // What Give to enemy would write with the window as it is: the chosen
    // enemy, the selected entry and the palette on screen; false when there
    // is no ROM, no enemy chosen or no entry selected.
    bool MakeGiveRequest(EnemyGiveRequest& request) const;
    // Places a drop-down list at `units` (x, y, width, height) of the
    // template, the height being that of the dropped-down list.
    void PlaceDropDownList(int id, RECT units);
    // Enables or disables the pointer and size fields and the menu items
    // that need an open ROM.
    void EnableRomControls(bool enable);
    // Undoes (`undo` true) or redoes the journal's edit, then shows its
    // entry again from the file; a failure shows its box.
    void TakeJournalStep(bool undo);
    // Names the edits Undo and Redo would act on, graying what has none;
    // grays Export when no picture is shown and Expand when the ROM is
    // already 4 MiB; then updates Give to enemy.
    void UpdateMenu();
    // Sums the open ROM's contents, read once, for the journal to keep.
    void SumOpenRom();
    // True when the open ROM is 3 or 4 MiB and its pair is not what the
    // kept sum says.
    bool ChecksumIsWrong() const;
    // Grays Give to enemy when no enemy or entry is chosen, with no ROM, and
    // while the enemy already has the entry and the palette selected.
    void UpdateGiveButton();

    static const MessageMapEntry s_messageMap[];
    // The window tests put a stream that takes no byte in the open ROM's place.
    friend struct MainDialogTestAccess;

    // The open ROM, from Open to Close: its stream, its map, its path and
    // Vorlin's editing lock, which the dialogs are handed as one.
    std::optional<OpenedRom> m_rom;
    CString m_strPointer;
    CString m_strSize;
    HICON m_hIcon;
    // Ctrl+Z and Ctrl+Y for Undo and Redo, Ctrl+I for Import picture.
    HACCEL m_hAccel;
    // The selected entry's picture as last read, and the palette it is drawn
    // in: the palette list's choice, which is never written.
    EntryPicture m_picture;
    bool m_pictureShown = false;
    int m_shownPalette = 0;
    Palette m_shownColours{};
    // Whether the palette on screen lies inside the file, so that its
    // swatches are shown and can be changed.
    bool m_coloursShown = false;
};
