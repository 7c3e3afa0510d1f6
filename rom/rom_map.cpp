// The map of a ROM image.
#include "rom/rom_map.h"

bool RomMap::PointerOffsetInFile(uint32_t pointer, int64_t fileLength, int64_t& offset) const
{
    // The game follows pointers into the banks C0 to FF only, as pictures go there.
    if (pointer < kFirstBankAddress || pointer > kLastBankAddress)
        return false;
    offset = SnesToFileOffset(pointer);
    return offset < fileLength;
}
