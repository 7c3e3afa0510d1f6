// Colours of 8 bits a channel, and the 16-entry colour table of a 4-bit
// bitmap (which is also the size of one of the game's palettes).
#pragma once

#include <array>
#include <cstdint>

struct Rgb8
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const Rgb8& other) const { return red == other.red && green == other.green && blue == other.blue; }
    bool operator!=(const Rgb8& other) const { return !(*this == other); }
};

constexpr int kColourTableSize = 16;

using ColourTable = std::array<Rgb8, kColourTableSize>;

// The grey ramp the bitmap writer uses when it is given no colours: index i
// is grey 17 * i, black to white.
ColourTable GreyRamp();
