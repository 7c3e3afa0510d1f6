// Exporting every picture of the ROM into a folder (export-all): one file a
// stream, in the palette the picture is shown in, named after the lowest
// entry that shows it (edit/picture_folder.h), and the entries that cannot be
// shown skipped with their reasons. The ROM is only read.
#pragma once

#include <string>
#include <vector>

#include "edit/entry_picture.h"
#include "edit/picture_export.h"
#include "io/byte_stream.h"
#include "io/file_identity.h"
#include "rom/rom_map.h"
#include "sprite/picture_file.h"

enum class FolderExportOutcome
{
    Done,
    // The ROM file could not be read.
    ReadFailed,
    // The folder is not there and cannot be made.
    FolderFailed,
    // A picture's file was refused or could not be written (the last of
    // `pictures`, whose export says why); those before it were written.
    WriteFailed,
};

struct FolderExportedPicture
{
    std::string fileName;
    PictureExport exported;
    // The other entries that show the same stream (the same pointer), which
    // the file stands for too.
    std::vector<int> sharing;
};

struct FolderExport
{
    FolderExportOutcome outcome = FolderExportOutcome::ReadFailed;
    // ReadFailed and FolderFailed: the system's words for it.
    std::string reason;
    // Every picture written, by entry.
    std::vector<FolderExportedPicture> pictures;
    // Every entry whose picture cannot be shown, with the reason, by entry.
    std::vector<EntryPicture> skipped;
};

// Writes every picture of the ROM into `folder` (made when it is not there)
// as `format`, each file replacing any file of its name there, whole or not
// at all and never over one of `inputs`; the first that cannot be written
// ends the export.
FolderExport ExportFolder(ByteStream rom, const RomMap& map, const std::string& folder, PictureFormat format,
                          const std::vector<InputFile>& inputs = {});
