// Exporting the ROM's pictures into a folder.
#include "edit/folder_export.h"

#include "edit/picture_folder.h"
#include "io/file_failure.h"
#include "io/folder.h"
#include "sprite/folder_pictures.h"

// Reads the ROM once into memory and runs each export on that copy. The result starts as
// ReadFailed, so the first early return only has to add the reason.
FolderExport ExportFolder(ByteStream rom, const RomMap& map, const std::string& folder, PictureFormat format,
                          const std::vector<InputFile>& inputs)
{
    FolderExport result;
    std::vector<uint8_t> file;
    ClearSystemError();
    if (!ReadWholeStream(rom, file))
    {
        result.reason = LastSystemReason();
        return result;
    }
    if (!MakeFolder(folder, result.reason))
    {
        result.outcome = FolderExportOutcome::FolderFailed;
        return result;
    }

    const std::vector<EntryPicture> pictures = AllEntryPictures(file, map);
    const std::vector<PictureGroup> groups = PictureGroups(pictures);
    MemoryFile image{file};
    for (const EntryPicture& picture : pictures)
    {
        if (picture.problem != PictureProblem::None)
        {
            result.skipped.push_back(picture);
            continue;
        }
        const PictureGroup& group = groups[static_cast<size_t>(picture.entry)];
        // Entries with one pointer share a group, and only the entry the group is named after
        // writes a file.
        if (group.named != picture.entry)
            continue;
        FolderExportedPicture exported;
        exported.fileName = FolderPictureName(picture.entry, format);
        for (int other : group.entries)
        {
            // Sharers that can't be shown are left out, as they are already in `skipped`. If
            // entries 3, 7 and 9 share a stream and 9 has a problem, the file of entry 3 lists
            // only 7.
            if (other != picture.entry && pictures[static_cast<size_t>(other)].problem == PictureProblem::None)
                exported.sharing.push_back(other);
        }
        exported.exported =
            ExportPicture(image, map, picture.entry, PathInFolder(folder, exported.fileName).c_str(), -1, inputs);
        // The picture is added before its outcome is tested, so a failed export is the last in the
        // list.
        result.pictures.push_back(exported);
        if (exported.exported.outcome != ExportOutcome::Done)
        {
            result.outcome = FolderExportOutcome::WriteFailed;
            return result;
        }
    }
    result.outcome = FolderExportOutcome::Done;
    return result;
}
