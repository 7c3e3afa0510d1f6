// The folder's pictures: their names and the entries each stands for.
#include "edit/picture_folder.h"

#include <map>

#include "rom/sprite_table.h"

// Groups the sprite entries by the stream they point at and translates between entries and the
// file names of a picture folder. PictureGroups works on the list AllEntryPictures builds, where
// an entry's number is also its position. Names are read back by comparing them with the ones the
// entries would be given, so both directions rest on SpriteEntryDescription.
std::vector<EntryPicture> AllEntryPictures(const FileImage& file, const RomMap& map)
{
    std::vector<EntryPicture> pictures;
    for (int entry = 0; entry < kSpriteEntryCount; ++entry)
        pictures.push_back(ReadEntryPictureIn(file, map, entry));
    return pictures;
}

std::vector<PictureGroup> PictureGroups(const std::vector<EntryPicture>& pictures)
{
    std::map<uint32_t, PictureGroup> byPointer;
    for (const EntryPicture& picture : pictures)
        byPointer[picture.pointer].entries.push_back(picture.entry);
    std::vector<PictureGroup> groups(pictures.size());
    for (auto& [pointer, group] : byPointer)
    {
        // The fallback when no picture of the group can be shown. Say entries 3 and 7 share a
        // pointer and only 7 can be shown: `named` goes from 3 to 7, and both get the same group.
        group.named = group.entries.front();
        for (int entry : group.entries)
        {
            if (pictures[static_cast<size_t>(entry)].problem == PictureProblem::None)
            {
                group.named = entry;
                break;
            }
        }
        for (int entry : group.entries)
            groups[static_cast<size_t>(entry)] = group;
    }
    return groups;
}

std::string FolderPictureName(int entry, PictureFormat format)
{
    return SpriteEntryDescription(entry) + PictureFileExtension(format);
}

bool EntryOfFolderPictureName(const std::string& name, int& entry)
{
    for (int candidate = 0; candidate < kSpriteEntryCount; ++candidate)
    {
        const std::string stem = SpriteEntryDescription(candidate);
        // The 4 is the extension with its dot. The exact length keeps "Enemy pic 1" from matching
        // "Enemy pic 12.png": 15 characters against 16.
        if (name.size() != stem.size() + 4 || name.compare(0, stem.size(), stem) != 0)
            continue;
        const std::string extension = name.substr(stem.size());
        if (!HasPictureExtension(extension, PictureFormat::Png) && !HasPictureExtension(extension, PictureFormat::Bmp))
            return false;
        entry = candidate;
        return true;
    }
    return false;
}

bool IsFolderPictureName(const std::string& name)
{
    int entry = 0;
    return EntryOfFolderPictureName(name, entry);
}

bool IsUntakenPictureName(const std::string& name)
{
    return (HasPictureExtension(name, PictureFormat::Png) || HasPictureExtension(name, PictureFormat::Bmp)) &&
           !IsFolderPictureName(name);
}
