// A folder of pictures as export-all writes it and import-all reads it: one
// file a stream, "Enemy pic N.png" (or ".bmp"), named after the lowest entry
// that shows the stream; the entries that share the stream (the same
// pointer) go with it.
#pragma once

#include <string>
#include <vector>

#include "edit/entry_picture.h"
#include "rom/rom_map.h"
#include "sprite/picture_file.h"

// The entries of one pointer.
struct PictureGroup
{
    // The entry the folder names the picture after: the lowest of the group
    // whose picture can be shown, or the lowest of all when none can.
    int named = 0;
    // Every entry with the pointer, in index order, `named` among them.
    std::vector<int> entries;
};

// Every entry's picture in `file`, by entry.
std::vector<EntryPicture> AllEntryPictures(const FileImage& file, const RomMap& map);

// The group of each entry, by entry, of the 110 `pictures`.
std::vector<PictureGroup> PictureGroups(const std::vector<EntryPicture>& pictures);

// "Enemy pic 12.png".
std::string FolderPictureName(int entry, PictureFormat format);

// The entry a file's name stands for: exactly "Enemy pic N.png" or
// "Enemy pic N.bmp" (the extension in any case), N from 0 to 109 in decimal
// without a leading zero; false for any other name.
bool EntryOfFolderPictureName(const std::string& name, int& entry);

// Whether the name stands for an entry: the folder's files a front end reads.
bool IsFolderPictureName(const std::string& name);

// A picture's name (".png" or ".bmp", in any case) that stands for no entry:
// a file the folder import does not take, which the front end names.
bool IsUntakenPictureName(const std::string& name);
