// Reading a palette's colours, and writing a picture file's colour table
// into a palette: the command line's palette.
#pragma once

#include <string>
#include <vector>

#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/edit_runs.h"
#include "edit/rom_length.h"
#include "game_gfx/colour.h"
#include "io/byte_stream.h"
#include "rom/enemy_table.h"
#include "rom/rom_map.h"
#include "sprite/picture_file.h"

enum class PaletteOutcome
{
    Done,
    // A write: the ROM is shorter than the game's (`cutShort`).
    CutShort,
    // The palette lies outside the file.
    OutsideFile,
    // The picture file was refused (`picture` says why).
    BitmapRefused,
    WriteFailed,
    WriteFailedPartly,
};

struct PaletteWrite
{
    PaletteOutcome outcome = PaletteOutcome::OutsideFile;
    CutShortRom cutShort;
    // WriteFailed and WriteFailedPartly: the system's words for it.
    std::string reason;
    PictureFileRead picture;
    // The colours as the palette holds them afterwards (8 -> 5 -> 8 bits).
    Palette colours{};
    // The enemies whose palette this is.
    std::vector<int> enemies;
};

// The run that writes `colours` into palette `number`, as 8 -> 5 bits.
PlannedRun PaletteRun(const RomMap& map, int number, const Palette& colours);

// The enemies whose palette is `number`, by enemy number.
std::vector<int> EnemiesInPalette(const std::vector<EnemyEntry>& enemies, int number);

// Palette `number` (0 to 31) as the open ROM holds it; false (black) when it
// lies outside the file.
bool ReadPaletteColours(ByteStream rom, const RomMap& map, int number, Palette& colours);

// What the journal keeps of a write of palette `number`.
EditDescription PaletteWriteEdit(int number);

// Writes the 16 colours of the picture file at `picturePath`, a PNG or a
// bitmap (black where its table has fewer), into palette `number` as one
// edit; `dryRun` writes nothing.
PaletteWrite WritePaletteFromBitmap(ByteStream rom, const RomMap& map, int number, const char* picturePath,
                                    EditJournal* journal, bool dryRun = false);
