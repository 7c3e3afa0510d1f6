// The game's colours: little-endian BGR555 words (bits 0-4 red, 5-9 green,
// 10-14 blue, bit 15 zero) and palettes of 16 of them, to and from 8-bit RGB.
#pragma once

#include <cstdint>

#include "sprite/colour_table.h"

constexpr int kPaletteColours = kColourTableSize;
// A palette in the ROM: 16 colours of 2 bytes. Colour 0 is transparent.
constexpr int kPaletteBytes = 2 * kPaletteColours;

using Palette = ColourTable;

// Each channel c5 to 8 bits as c5 << 3 | c5 >> 2; bit 15 is ignored.
Rgb8 ColourFromBgr555(uint16_t word);
// Each channel c8 to 5 bits as c8 >> 3.
uint16_t Bgr555FromColour(const Rgb8& colour);

// The 16 colours of a palette's 32 bytes, and back.
Palette DecodePalette(const uint8_t bytes[kPaletteBytes]);
void EncodePalette(const Palette& palette, uint8_t bytes[kPaletteBytes]);

// What the game shows of a colour: its 8 bits through 5 and back.
Rgb8 AsShown(const Rgb8& colour);
