// Reading the picture files of a folder.
#include "sprite/folder_pictures.h"

#include <utility>

#include "io/folder.h"

// Lists a folder's names, drops the unwanted ones before their files are opened, and reads the
// rest in listing order. A refused file stays in the list with its reason, so true means only that
// the folder was listed.
bool ReadFolderPictures(const std::string& folder, const std::function<bool(const std::string& name)>& wanted,
                        std::vector<FolderPictureFile>& files, std::string& reason)
{
    files.clear();
    std::vector<std::string> names;
    if (!ListFolderFiles(folder, names, reason))
        return false;
    for (const std::string& name : names)
    {
        if (!wanted(name))
            continue;
        FolderPictureFile file;
        file.name = name;
        file.read = ReadPictureFile(PathInFolder(folder, name), file.picture);
        files.push_back(std::move(file));
    }
    return true;
}

std::string PathInFolder(const std::string& folder, const std::string& name)
{
    // Also guards back(), which is undefined on an empty string.
    if (folder.empty())
        return name;
    const char last = folder.back();
    return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}
