// Decoding 48-byte tile records back into colour indices.
#include "support/tile_decoder.h"

TilePixels DecodeTileRecord(const Bytes& file, size_t at, std::string& error)
{
    TilePixels pixels{};
    error.clear();
    if (at + 48 > file.size())
    {
        error = "record runs past the end of the file";
        return pixels;
    }
    for (int r = 0; r < 8; ++r)
    {
        const size_t low = at + 3 * r;
        const size_t high = at + 24 + 3 * r;
        if (file[low] != 0x01 || file[high] != 0x01)
            error = "record byte is not 0x01 in row " + std::to_string(r);
        const uint8_t planes[4] = {file[low + 1], file[low + 2], file[high + 1], file[high + 2]};
        for (int c = 0; c < 8; ++c)
        {
            uint8_t index = 0;
            for (int k = 0; k < 4; ++k)
                index |= static_cast<uint8_t>(((planes[k] >> (7 - c)) & 1) << k);
            pixels[8 * r + c] = index;
        }
    }
    return pixels;
}
