// The length Vorlin's own edits ask of a ROM.
#include "edit/rom_length.h"

bool IsCutShort(ByteStream rom, const RomMap& map, CutShortRom& cut)
{
    cut.fileLength = StreamLength(rom);
    cut.gameLength = map.FileOffsetOf(0) + kGameCartridgeBytes;
    // A length that cannot be told is the reads' to refuse.
    return cut.fileLength >= 0 && cut.fileLength < cut.gameLength;
}
