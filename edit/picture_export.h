// Exporting an entry's picture as the game shows it: an indexed PNG or a
// 16-colour bitmap whose colour table is a palette and whose colour indices
// are exactly the game's.
#pragma once

#include <vector>

#include "edit/entry_picture.h"
#include "io/byte_stream.h"
#include "io/file_failure.h"
#include "io/file_identity.h"
#include "rom/rom_map.h"
#include "sprite/picture_file.h"

enum class ExportOutcome
{
    Done,
    // The picture cannot be shown (`picture.problem` says why).
    CannotShow,
    // The palette number is not 0 to 31.
    BadPalette,
    // The picture file was refused before a byte was written (`file` says
    // why): it is a file the command reads, a ROM another Vorlin is
    // editing, no regular file, read-only, or its folder can hold no new file.
    OutputRefused,
    // Writing the picture file failed (`file`); the old file, if any, is as it was.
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
    // OutputRefused and WriteFailed: why.
    FileFailure file;
};

// Writes entry `entry`'s picture at `path`, as a PNG when the name ends in
// ".png" and as a bitmap otherwise (PictureFormatOfName), in palette
// `palette`, or in the entry's own palette when `palette` is -1; whole or
// not at all, and never over one of `inputs` (the ROM, as the front end
// opened it), which is checked first. The ROM is only read.
PictureExport ExportPicture(ByteStream rom, const RomMap& map, int entry, const char* path, int palette = -1,
                            const std::vector<InputFile>& inputs = {});
