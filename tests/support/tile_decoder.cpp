// Decoding 48-byte tile records back into colour indices.
#include "support/tile_decoder.h"

#include <algorithm>
#include <sstream>

// Turns 48-byte records into 8x8 tiles of 4-bit colour indices and checks a run of them against a
// picture. CheckTileRun settles the file length first, then decodes the run's records through
// DecodeTileRecord, and last compares the bytes outside the run.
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
        // A row has three bytes in each half: 0x01, then two bitplanes. Row 2 of a record at 0
        // reads bytes 6 to 8 and 30 to 32.
        const size_t low = at + 3 * r;
        const size_t high = at + 24 + 3 * r;
        if (file[low] != 0x01 || file[high] != 0x01)
            error = "record byte is not 0x01 in row " + std::to_string(r);
        const uint8_t planes[4] = {file[low + 1], file[low + 2], file[high + 1], file[high + 2]};
        for (int c = 0; c < 8; ++c)
        {
            uint8_t index = 0;
            // Bit 7 is the leftmost pixel and plane k gives bit k, so plane bits 1, 0, 1, 0 make
            // index 5.
            for (int k = 0; k < 4; ++k)
                index |= static_cast<uint8_t>(((planes[k] >> (7 - c)) & 1) << k);
            pixels[8 * r + c] = index;
        }
    }
    return pixels;
}

std::string CheckTileRun(const Bytes& before, const Bytes& after, size_t start, int tilesAcross, int tilesDown,
                         const std::function<uint8_t(int x, int y)>& pixel)
{
    std::ostringstream problems;
    const size_t end = start + size_t{48} * tilesAcross * tilesDown;
    // The file only ever grows: one tile at 80 in a 100-byte file gives 128. An empty run keeps
    // the old length.
    const size_t expectedLength = tilesAcross * tilesDown > 0 ? std::max(before.size(), end) : before.size();
    if (after.size() != expectedLength)
        return "file is " + std::to_string(after.size()) + " bytes instead of " + std::to_string(expectedLength);

    for (int i = 0; i < tilesDown; ++i)
    {
        for (int j = 0; j < tilesAcross; ++j)
        {
            std::string error;
            const TilePixels tile = DecodeTileRecord(after, start + size_t{48} * (i * tilesAcross + j), error);
            if (!error.empty())
                problems << "tile " << i << "," << j << ": " << error << "; ";
            TilePixels picture;
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c)
                    picture[8 * r + c] = pixel(8 * j + c, 8 * i + r) & 0x0F;
            if (tile != picture)
                problems << "tile " << i << "," << j << " does not show the picture; ";
        }
    }

    // Outside the run: the old bytes, and zeros in any gap the run opened.
    Bytes expected(after.size(), 0);
    // Fits, as the length check above ensures that after is no shorter than before.
    std::copy(before.begin(), before.end(), expected.begin());
    Bytes outside = after;
    // Masks the run itself, already checked tile by tile, so that only stray changes remain.
    for (size_t at = start; at < end && at < outside.size(); ++at)
        outside[at] = expected[at];
    if (outside != expected)
        problems << "outside the run: " << DescribeDifferences(expected, outside);
    return problems.str();
}
