// The folders Vorlin reads and makes: the regular files a folder holds, and
// a folder made with the folders it is in.
#pragma once

#include <string>
#include <vector>

// The names (UTF-8) of the regular files in `folder`, sorted; false, with
// the system's words, when it cannot be read.
bool ListFolderFiles(const std::string& folder, std::vector<std::string>& names, std::string& reason);

// Makes `folder`, and the folders it is in, unless it is there; false, with
// the system's words (empty when it gave none), when it is not a folder then.
bool MakeFolder(const std::string& folder, std::string& reason);
