// Importing a picture into an entry as the game shows it: the picture (a
// value the front end read once) put on the canvas, compressed in the game's
// block order, placed, and written with the entry's pointer and size value
// (and, when asked, the picture's colours as a palette) as one edit, all or
// nothing. The import dialog and the command line's import ask this;
// PlanImport tells beforehand what Import would do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "edit/colour_match.h"
#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/edit_runs.h"
#include "edit/entry_graphics.h"
#include "edit/entry_picture.h"
#include "edit/free_space.h"
#include "edit/rom_length.h"
#include "edit/write_result.h"
#include "io/byte_stream.h"
#include "rom/internal_checksum.h"
#include "rom/rom_map.h"
#include "sprite/picture.h"
#include "sprite/picture_file.h"

enum class Placement
{
    // At the entry's current pointer, when the new stream is no longer than
    // the one there.
    InPlace,
    // At a given address, banks C0 to FF; it may extend the file. Bytes that
    // are not free space are written over only when the request says so.
    AtAddress,
    // The first run of zero bytes long enough at or above $F00000, inside one
    // 64 KiB bank, overlapping no entry's stream.
    FreeSpace,
};

struct ImportRequest
{
    int entry = 0;
    // The picture, as its file or the clipboard gave it.
    Picture picture;
    Placement placement = Placement::InPlace;
    // For AtAddress.
    uint32_t address = 0;
    // The palette (0 to 31) the picture's colours are written to; -1 for none.
    int palette = -1;
    // Without a palette written: the palette (0 to 31) the picture's colours
    // are matched to; -1 for the one the entry is shown in, as Export takes
    // it (the lowest-numbered enemy's that shows it, else palette 0).
    int matchPalette = -1;
    // For AtAddress: the user said in so many words that bytes that are not
    // free space may be written over. It overrides no other refusal.
    bool overwrite = false;
    // Expand the ROM to 4 MiB first, in the same edit, when it is shorter:
    // the picture is then placed in the expanded image (free space from
    // $F00000 up). A ROM that is 4 MiB already is left as it is.
    bool expand = false;
};

// What an import would do, decided in this order: 0 the request's palette,
// then the ROM's length; 1 the bitmap; 2 its stream (no refusal); 3 the
// place, and past the end of a ROM shorter than 4 MiB the expansion; 4 what no place may overlap, which nothing
// overrides: other entries' graphics, then the game's tables, then the internal header; 5 at an address, bytes that are
// not free space, unless the request says to overwrite them. Reading the ROM and the write are the plan's `written`.
enum class ImportOutcome
{
    Done,
    // 0. The request's palette or the palette it matches to is not -1 nor
    // 0 to 31 (the front ends offer no other).
    BadPalette,
    // 0. The ROM is shorter than the game's (`cutShort`).
    CutShort,
    // 1. The picture's colours were refused (`colourMatch` says why).
    BitmapRefused,
    // 1. Its size is not one of the six.
    WrongSize,
    // 3. At an address: the stream would not lie between $C00000 and $FFFFFF.
    OutOfRange,
    // 3. At an address past the end of a ROM shorter than 4 MiB (and its
    // copier header), without `expand`: the ROM keeps a length the console
    // maps, so it grows to 4 MiB in the same edit or not at all.
    ExpansionNeeded,
    // 3. Free space: no run long enough (`expandFirst`: the file is shorter
    // than 4 MiB, so expanding it would make room).
    NoFreeSpace,
    // 3. In place: the picture there cannot be read (`current` says why).
    InPlaceUnreadable,
    // 3. In place: the entry shows the picture already, and the palette to
    // write holds its colours already: nothing is written.
    Unchanged,
    // 3. In place: the new stream is longer than the one there.
    InPlaceTooLong,
    // 4. The place overlaps other entries' graphics (`overlaps`).
    OverlapsGraphics,
    // 4. The place overlaps one of the game's tables or the ROM's internal
    // header (`table`).
    OverlapsTable,
    // 5. At an address, without `overwrite`: the place covers bytes that are
    // not free space (`notFreeBytes`).
    NotFreeSpace,
};

struct ImportPlan
{
    ImportOutcome outcome = ImportOutcome::BitmapRefused;
    // A read of the ROM that failed (then `outcome` says nothing), or what
    // became of the write.
    WriteResult written;
    // The request, but for its picture's pixels (only its source is kept).
    ImportRequest request;
    CutShortRom cutShort;
    // The map of the image the plan was made on: what its file offsets are
    // offsets of (set by the plan).
    RomMap map{kCopierHeaderSize};
    // From the place on: the zero bytes the expansion adds first; 0 for none.
    int64_t expandedBy = 0;
    // From the picture on: its colours matched to the palette, or their
    // refusal.
    ColourMatch colourMatch;
    // From the picture on: its size, the bytes its tiles take, the stream's length.
    int width = 0;
    int height = 0;
    size_t rawBytes = 0;
    size_t streamBytes = 0;
    // From the placement on: where the stream goes (first and last byte), and
    // how far it reaches past the end of the file (0 inside it).
    uint32_t firstAddress = 0;
    uint32_t lastAddress = 0;
    int64_t extendsBy = 0;
    // In place: the stream there, and the entry's picture as it reads now.
    size_t oldStreamBytes = 0;
    EntryPicture current;
    // NoFreeSpace.
    bool expandFirst = false;
    // OverlapsGraphics: every entry overlapped, in index order.
    std::vector<EntryGraphics> overlaps;
    // OverlapsTable.
    GameTable table{};
    // At an address, from step 5 on: how many of the place's bytes are not
    // free space (the importing entry's own stream counts as free when no
    // other entry shares its pointer); what `overwrite` lets be written over.
    int64_t notFreeBytes = 0;
    // Other entries with the same pointer: in place their size values are
    // written too; elsewhere they keep the old stream.
    std::vector<int> sharing;
    // Those of `sharing` whose picture cannot be shown: elsewhere they still
    // point at the old stream's place and still show none.
    std::vector<int> sharingShowNone;
    // With a palette written: the enemies it colours other than those that
    // show this entry's picture, by number, with their names (as
    // rom/enemy_table.h reads them) in the same order.
    std::vector<int> recoloured;
    std::vector<std::string> recolouredNames;
    // Done: every byte the import writes, in the order it writes them.
    std::vector<PlannedRun> runs;
    // Done: the last of `runs` is the internal checksum's pair, as the image
    // the import leaves should hold it.
    bool checksumUpdated = false;

    // Neither refused nor failed: the plan writes (or wrote) its edit.
    bool Done() const { return outcome == ImportOutcome::Done && !written.Failed(); }
};

// The game's stream of the tiles last compressed, kept by a front end that
// plans one picture again and again (the import dialog, at each place and
// at the user's yes): the same tiles are not compressed a second time.
struct LastCompressed
{
    std::vector<uint8_t> tiles;
    std::vector<uint8_t> stream;
};

// Step 1's reading of the request's picture: its colours matched to the
// palette they are written to, else to the one named, else to the one the
// entry is shown in, each pixel's index put on `canvas`. What the plan
// writes, and so what a preview of it shows.
ColourMatch MatchImportColours(ByteStream rom, const RomMap& map, const ImportRequest& request, SpriteCanvas& canvas);

// The checks in order, on the picture and the ROM as they are; writes
// nothing. `last`, when given, is asked for the stream and keeps it. `sum`,
// when given, is the sum of the ROM's contents as they are: the plan then
// keeps the internal checksum right (edit/kept_checksum.h).
ImportPlan PlanImport(ByteStream rom, const RomMap& map, const ImportRequest& request, LastCompressed* last = nullptr,
                      const ContentsSum* sum = nullptr);

// PlanImport, then for Done the one edit of its runs, what nothing points at
// first: the stream with the expansion's zero bytes when asked (or the zeros
// of a gap before it), in file order, and the palette when asked; then what
// points at them: the entry's pointer (fourth byte 0) and size value, and
// the size values of the entries that share it in place; then, with `sum`,
// the checksum's pair. Done adds the edit to `journal` when one is given.
ImportPlan ImportPicture(ByteStream rom, const RomMap& map, const ImportRequest& request, EditJournal* journal,
                         LastCompressed* last = nullptr, const ContentsSum* sum = nullptr);

// What the journal keeps of an import into `entry`, with `palette` written
// (-1 for none), after expanding the ROM (`expanded`).
EditDescription ImportEdit(int entry, int palette, bool expanded = false);
