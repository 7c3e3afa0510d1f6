// Dropped files.
#include "ui/file_drop.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "io/file_handle.h"
#include "sprite/picture_reader.h"
#include "ui/wide_text.h"

std::string FirstDroppedPath(HDROP drop)
{
    std::string path;
    if (::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) > 0)
    {
        // With no buffer the call returns the path's length without its terminator, hence the + 1:
        // a 10-unit path gets 11 elements.
        std::vector<wchar_t> wide(::DragQueryFileW(drop, 0, nullptr, 0) + 1, L'\0');
        ::DragQueryFileW(drop, 0, wide.data(), static_cast<UINT>(wide.size()));
        path = Utf8OfWide(wide.data());
    }
    ::DragFinish(drop);
    return path;
}

bool IsPictureFile(const std::string& path)
{
    const FileHandle file = FileHandle::Open(path, FileAccess::Read);
    if (!file.IsOpen())
        return false;
    uint8_t first[8] = {};
    // A short file is no error: 3 bytes give a count of 3, telling StartsLikePicture how much of
    // the array was read.
    const size_t read = fread(first, 1, sizeof first, file.Stream());
    return StartsLikePicture(first, read);
}
