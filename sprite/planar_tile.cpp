// The planar tile encoder and decoder.
#include "sprite/planar_tile.h"

// Converts 64 colour indices to a planar tile and back, a row at a time. The encoder spreads each
// index's four bits over four plane bytes and the decoder gathers them, so both must use the same
// offsets and bit order.
void EncodePlanarTile(const uint8_t pixels[kTilePixels], uint8_t planar[kPlanarTileSize])
{
    for (int r = 0; r < 8; ++r)
    {
        uint8_t planes[4] = {};
        for (int c = 0; c < 8; ++c)
        {
            const uint8_t index = pixels[8 * r + c];
            // Index 5 in column 2 sets bit 5 (0x20) in planes 0 and 2.
            for (int k = 0; k < 4; ++k)
                planes[k] |= static_cast<uint8_t>(((index >> k) & 1) << (7 - c));
        }
        planar[2 * r] = planes[0];
        planar[2 * r + 1] = planes[1];
        planar[16 + 2 * r] = planes[2];
        planar[17 + 2 * r] = planes[3];
    }
}

void DecodePlanarTile(const uint8_t planar[kPlanarTileSize], uint8_t pixels[kTilePixels])
{
    for (int r = 0; r < 8; ++r)
    {
        const uint8_t planes[4] = {planar[2 * r], planar[2 * r + 1], planar[16 + 2 * r], planar[17 + 2 * r]};
        for (int c = 0; c < 8; ++c)
        {
            uint8_t index = 0;
            for (int k = 0; k < 4; ++k)
                index |= static_cast<uint8_t>(((planes[k] >> (7 - c)) & 1) << k);
            pixels[8 * r + c] = index;
        }
    }
}
