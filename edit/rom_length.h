// The length Vorlin's own edits ask of a ROM: the game's 3 MiB of cartridge
// contents at least. In a file cut shorter the game's tables may lie past its
// end, and what was cut off would pass for free space.
#pragma once

#include <cstdint>

#include "io/byte_stream.h"
#include "rom/rom_map.h"

constexpr int64_t kGameCartridgeBytes = 0x300000;

// A ROM too short for an edit: its file's length, and the length of the
// game's file in its form (its copier header included).
struct CutShortRom
{
    int64_t fileLength = 0;
    int64_t gameLength = 0;
};

// True, with `cut` filled in, when the file in `rom` is shorter than the
// game's in the form `map` places.
bool IsCutShort(ByteStream rom, const RomMap& map, CutShortRom& cut);
