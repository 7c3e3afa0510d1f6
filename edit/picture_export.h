// Exporting an entry's picture as the game shows it: a 16-colour bitmap whose
// colour table is a palette and whose colour indices are exactly the game's.
#pragma once

#include "edit/entry_picture.h"
#include "io/byte_stream.h"
#include "rom/rom_map.h"

enum class ExportOutcome
{
    Done,
    // The picture cannot be shown (`picture.problem` says why).
    CannotShow,
    // The palette number is not 0 to 31.
    BadPalette,
    // The bitmap file could not be written; none is left behind.
    WriteFailed,
};

struct PictureExport
{
    ExportOutcome outcome = ExportOutcome::CannotShow;
    EntryPicture picture;
    // The palette the colour table came from.
    int palette = 0;
};

// Writes entry `entry`'s picture at `bmpPath` in palette `palette`, or in the
// entry's own palette when `palette` is -1. The ROM is only read.
PictureExport ExportPicture(ByteStream rom, const RomMap& map, int entry, const char* bmpPath, int palette = -1);
