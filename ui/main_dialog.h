// CMainDialog: the main window. Lists the 110 enemy pictures, shows the
// selected entry's offset, pointer and size and its picture as the game
// shows it, writes edited values into the ROM, lists the enemies by name and
// gives one the selected picture and palette, hosts the menu (the converter,
// import, export, expansion, a patch of the ROM), and takes edits back and
// makes them again from the ROM's journal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "edit/entry_picture.h"
#include "edit/give_to_enemy.h"
#include "res/resource.h"
#include "rom/rom_open.h"
#include "texts/enemy_texts.h"
#include "ui/framework/dialog.h"

struct MainDialogTestAccess;
struct Picture;

// The file types of the dialogs that choose a ROM (Open, the clean ROM of a patch).
extern const char kRomFileFilter[];

class CMainDialog : public CDialog
{
public:
    CMainDialog();
    // The ROM of the command line, opened as Open opens it once the window is up.
    void OpenAtStart(const std::string& path);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    MessageMap GetMessageMap() const override;
    BOOL PreTranslateMessage(MSG* message) override;
    // Enter and Escape end the program, after the question while Undo has
    // steps (MayLeave); Enter first takes the fields' length checks.
    void OnOK() override;
    void OnCancel() override;

private:
    // Minimised: draws the icon; otherwise FALSE, for the default painting.
    BOOL OnPaint();
    HCURSOR OnQueryDragIcon();
    // The Open dialog, then OpenRomFile with the path chosen; a cancel does nothing.
    void OnFileOpen();
    void OnFileClose();
    // A patch of the open ROM: the clean ROM chosen, then the patch file.
    void OnCreatePatch();
    void OnFileExit();
    // File > &1 to &8: opens that recent ROM.
    void OnRecentRom(WPARAM command, LPARAM);
    void OnClearRecentRoms();
    void OnSelchangeSpriteList();
    // Writes the pointer and size typed, after the box that repeats them; a
    // field that does not hold a number of its kind is refused first, and
    // nothing is written.
    void OnApplyChanges();
    void OnGfxConvert();
    void OnAbout();
    void OnEditUndo();
    void OnEditRedo();
    void OnDrawPicture(WPARAM, LPARAM drawItem);
    void OnSelchangePaletteList();
    void OnImportPicture();
    // A file dropped from Explorer (the first of several).
    void OnDropFiles(WPARAM drop, LPARAM);
    void OnEditCopyPicture();
    // The import dialog with the clipboard's picture.
    void OnEditPastePicture();
    // The Edit menu opening: Paste picture grayed unless the clipboard
    // holds a picture and a ROM is open.
    void OnInitMenuPopup(WPARAM menu, LPARAM);
    void OnOpenStartRom();
    void OnExportPicture();
    void OnExpandRom();
    // Edit > Fix checksum: the pair written as the kept sum says, one edit.
    void OnFixChecksum();
    void OnSelchangeEnemyList();
    // The Find field changed: the list keeps the enemies whose text holds it.
    void OnEnemyFindChange();
    void OnGiveToEnemy();
    // A swatch clicked, or Enter or Space on it: the Color dialog, starting
    // at the swatch's colour; OK writes the colour chosen into that colour of
    // the palette on screen as one edit.
    void OnSwatchChosen();
    void OnSwatchPointed();

    // The import dialog for the selected entry, with `path` in its Bitmap
    // field as Browse puts it there (none when empty), or with the picture
    // `pasted` when there is one.
    void ImportPicture(const std::string& path, const Picture* pasted = nullptr);
    // Opens the ROM at `path` in place of the one open, after the question
    // while Undo has steps, and puts it first among the recent ROMs: a file
    // that is not taken shows why and leaves the window as it was (false).
    bool OpenRomFile(const std::string& path);
    // The recent ROMs' items in the File menu, above Clear recent ROMs: made
    // again only where the list changes (at start, Open, a recent ROM gone, Clear).
    void ShowRecentRoms();
    // Closes the ROM and forgets its edits: the no-ROM state.
    void CloseRom();
    // Shows the entry's offset, then its pointer and size read again from
    // the file, then its picture in `palette` (-1: its own).
    void ShowEntry(int index, int palette = -1);
    // Reads the entry's picture from the file and shows it in `palette` (-1:
    // its own, its first enemy's) with its line, or the reason it cannot be
    // shown; with no ROM (or no entry), an empty area and no line.
    void ShowPicture(int index, int palette);
    // The line under the picture read: what it is, the palette on screen
    // and, where its enemies show it in others, those.
    void ShowPictureLine();
    int SelectedEntry() const;
    void FillSpriteList(int selectIndex);
    // Selects palette `number` (0 to 31) in the palette list and draws the
    // picture, its line and the swatches in it; nothing is written.
    void ShowPalette(int number);
    // Reads the colours of the palette on screen from the file and draws the
    // picture, the swatches and the colour line in them; the swatches are
    // grayed with no ROM and when the palette lies outside the file.
    void ShowColours();
    // The colour line: the swatch pointed at, or a word on what a click does.
    void ShowPointedColour();
    // Lists the open ROM's enemies by name that the Find field keeps, none
    // of them chosen.
    void FillEnemyList();
    // Lists the enemies the Find field keeps, enemy `chosen` chosen when it
    // is among them.
    void ShowFoundEnemies(int chosen);
    // Whether the window may end (`quitting`) or leave the open ROM: at
    // once when there is no Undo step, else after a Yes to the question.
    bool MayLeave(bool quitting);
    // The open ROM's file name, without its folder.
    std::string RomFileName() const;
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
    // Shows why field `id` is refused, then puts the focus on it with its
    // text selected.
    void RefuseField(int id, const char* text);
    // Places a drop-down list at `units` (x, y, width, height) of the
    // template, the height being that of the dropped-down list, which shows
    // `rows` rows where the extent comes from the items.
    void PlaceDropDownList(int id, RECT units, int rows);
    // Enables or disables the pointer and size fields and the menu items
    // that need an open ROM.
    void EnableRomControls(bool enable);
    // Undoes (`undo` true) or redoes the journal's edit, then shows its
    // entry again from the file, in the palette the edit wrote or else the
    // one on screen; a failure shows its box.
    void TakeJournalStep(bool undo);
    // Names the edits Undo and Redo would act on, graying what has none;
    // grays Export when no picture is shown and Expand when the ROM is
    // already 4 MiB; lists the recent ROMs; then updates Give to enemy.
    // Each action that changes what they depend on calls it once, when it
    // is done.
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
    // Posted by OnInitDialog when there is a ROM to open at start.
    static constexpr UINT kOpenStartRom = WM_APP + 1;
    // The window tests put a stream that takes no byte in the open ROM's place.
    friend struct MainDialogTestAccess;

    // The open ROM, from Open to Close: its stream, its map, its path and
    // Vorlin's editing lock, which the dialogs are handed as one.
    std::optional<OpenedRom> m_rom;
    std::string m_startRom;
    // Every enemy of the open ROM as the list shows it, before the Find field.
    std::vector<EnemyListItem> m_enemyItems;
    CString m_strPointer;
    CString m_strSize;
    HICON m_hIcon;
    // Ctrl+O for Open, Ctrl+Z and Ctrl+Y for Undo and Redo, Ctrl+C and
    // Ctrl+V for Copy and Paste picture, Ctrl+I for Import picture.
    HACCEL m_hAccel;
    // The selected entry's picture as last read, and the palette it is drawn
    // in: the palette list's choice, which is never written.
    EntryPicture m_picture;
    // An entry's picture was read (shown, or its problem told).
    bool m_pictureRead = false;
    bool m_pictureShown = false;
    int m_shownPalette = 0;
    Palette m_shownColours{};
    // Whether the palette on screen lies inside the file, so that its
    // swatches are shown and can be changed.
    bool m_coloursShown = false;
};
