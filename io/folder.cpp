// Reading and making folders.
#include "io/folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

// The names gathered before a failure stay in `names`, so they count only when this returns true.
bool ListFolderFiles(const std::string& folder, std::vector<std::string>& names, std::string& reason)
{
    names.clear();
    std::error_code error;
    std::filesystem::directory_iterator item(std::filesystem::u8path(folder), error);
    for (; !error && item != std::filesystem::directory_iterator(); item.increment(error))
    {
        // An entry whose type cannot be told is passed over; its error is kept apart from `error`,
        // which would end the loop.
        std::error_code notAFile;
        if (item->is_regular_file(notAFile))
            names.push_back(item->path().filename().u8string());
    }
    std::sort(names.begin(), names.end());
    if (error)
        reason = error.message();
    return !error;
}

bool MakeFolder(const std::string& folder, std::string& reason)
{
    std::error_code made;
    const std::filesystem::path where = std::filesystem::u8path(folder);
    std::filesystem::create_directories(where, made);
    std::error_code ignored;
    // The folder itself decides, not create_directories' result: one already there counts as made,
    // whatever `made` holds.
    if (std::filesystem::is_directory(where, ignored))
        return true;
    reason = made ? made.message() : std::string();
    return false;
}
