// The cartridge contents of a whole image in memory: its bytes after the
// copier header, which the checksum sums and the patches are made of.
#pragma once

#include <cstdint>
#include <vector>

#include "io/byte_view.h"
#include "rom/rom_map.h"

// Empty when the file is not even as long as `map`'s copier header.
inline ByteView CartridgeContents(const std::vector<uint8_t>& file, const RomMap& map)
{
    if (file.size() < map.HeaderSize())
        return {};
    return {file.data() + map.HeaderSize(), file.size() - map.HeaderSize()};
}
