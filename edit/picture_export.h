// Exporting an entry's picture as the game shows it: an indexed PNG or a
// 16-colour bitmap whose colour table is a palette and whose colour indices
// are exactly the game's.
#pragma once

#include "edit/entry_picture.h"
#include "io/byte_stream.h"
#include "rom/rom_map.h"
#include "sprite/picture_file.h"

enum class ExportOutcome
{
    Done,
    // The picture cannot be shown (`picture.problem` says why).
    CannotShow,
    // The palette number is not 0 to 31.
    BadPalette,
    // The picture file could not be written; none is left behind.
    WriteFailed,
};

struct PictureExport
{
    ExportOutcome outcome = ExportOutcome::CannotShow;
    EntryPicture picture;
    // The palette the colour table came from.
    int palette = 0;
    // What the file's name asked for.
    PictureFormat format = PictureFormat::Bmp;
};

// Writes entry `entry`'s picture at `path`, as a PNG when the name ends in
// ".png" and as a bitmap otherwise (PictureFormatOfName), in palette
// `palette`, or in the entry's own palette when `palette` is -1. The ROM is
// only read.
PictureExport ExportPicture(ByteStream rom, const RomMap& map, int entry, const char* path, int palette = -1);
