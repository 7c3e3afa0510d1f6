// BGR555 colours and palettes.
#include "game_gfx/colour.h"

namespace {

// Repeats the top three bits at the bottom so that the full range is reached: 0 gives 0, 16 gives
// 132, 31 gives 255. The input must be at most 31.
uint8_t To8Bits(uint16_t c5)
{
    return static_cast<uint8_t>(c5 << 3 | c5 >> 2);
}

} // namespace

Rgb8 ColourFromBgr555(uint16_t word)
{
    return {To8Bits(word & 0x1F), To8Bits((word >> 5) & 0x1F), To8Bits((word >> 10) & 0x1F)};
}

uint16_t Bgr555FromColour(const Rgb8& colour)
{
    // Drops the low three bits of each part, so 132 returns to 16. Bit 15 is left 0.
    return static_cast<uint16_t>(colour.red >> 3 | (colour.green >> 3) << 5 | (colour.blue >> 3) << 10);
}

Palette DecodePalette(const uint8_t bytes[kPaletteBytes])
{
    Palette palette;
    // The low byte comes first: FF 03 is 0x03FF, red and green 31, blue 0.
    for (int i = 0; i < kPaletteColours; ++i)
        palette[i] = ColourFromBgr555(static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
    return palette;
}

void EncodePalette(const Palette& palette, uint8_t bytes[kPaletteBytes])
{
    for (int i = 0; i < kPaletteColours; ++i)
    {
        const uint16_t word = Bgr555FromColour(palette[i]);
        bytes[2 * i] = static_cast<uint8_t>(word & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(word >> 8);
    }
}

Rgb8 AsShown(const Rgb8& colour)
{
    return ColourFromBgr555(Bgr555FromColour(colour));
}
