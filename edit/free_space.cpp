// Free space in the ROM.
#include "edit/free_space.h"

// Tests bytes for being free and counts those in a range that are not; the end of the file is
// tested first, so no byte past it is read.
bool IsFreeByte(const FileImage& file, const RomMap& map, int64_t at)
{
    if (at >= static_cast<int64_t>(file.size()))
        return true;
    return at >= map.SnesToFileOffset(kFreeSpaceStart) && file[static_cast<size_t>(at)] == 0;
}

int64_t BytesNotFree(const FileImage& file, const RomMap& map, const FileRange& range, const FileRange& own)
{
    int64_t count = 0;
    for (int64_t at = range.start; at < range.end; ++at)
    {
        if (!IsFreeByte(file, map, at) && !(own.start <= at && at < own.end))
            ++count;
    }
    return count;
}
