// Importing a folder of pictures (import-all): every "Enemy pic N.png" or
// ".bmp" of the folder (edit/picture_folder.h), as the front end read them,
// whose pixels, matched to the palette the entry is shown in, differ from
// what entry N shows, judged on the ROM as it was,
// in place when it fits and in free space otherwise; with the palettes, each
// picture's colours into the palette export-all showed it in. All of it is
// one edit, or nothing is written when any picture is refused.
#pragma once

#include <string>
#include <vector>

#include "edit/colour_match.h"
#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/palette_edit.h"
#include "edit/picture_import.h"
#include "io/byte_stream.h"
#include "rom/rom_map.h"
#include "sprite/folder_pictures.h"
#include "sprite/picture_file.h"

struct FolderImportRequest
{
    // The folder's files, each read once (ReadFolderPictures with
    // IsFolderPictureName); a file whose name stands for no entry is no
    // picture of the folder's.
    std::vector<FolderPictureFile> files;
    // Each picture's colours into the palette of the lowest-numbered enemy
    // that shows it (none when no enemy shows it).
    bool palettes = false;
};

enum class FolderPictureState
{
    // The pixels the entry shows (and with the palettes, its palette's
    // colours): nothing to write.
    Unchanged,
    // Imported (`plan`), with its palette when that changes.
    Imported,
    // The pixels the entry shows in other colours: only the palette
    // written (`paletteWrite`).
    PaletteWritten,
    Refused,
};

// Why a picture is refused, checked in this order.
enum class FolderPictureRefusal
{
    None,
    // A file of the same entry comes first by name (`otherFile`).
    SecondFile,
    // The entry shows the stream of a lower entry (`namedEntry`), whose file
    // the folder holds it under.
    SharesLowerEntry,
    // The picture file was refused (`picture` says why).
    PictureRefused,
    // Its colours were refused (`colourMatch` says why).
    ColoursRefused,
    // Its colours go to `palette`, which the earlier `otherFile` gives other
    // colours.
    PaletteClash,
    // The import refused it (`plan`; `inPlace` when it did not fit in place
    // and then had no room elsewhere).
    ImportRefused,
    // Writing its palette was refused (`paletteWrite`).
    PaletteRefused,
};

struct FolderPicture
{
    std::string fileName;
    // Which of the request's files it is.
    size_t file = 0;
    int entry = 0;
    FolderPictureState state = FolderPictureState::Unchanged;
    FolderPictureRefusal refusal = FolderPictureRefusal::None;
    std::string otherFile;
    int namedEntry = 0;
    PictureFileRead picture;
    // Its colours matched to the palette the entry is shown in, or written
    // into `palette`.
    ColourMatch colourMatch;
    // The palette its colours go to; -1 for none.
    int palette = -1;
    ImportPlan plan;
    // The in-place plan, when the picture did not fit there.
    ImportPlan inPlace;
    // Imported elsewhere than in place: the other entries of the old
    // pointer, pointed at the new stream too.
    std::vector<int> repointed;
    PaletteWrite paletteWrite;
    // PaletteWritten: the enemies the palette colours beside those that show
    // the picture, with their names in the same order.
    std::vector<int> recoloured;
    std::vector<std::string> recolouredNames;
};

enum class FolderImportOutcome
{
    Done,
    // The ROM is shorter than the game's (`cutShort`).
    CutShort,
    // A picture is refused; nothing is written.
    Refused,
};

struct FolderImport
{
    FolderImportOutcome outcome = FolderImportOutcome::Refused;
    // A read of the ROM that failed (then `outcome` says nothing), or what
    // became of the write.
    WriteResult written;
    CutShortRom cutShort;
    // Every file of the request whose name stands for an entry, by entry,
    // then by name.
    std::vector<FolderPicture> pictures;
    // Done: every byte that changes, in the order the edit writes them: the
    // new streams and the palettes first, the pointer table's entries last,
    // then the internal checksum's pair when `checksumUpdated`.
    std::vector<PlannedRun> runs;
    bool checksumUpdated = false;

    // Neither refused nor failed: the plan writes (or wrote) its edit.
    bool Done() const { return outcome == FolderImportOutcome::Done && !written.Failed(); }
};

// Every check and the imports one after the other on a copy of the ROM in
// memory; writes nothing. `sum`, when given, is the sum of the ROM's
// contents as they are: the plan then keeps the internal checksum right.
// The imports are placed in place or in the free space inside the file: a
// picture that fits neither is refused, and the ROM is not expanded.
FolderImport PlanFolderImport(ByteStream rom, const RomMap& map, const FolderImportRequest& request,
                              const ContentsSum* sum = nullptr);

// PlanFolderImport, then for Done its runs as one edit (none when nothing
// changes), added to `journal` when one is given.
FolderImport ImportFolder(ByteStream rom, const RomMap& map, const FolderImportRequest& request, EditJournal* journal,
                          const ContentsSum* sum = nullptr);

// What the journal keeps of a folder's import.
EditDescription FolderImportEdit();
