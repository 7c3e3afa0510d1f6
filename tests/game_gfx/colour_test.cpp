// BGR555 colours and palettes against the rules stated here: each 5-bit
// channel c5 to 8 bits as c5 << 3 | c5 >> 2, each 8-bit one back as c8 >> 3,
// red in the low bits, bit 15 ignored, a palette's words little-endian.
#include "game_gfx/colour.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/scratch_file.h"

namespace {

uint8_t Widened(int c5)
{
    return static_cast<uint8_t>(c5 << 3 | c5 >> 2);
}

std::string Text(const Rgb8& colour)
{
    return std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue);
}

TEST(ColourTest, KnownColours)
{
    const struct
    {
        uint16_t word;
        Rgb8 colour;
    } cases[] = {
        {0x0000, {0, 0, 0}},       {0x7FFF, {255, 255, 255}}, {0x001F, {255, 0, 0}},
        {0x03E0, {0, 255, 0}},     {0x7C00, {0, 0, 255}},     {0x0421, {8, 8, 8}},
        {0x4210, {132, 132, 132}}, {0x8000, {0, 0, 0}},       {0xFFFF, {255, 255, 255}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(ColourFromBgr555(c.word)), Text(c.colour)) << std::hex << c.word;
}

TEST(ColourTest, EveryWordToColourAndBack)
{
    for (uint32_t word = 0; word <= 0xFFFF; ++word)
    {
        const Rgb8 colour = ColourFromBgr555(static_cast<uint16_t>(word));
        const Rgb8 expected = {Widened(word & 0x1F), Widened(word >> 5 & 0x1F), Widened(word >> 10 & 0x1F)};
        ASSERT_EQ(colour, expected) << std::hex << word;
        ASSERT_EQ(Bgr555FromColour(colour), word & 0x7FFF) << std::hex << word;
    }
}

TEST(ColourTest, EveryChannelValueToFiveBits)
{
    for (int c8 = 0; c8 < 256; ++c8)
    {
        const uint8_t value = static_cast<uint8_t>(c8);
        EXPECT_EQ(Bgr555FromColour({value, 0, 0}), c8 >> 3) << c8;
        EXPECT_EQ(Bgr555FromColour({0, value, 0}), (c8 >> 3) << 5) << c8;
        EXPECT_EQ(Bgr555FromColour({0, 0, value}), (c8 >> 3) << 10) << c8;
    }
}

TEST(ColourTest, PaletteBytesRoundTripLittleEndian)
{
    uint8_t bytes[kPaletteBytes];
    for (int i = 0; i < kPaletteBytes; ++i)
        bytes[i] = static_cast<uint8_t>(0x11 * i + 3);
    // Bit 15 clear in every word, so that the bytes come back as they are.
    for (int i = 1; i < kPaletteBytes; i += 2)
        bytes[i] &= 0x7F;
    // Colour 1 pure red, colour 15 pure blue.
    bytes[2] = 0x1F;
    bytes[3] = 0x00;
    bytes[30] = 0x00;
    bytes[31] = 0x7C;

    const Palette palette = DecodePalette(bytes);
    for (int i = 0; i < kPaletteColours; ++i)
        EXPECT_EQ(palette[i], ColourFromBgr555(static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8))) << i;
    EXPECT_EQ(Text(palette[1]), "255,0,0");
    EXPECT_EQ(Text(palette[15]), "0,0,255");

    uint8_t back[kPaletteBytes];
    EncodePalette(palette, back);
    EXPECT_EQ(Bytes(back, back + kPaletteBytes), Bytes(bytes, bytes + kPaletteBytes));

    // With bit 15 set, the same colours, and it comes back clear.
    uint8_t high[kPaletteBytes];
    std::copy(bytes, bytes + kPaletteBytes, high);
    for (int i = 1; i < kPaletteBytes; i += 2)
        high[i] |= 0x80;
    EXPECT_EQ(DecodePalette(high), palette);
}

TEST(ColourTest, AsShownIsThroughFiveBitsAndBack)
{
    EXPECT_EQ(Text(AsShown({0x12, 0x34, 0x56})), "16,49,82");
    for (int c8 = 0; c8 < 256; ++c8)
    {
        const uint8_t value = static_cast<uint8_t>(c8);
        const Rgb8 shown = AsShown({value, value, value});
        EXPECT_EQ(shown.red, Widened(c8 >> 3)) << c8;
        EXPECT_EQ(shown, AsShown(shown)) << c8 << ": a colour as shown is shown as it is";
    }
}

} // namespace
