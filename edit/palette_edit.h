// Reading a palette's colours, and writing a picture's colours into a
// palette: the command line's palette.
#pragma once

#include <string>
#include <vector>

#include "edit/colour_match.h"
#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/edit_runs.h"
#include "edit/rom_length.h"
#include "game_gfx/colour.h"
#include "io/byte_stream.h"
#include "rom/enemy_table.h"
#include "rom/internal_checksum.h"
#include "rom/rom_map.h"
#include "sprite/picture.h"
#include "sprite/picture_file.h"

enum class PaletteOutcome
{
    Done,
    // A write: the ROM is shorter than the game's (`cutShort`).
    CutShort,
    // The palette lies outside the file.
    OutsideFile,
    // The picture's colours were refused (`colourMatch` says why).
    BitmapRefused,
};

struct PaletteWrite
{
    PaletteOutcome outcome = PaletteOutcome::OutsideFile;
    // A read of the ROM that failed (then `outcome` says nothing), or what
    // became of the write.
    WriteResult written;
    CutShortRom cutShort;
    ColourMatch colourMatch;
    // The colours as the palette holds them afterwards (8 -> 5 -> 8 bits).
    Palette colours{};
    // The enemies whose palette this is.
    std::vector<int> enemies;
    // Done, of a write: the palette's 32 bytes, then the internal checksum's
    // pair when `checksumUpdated`.
    std::vector<PlannedRun> runs;
    bool checksumUpdated = false;

    // Neither refused nor failed: the plan writes (or wrote) its edit.
    bool Done() const { return outcome == PaletteOutcome::Done && !written.Failed(); }
};

// The run that writes `colours` into palette `number`, as 8 -> 5 bits.
PlannedRun PaletteRun(const RomMap& map, int number, const Palette& colours);

// The enemies whose palette is `number`, by enemy number.
std::vector<int> EnemiesInPalette(const std::vector<EnemyEntry>& enemies, int number);

// Palette `number` (0 to 31) as the open ROM holds it; false (black) when it
// lies outside the file or cannot be read.
bool ReadPaletteColours(ByteStream rom, const RomMap& map, int number, Palette& colours);

// The same as an outcome: Done with its colours, OutsideFile, or a read
// that failed.
PaletteWrite ReadPalette(ByteStream rom, const RomMap& map, int number);

// What the journal keeps of a write of palette `number`.
EditDescription PaletteWriteEdit(int number);

// What writing `picture`'s colours into palette `number` would write, as an
// import with the palette writes them (MatchPictureColours): an indexed
// picture's colour table of indices below 16 as it stands (black where it
// has fewer), any other picture's own colours from colour 0 (from 1 beside
// transparent pixels), the palette's other colours kept; writes nothing.
// `sum`, when given, is the sum of the ROM's contents as they are: the plan
// then keeps the internal checksum right.
PaletteWrite PlanPaletteWrite(ByteStream rom, const RomMap& map, int number, const Picture& picture,
                              const ContentsSum* sum = nullptr);

// PlanPaletteWrite, then for Done the one edit, added to `journal` when one
// is given.
PaletteWrite WritePaletteFromPicture(ByteStream rom, const RomMap& map, int number, const Picture& picture,
                                     EditJournal* journal, const ContentsSum* sum = nullptr);
