// CImportDialog: importing a picture (a PNG or a bitmap, or one handed to it)
// into one entry as the game shows pictures. Reads the picture its path
// field names once, whenever the field changes, or takes one from elsewhere
// (TakePicture), and shows it as it will be written: its colours matched to
// the palette on screen, or its own written there; offers the places (in
// place, at an address, in free space, with the ROM expanded to 4 MiB first
// when it is shorter) and writing the picture's colours to the palette on
// screen, and says in a line, before anything is written, what Import will
// do; Import makes it one edit, of the picture it shows.
#pragma once

#include <memory>
#include <string>

#include "edit/entry_picture.h"
#include "edit/picture_import.h"
#include "res/resource.h"
#include "rom/rom_open.h"
#include "sprite/picture.h"
#include "sprite/picture_file.h"
#include "sprite/sprite_canvas.h"
#include "ui/framework/dialog.h"

class CImportDialog : public CDialog
{
public:
    // `current`: the entry's picture as the main window read it; `palette`:
    // the palette the main window shows it in, which the check box offers to
    // write; `rom`: the open ROM, which outlives the dialog.
    CImportDialog(int entry, const EntryPicture& current, int palette, const OpenedRom& rom);
    // A picture's path (one dropped on the main window) put into the Bitmap
    // field as Browse puts it, once the dialog is up; none when empty.
    void TakePath(const std::string& path) { m_takenPath = path; }

    // The picture to import from now on, from any source (a file read, the
    // clipboard): previewed, planned and written as a file's is. Before
    // DoModal, the dialog opens with it, its source in the path field ("(pasted
    // picture)"); a path typed or browsed there reads that file in its place.
    void TakePicture(Picture picture);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    MessageMap GetMessageMap() const override;
    // Import: the edit, then the dialog ends; a refusal or failure shows its
    // box and the dialog stays. A place that is not free space is written
    // only after a Yes to the question.
    void OnOK() override;

private:
    void OnBrowse();
    void OnPathChange();
    void OnPlacementClicked();
    void OnWriteColoursClicked();
    void OnDrawPreview(WPARAM, LPARAM drawItem);
    // Reads the picture the path field names, and takes it.
    void LoadPicture();
    // The picture on the preview's canvas, matched as Import would match it.
    void UpdatePreview();
    // Grays "In place" when the current picture cannot be read or the
    // picture's stream would not fit there, with the reason beside it, and
    // moves the choice to "In free space" then.
    void UpdateInPlace();
    // The line: what Import would do with the dialog as it is.
    void ShowPlan();
    // The plan of `request` (with `write`, the import made): at an address
    // past the end of a ROM shorter than 4 MiB, with the ROM expanded in the
    // same edit, the expansion box then checked and grayed.
    ImportPlan Plan(ImportRequest request, bool write);
    // Checks and grays the expansion box (`forced`), or gives it back the
    // user's own check, enabled with "In free space".
    void ShowExpandBox(bool forced);
    ImportRequest Request() const;
    // With "At $" chosen, why the address typed is no address; empty when
    // it is one, or another place is chosen.
    std::string AddressRefusal() const;
    Placement ChosenPlacement() const;

    static const MessageMapEntry s_messageMap[];

    int m_entry;
    EntryPicture m_current;
    int m_palette;
    const OpenedRom& m_rom;
    // The ROM is shorter than 4 MiB: "Expand the ROM to 4 MiB to make room" is offered.
    bool m_expandable = false;
    // The plan expands the ROM: the box is checked and grayed; the user's own
    // check is kept for when it is not.
    bool m_expandForced = false;
    bool m_expandChecked = false;
    CString m_strPath;
    std::string m_takenPath;
    // The picture shown was handed over (TakePicture), and no path has
    // replaced it yet.
    bool m_pictureTaken = false;
    CString m_strAddress;
    // The picture taken last (the path field's, read when the field last
    // changed, or one handed over), and its file's refusal: what the preview
    // shows, the line plans and Import writes, whatever becomes of the file
    // afterwards.
    Picture m_picture;
    PictureFileRead m_pictureRead;
    // The picture on the preview's canvas, and its colours as matched; no
    // picture is shown when they were refused.
    std::unique_ptr<SpriteCanvas> m_preview;
    ColourMatch m_previewMatch;
    // Its stream, compressed once for every place it is planned at.
    LastCompressed m_compressed;
};
