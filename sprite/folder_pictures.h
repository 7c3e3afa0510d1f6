// The picture files of a folder, each read once into a Picture: what the
// folder import is handed, so that no operation reads a file itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sprite/picture.h"
#include "sprite/picture_file.h"

struct FolderPictureFile
{
    // The file's name in the folder (UTF-8).
    std::string name;
    // Why the file was refused (ReadPictureFile), or Ok with its picture.
    PictureFileRead read;
    Picture picture;
};

// Every regular file of `folder` whose name `wanted` takes, read as
// ReadPictureFile reads it, sorted by name; false, with the system's words,
// when the folder cannot be read.
bool ReadFolderPictures(const std::string& folder, const std::function<bool(const std::string& name)>& wanted,
                        std::vector<FolderPictureFile>& files, std::string& reason);

// The path of the file `name` in `folder` (UTF-8 both).
std::string PathInFolder(const std::string& folder, const std::string& name);
