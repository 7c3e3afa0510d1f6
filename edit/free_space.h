// Which bytes of the ROM are free space, that a picture may be written over
// without a word: the zero bytes from $F00000 up (where an expansion puts
// them) and whatever lies past the end of the file. Below $F00000 the
// game's code and data leave no byte that can be told to be unused, zeros
// included. The import asks before it writes over any other byte; the
// converter writes and names them in its warning.
#pragma once

#include <cstdint>

#include "io/file_image.h"
#include "rom/rom_map.h"

// Free space is looked for from here up.
constexpr uint32_t kFreeSpaceStart = 0xF00000;

bool IsFreeByte(const FileImage& file, const RomMap& map, int64_t at);

// How many bytes of `range` are not free space, but for those of `own` (an
// import's own old stream, which it replaces).
int64_t BytesNotFree(const FileImage& file, const RomMap& map, const FileRange& range, const FileRange& own = {});
