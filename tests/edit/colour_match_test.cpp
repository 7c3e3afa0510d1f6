// Matching a picture's colours to a palette: pictures of every format read
// through the real readers to their exact indices, or refused naming their
// pixels; one picture in every form giving the indexed original's indices;
// which indexed pictures keep their indices; a picture's own colours made
// into a palette; equal and missing colours; and the texts both front ends
// take.
#include "edit/colour_match.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edit/extract_picture.h"
#include "edit/insert_picture.h"
#include "edit_fixture.h"
#include "sprite/picture_reader.h"
#include "support/bmp_file.h"
#include "support/png_file.h"
#include "texts/colour_match_texts.h"

namespace {

// 13 pixels do not fill whole rows in the file: a 24-bit bitmap row is 39 bytes padded to 40, and
// 13 one-bit samples take 2 bytes. The refusal tests name pixels up to 12, 0 and 12, 6, so a
// smaller size would break them.
constexpr int kWidth = 13;
constexpr int kHeight = 7;

using IndexAt = std::function<int(int x, int y)>;

// Every index 0 to 15, neighbours differing.
int Pattern(int x, int y)
{
    // The expected canvas and the encoded pictures both come from this one function, so a wrong
    // index in a test points at the reading or the matching.
    return MixedColour(x, y);
}

// Takes channels of 0 to 31, red in the lowest bits. They come back widened to 8 bits: Word(10, 0,
// 0) is #520000 and Word(11, 0, 0) is #5A0000, as the refusal texts below spell them.
Rgb8 Word(int red, int green, int blue)
{
    return ColourFromBgr555(static_cast<uint16_t>(red | green << 5 | blue << 10));
}

// 16 colours that all differ at 5 bits a channel, none of them grey.
Palette MadePalette()
{
    // Red is always even and green always odd, so no entry can be a grey, and red alone tells the
    // 16 entries apart. Entry 3 is 6, 25, 24, which is #31CEC6. The extracted grey bitmap's test
    // depends on there being no greys.
    Palette palette;
    for (int i = 0; i < kPaletteColours; ++i)
        palette[i] = Word(2 * i, 31 - 2 * i, (7 * i + 3) % 32);
    return palette;
}

// `colour` with the low 3 bits of each channel, which matching does not look
// at, set from `junk`.
Rgb8 WithLowBits(const Rgb8& colour, int junk)
{
    // Each channel takes its three bits from another place in `junk`, so they do not all change
    // alike. With junk 5, #31CEC6 becomes #35CAC1: low bits 5, 2 and 1.
    const auto low = [junk](uint8_t c, int shift) { return static_cast<uint8_t>((c & 0xF8) | ((junk >> shift) & 7)); };
    return {low(colour.red, 0), low(colour.green, 1), low(colour.blue, 2)};
}

// The top byte stays 0, which BgraValue uses as alpha 0 for its transparent pixels.
uint32_t Hex(const Rgb8& colour)
{
    return uint32_t{colour.red} << 16 | uint32_t{colour.green} << 8 | colour.blue;
}

// Anything but 0 and 1 counts as blue, so a caller has to deal with an alpha channel before it
// comes here.
uint8_t Channel(const Rgb8& colour, int channel)
{
    return channel == 0 ? colour.red : channel == 1 ? colour.green : colour.blue;
}

// The made palette's colour of the pattern at x, y, its low bits different
// from pixel to pixel.
Rgb8 PatternColour(int x, int y)
{
    return WithLowBits(MadePalette()[Pattern(x, y)], x * 3 + y * 5);
}

// What a fully transparent pixel holds: any colour at all.
Rgb8 AnyColour(int x, int y)
{
    // The casts wrap past 255 (x = 7 gives 281, stored as 25), which does no harm, as the colour
    // under a transparent pixel must not matter.
    return {static_cast<uint8_t>(x * 40 + 1), static_cast<uint8_t>(y * 50 + 2), 7};
}

// A 16-bit sample of an 8-bit one: its high byte, and a low byte that
// matching does not look at.
unsigned Wide(unsigned sample, int x, int y, int channel)
{
    // The low byte is not a copy of the high one, as plain widening would make it: 0x52 at 5, 1 in
    // channel 1 becomes 0x52B1. A match that used all 16 bits would miss.
    return sample << 8 | ((x * 31 + y * 17 + channel * 5) & 0xFF);
}

// The pattern's grey of the ramp 17 x i, its low 3 bits different from pixel
// to pixel.
unsigned Grey(int x, int y)
{
    // Steps of 17 keep the 16 greys apart even with the low 3 bits replaced: index 5 is 0x55, kept
    // as 0x50, and index 6 is 0x66, kept as 0x60.
    return (17u * static_cast<unsigned>(Pattern(x, y)) & 0xF8) | ((x + y) & 7);
}

// The pattern in the made palette's colours, index 0 transparent (alpha 0
// over any colour) when `alpha`, as `bitDepth` samples.
unsigned RgbaSample(int x, int y, int channel, bool alpha, int bitDepth)
{
    const bool transparent = alpha && Pattern(x, y) == 0;
    // Alpha is answered first, since Channel would give blue for channel 3. Full alpha at 16 bits
    // is 0xFFFF; 255 there would be nearly transparent.
    if (channel == 3)
        return transparent ? 0 : bitDepth == 16 ? 0xFFFF : 255;
    // A transparent pixel gets a colour that has nothing to do with index 0, so it can reach index
    // 0 only through its alpha.
    const unsigned sample = Channel(transparent ? AnyColour(x, y) : PatternColour(x, y), channel);
    return bitDepth == 16 ? Wide(sample, x, y, channel) : sample;
}

unsigned GreyAlphaSample(int x, int y, int channel, int bitDepth)
{
    // In a grey picture with alpha, channel 1 is the alpha, not green.
    const bool transparent = Pattern(x, y) == 0;
    if (channel == 1)
        return transparent ? 0 : bitDepth == 16 ? 0xFFFF : 255;
    // 0x5A keeps the high bits 0x58, which lie between index 5's 0x50 and index 6's 0x60. Were the
    // alpha ignored, the pixel would match no grey of the ramp.
    const unsigned sample = transparent ? 0x5A : Grey(x, y);
    return bitDepth == 16 ? Wide(sample, x, y, channel) : sample;
}

Bytes Png(uint8_t colourType, uint8_t bitDepth, std::function<unsigned(int x, int y, int channel)> sample,
          Bytes transparency = {})
{
    PngDescription d;
    d.width = kWidth;
    d.height = kHeight;
    d.colourType = colourType;
    d.bitDepth = bitDepth;
    d.sample = std::move(sample);
    // PngDescription describes an indexed picture unless told otherwise, as IndexedPng below
    // relies on. These two lines take away its colour table and its transparent entry, leaving
    // `transparency` as the tRNS bytes, if there are any.
    d.paletteEntries = 0;
    d.transparentColour0 = false;
    d.transparency = std::move(transparency);
    return MakePng(d);
}

// An indexed PNG of 4 bits a pixel: `colour` of each of its 16 entries, the
// `alphas` of the first entries as its tRNS.
Bytes IndexedPng(IndexAt index, std::function<Rgb8(int)> colour, Bytes alphas = {})
{
    // Colour type, depth and number of entries are left at the description's own values. `alphas`
    // may be shorter than the table: by the PNG standard the entries after its end are opaque.
    PngDescription d;
    d.width = kWidth;
    d.height = kHeight;
    // The functions are captured by value, as the description keeps them in its own members.
    d.pixel = [index](int x, int y) { return static_cast<unsigned>(index(x, y)); };
    d.colour = [colour](int i) { return Hex(colour(i)); };
    d.transparentColour0 = false;
    d.transparency = std::move(alphas);
    return MakePng(d);
}

BmpDescription Bitmap(uint16_t bitCount)
{
    BmpDescription d;
    d.width = kWidth;
    d.height = kHeight;
    d.bitCount = bitCount;
    d.pixel = [](int x, int y) { return static_cast<uint8_t>(Pattern(x, y)); };
    // Good for indices 0 to 15 only, the size of the made palette. A test whose pixels hold other
    // values has to replace this function too, as those with index 200 and with the 40-entry table
    // do.
    d.colour = [](int i) { return Hex(WithLowBits(MadePalette()[i], i)); };
    return d;
}

// A 32-bit bitmap's stored value of the pattern: its index 0 transparent
// (alpha 0 over any colour) when `alpha`, else the fourth byte `fourth`.
uint32_t BgraValue(int x, int y, bool alpha, uint32_t fourth)
{
    // With `alpha` set, `fourth` is not used: index 0 gets alpha 0 from Hex's empty top byte and
    // every other pixel 0xFF.
    if (alpha && Pattern(x, y) == 0)
        return Hex(AnyColour(x, y));
    return (alpha ? 0xFFu : fourth) << 24 | Hex(PatternColour(x, y));
}

// A 1-5-5-5 value of the pattern, its index 0 transparent.
uint32_t Argb1555Value(int x, int y)
{
    // The mask clears bit 15, the alpha bit, and leaves the other 15 bits arbitrary.
    if (Pattern(x, y) == 0)
        return static_cast<uint32_t>(x * 1111 + y * 77) & 0x7FFF;
    // Red sits in the high bits here, the other way round from the palette words Word makes.
    // Colour 3, #31CEC6, becomes 0x8000 | 6 << 10 | 25 << 5 | 24 = 0x9B38.
    const Rgb8 colour = MadePalette()[Pattern(x, y)];
    return 0x8000u | uint32_t{colour.red} >> 3 << 10 | uint32_t{colour.green} >> 3 << 5 | uint32_t{colour.blue} >> 3;
}

// Entries 16 to 31 hold the made palette, entries 0 to 15 the same colours
// backwards; a pixel is either, in turn; every other entry is a colour of
// no pixel.
uint32_t WideTableColour(int i)
{
    if (i < 16)
        return Hex(MadePalette()[15 - i]);
    return i < 32 ? Hex(WithLowBits(MadePalette()[i - 16], i)) : 0x123456u;
}
unsigned WideTableIndex(int x, int y)
{
    // Colour 3 is stored as index 12 on even squares (entry 12 holds colour 15 - 12) and as 19 on
    // odd ones (19 - 16). Keeping the low 4 bits of an index would therefore give wrong pixels on
    // the even squares.
    return static_cast<unsigned>((x + y) % 2 ? 16 + Pattern(x, y) : 15 - Pattern(x, y));
}

Picture Read(const Bytes& file)
{
    Picture picture;
    const PictureRead read = ReadPictureBytes(file.data(), file.size(), "a picture", picture);
    // A failed read is reported but does not end the test, so the matching then runs on whatever
    // the reader left in `picture`.
    EXPECT_EQ(read.code, PictureReadCode::Ok);
    return picture;
}

// What a call to Match leaves behind. The canvas is held by pointer, so a Matched can be moved out
// of Match but not copied.
struct Matched
{
    ColourMatch match;
    std::unique_ptr<SpriteCanvas> canvas = std::make_unique<SpriteCanvas>();
};

// The picture matched to `colours` as palette `palette`, onto a canvas
// whose every pixel was 0x0E before.
Matched Match(const Picture& picture, const Palette& colours, bool writeColours = false, int palette = 24)
{
    Matched matched;
    // Filled with a value that is neither the 0 expected outside the picture nor the 0 expected
    // after a refusal. Pixels the matching leaves alone then show up in CanvasDifference as 14.
    std::memset(matched.canvas->pixels, 0x0E, sizeof matched.canvas->pixels);
    ColourMatchRequest request;
    // The number and the colours are passed separately, so a test can pair the made palette with
    // any number and look for that number in the texts.
    request.palette = palette;
    request.colours = colours;
    request.writeColours = writeColours;
    matched.match = MatchPictureColours(picture, request, *matched.canvas);
    return matched;
}

// The first pixel of the canvas that is not `expected` inside width x
// height or not 0 outside it; empty when there is none.
std::string CanvasDifference(const SpriteCanvas& canvas, int width, int height, const IndexAt& expected)
{
    for (int y = 0; y < kCanvasSide; ++y)
    {
        for (int x = 0; x < kCanvasSide; ++x)
        {
            // `expected` is asked only about pixels inside the picture, so tables the size of the
            // picture are enough for it.
            const int want = x < width && y < height ? expected(x, y) : 0;
            const int got = canvas.pixels[y * kCanvasSide + x];
            if (got != want)
                return "pixel " + std::to_string(x) + ", " + std::to_string(y) + " is " + std::to_string(got) +
                       ", not " + std::to_string(want);
        }
    }
    return "";
}

// An index function for a picture read exactly, and one for the all-zero canvas that a refusal
// leaves.
const IndexAt kPattern = Pattern;
const IndexAt kNothing = [](int, int) { return 0; };

// A picture file, the palette it is matched to and the index each pixel has to come out as.
struct FormatCase
{
    const char* name;
    Bytes file;
    Palette palette;
    IndexAt expected;
};

std::vector<FormatCase> FormatCases()
{
    const Palette grey = GreyRamp();
    const Palette made = MadePalette();
    // 40 entries: 32 that pixels use and 8 of a colour no pixel has. Indices over 15 cannot be
    // palette indices, so these pictures have to be read by colour although they are indexed.
    BmpDescription wideTable = Bitmap(8);
    wideTable.colourCount = 40;
    wideTable.colour = WideTableColour;
    wideTable.pixel = [](int x, int y) { return static_cast<uint8_t>(WideTableIndex(x, y)); };
    PngDescription widePng;
    widePng.width = kWidth;
    widePng.height = kHeight;
    widePng.bitDepth = 8;
    widePng.paletteEntries = 40;
    widePng.colour = WideTableColour;
    widePng.pixel = WideTableIndex;
    widePng.transparentColour0 = false;
    BmpDescription bits16Alpha = Bitmap(16);
    // Compression 3 is BI_BITFIELDS and 124 bytes is the V5 header, which has room for a fourth
    // mask. The masks go red, green, blue, alpha, and bit 15 is the alpha here.
    bits16Alpha.compression = 3;
    bits16Alpha.infoHeaderSize = 124;
    bits16Alpha.masks = {0x7C00, 0x03E0, 0x001F, 0x8000};
    bits16Alpha.value = Argb1555Value;
    BmpDescription bits32 = Bitmap(32);
    // The fourth byte is 0x37 and no mask claims it. If it were taken for alpha, each pixel would
    // be partly transparent (55) and the picture refused.
    bits32.value = [](int x, int y) { return BgraValue(x, y, false, 0x37); };
    BmpDescription bits32Alpha = Bitmap(32);
    bits32Alpha.compression = 3;
    bits32Alpha.infoHeaderSize = 124;
    bits32Alpha.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    bits32Alpha.value = [](int x, int y) { return BgraValue(x, y, true, 0); };
    // Grey samples below 8 bits are widened (v x 255 / (2^d - 1)): of 1 bit
    // to the ramp's greys 0 and 15, of 2 bits to its 0, 5, 10 and 15.
    const IndexAt oneBit = [](int x, int y) { return (Pattern(x, y) & 1) * 15; };
    // Sample 2 of 2 bits widens to 2 x 255 / 3 = 170 = 17 x 10, so it lands on grey 10.
    const IndexAt twoBits = [](int x, int y) { return (Pattern(x, y) & 3) * 5; };
    // The key 0x7C keeps the high bits 0x78, which no grey of the ramp has (index 7 keeps 0x70,
    // index 8 0x88), so no opaque pixel can equal it by chance. The tRNS bytes in the table below
    // hold it as a 16-bit value, high byte first.
    const auto keyed = [](int x, int y, int) { return Pattern(x, y) == 0 ? 0x7Cu : Grey(x, y); };
    // Index 0 is stored as the key colour 1, 2, 3. It is black at 5 bits a channel, which the made
    // palette lacks, so a reader that missed the key would cause a refusal.
    const auto rgbKeyed = [](int x, int y, int c) {
        return Pattern(x, y) == 0 ? static_cast<unsigned>(c + 1) : Channel(PatternColour(x, y), c);
    };
    // clang-format off
    return {
        {"grey, 1 bit", Png(0, 1, [](int x, int y, int) { return Pattern(x, y) & 1u; }), grey, oneBit},
        {"grey, 2 bits", Png(0, 2, [](int x, int y, int) { return Pattern(x, y) & 3u; }), grey, twoBits},
        {"grey, 4 bits", Png(0, 4, [](int x, int y, int) { return static_cast<unsigned>(Pattern(x, y)); }), grey,
         kPattern},
        {"grey, 8 bits", Png(0, 8, [](int x, int y, int) { return Grey(x, y); }), grey, kPattern},
        {"grey, 16 bits", Png(0, 16, [](int x, int y, int c) { return Wide(Grey(x, y), x, y, c); }), grey, kPattern},
        {"grey, a colour key", Png(0, 8, keyed, {0x00, 0x7C}), grey, kPattern},
        {"grey with alpha, 8 bits", Png(4, 8, [](int x, int y, int c) { return GreyAlphaSample(x, y, c, 8); }), grey,
         kPattern},
        {"grey with alpha, 16 bits", Png(4, 16, [](int x, int y, int c) { return GreyAlphaSample(x, y, c, 16); }),
         grey, kPattern},
        {"truecolour, 8 bits", Png(2, 8, [](int x, int y, int c) { return RgbaSample(x, y, c, false, 8); }), made,
         kPattern},
        {"truecolour, 16 bits", Png(2, 16, [](int x, int y, int c) { return RgbaSample(x, y, c, false, 16); }), made,
         kPattern},
        {"truecolour, a colour key", Png(2, 8, rgbKeyed, {0, 1, 0, 2, 0, 3}), made, kPattern},
        {"truecolour with alpha, 8 bits", Png(6, 8, [](int x, int y, int c) { return RgbaSample(x, y, c, true, 8); }),
         made, kPattern},
        {"truecolour with alpha, 16 bits",
         Png(6, 16, [](int x, int y, int c) { return RgbaSample(x, y, c, true, 16); }), made, kPattern},
        {"indexed PNG, indices over 15", MakePng(widePng), made, kPattern},
        {"bitmap, 8 bits, indices over 15", MakeBmp(wideTable), made, kPattern},
        {"bitmap, 16 bits", MakeBmp(Bitmap(16)), made, kPattern},
        {"bitmap, 16 bits, an alpha mask", MakeBmp(bits16Alpha), made, kPattern},
        {"bitmap, 24 bits", MakeBmp(Bitmap(24)), made, kPattern},
        {"bitmap, 32 bits, no alpha mask", MakeBmp(bits32), made, kPattern},
        {"bitmap, 32 bits, an alpha mask", MakeBmp(bits32Alpha), made, kPattern},
    };
    // clang-format on
}

// Sends each format through the reader and the matching, and also checks that a clean match says
// nothing: no warning, no refusal and no palette to write.
TEST(ColourMatchTest, ReadsPicturesOfEveryFormatByColourToTheirExactIndices)
{
    for (const FormatCase& c : FormatCases())
    {
        SCOPED_TRACE(c.name);
        const Matched matched = Match(Read(c.file), c.palette);
        EXPECT_EQ(matched.match.code, ColourMatchCode::Ok);
        EXPECT_EQ(matched.match.reading, ColourReading::ByColour);
        EXPECT_EQ(CanvasDifference(*matched.canvas, kWidth, kHeight, c.expected), "");
        EXPECT_FALSE(matched.match.writesPalette);
        EXPECT_TRUE(matched.match.notInPalette.empty());
        EXPECT_TRUE(matched.match.equalColours.empty());
        EXPECT_EQ(ColourMatchLine(matched.match), "colours matched to palette 24");
        EXPECT_EQ(ColourRefusalText(matched.match, ColourTextsFor::CommandLine), "");
        EXPECT_EQ(ColourWarningText(matched.match, ColourTextsFor::CommandLine), "");
    }
}

// The pattern with the pixels of `changed` in other colours (or alphas).
template <typename Change>
std::function<unsigned(int, int, int)> Changed(Change changed, int bitDepth, bool alpha)
{
    // `changed` gets each sample by reference after the pattern has made it and may overwrite it.
    // At 16 bits a channel it sees the wide sample, so its constants have to be wide too.
    return [changed, bitDepth, alpha](int x, int y, int c) {
        unsigned sample = RgbaSample(x, y, c, alpha, bitDepth);
        changed(x, y, c, sample);
        return sample;
    };
}

TEST(ColourMatchTest, RefusesPixelsThatAreInNoColourOrPartlyTransparentNamingThem)
{
    // Pure red, pure blue and white are far from every colour of the made
    // palette; a green one step off is next to its own.
    const auto fivePixels = [](int x, int y, int c, unsigned& sample) {
        // Five pixels are spoiled but the text names only the first three in reading order. The
        // one at 12, 0 turns blue (channel 2), the others red.
        if ((x == 2 && y == 0) || (x == 12 && y == 0) || (x == 4 && y == 3) || (x == 0 && y == 6) ||
            (x == 12 && y == 6))
            sample = c == (x == 12 && y == 0 ? 2 : 0) ? 255 : 0;
    };
    // Bit 0x0800 is bit 3 of the high byte, the lowest bit that matching looks at. Green at 5, 1
    // goes from 0xEA to 0xE2, a single step from colour 1's own, and that is enough for a refusal.
    const auto onePixel = [](int x, int y, int c, unsigned& sample) {
        if (x == 5 && y == 1 && c == 1)
            sample ^= 0x0800;
    };
    // Alpha 254 and alpha 1 are both refused, so neither is rounded to opaque or transparent. The
    // text names 9, 1 rather than 3, 2 because rows are read from the top.
    const auto partly = [](int x, int y, int c, unsigned& sample) {
        if (c == 3 && ((x == 3 && y == 2) || (x == 9 && y == 1) || (x == 5 && y == 5)))
            sample = x == 3 ? 254 : 1;
    };
    // 0x8000 of 16 bits is reported as 128, its high byte.
    const auto half16 = [](int x, int y, int c, unsigned& sample) {
        if (c == 3 && x == 7 && y == 4)
            sample = 0x8000;
    };
    BmpDescription bits32Alpha = Bitmap(32);
    bits32Alpha.compression = 3;
    // 108 bytes is the V4 header, the smaller of the two used here that carry an alpha mask.
    bits32Alpha.infoHeaderSize = 108;
    bits32Alpha.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    bits32Alpha.value = [](int x, int y) { return x == 6 && y == 6 ? 0x7F000000u : BgraValue(x, y, true, 0); };
    BmpDescription bits24 = Bitmap(24);
    // Index 200 stands only for the white corner pixel; `colour` has to catch it before it reaches
    // the made palette, which ends at 15.
    bits24.pixel = [](int x, int y) { return static_cast<uint8_t>(x == 0 && y == 0 ? 200 : Pattern(x, y)); };
    bits24.colour = [](int i) { return i == 200 ? 0xFFFFFFu : Hex(MadePalette()[i]); };

    struct Case
    {
        const char* name;
        Bytes file;
        ColourMatchCode code;
        std::string text;
    };
    const std::string next =
        "\nChoose the palette with --match-palette, or write the picture's colours with --palette.";
    const std::string opaque = "\nSave the picture with every pixel opaque or fully transparent.";
    // clang-format off
    const Case cases[] = {
        {"five pixels", Png(2, 8, Changed(fivePixels, 8, false)), ColourMatchCode::NotInPalette,
         "5 pixels of the picture have colours that palette 24 does not hold; the first three: "
         "at 2, 0 #FF0000 (nearest: colour 14, #E71829); at 12, 0 #0000FF (nearest: colour 8, #847BDE); "
         "at 4, 3 #FF0000 (nearest: colour 14, #E71829)." + next},
        {"one pixel of 16 bits a channel", Png(2, 16, Changed(onePixel, 16, false)), ColourMatchCode::NotInPalette,
         "1 pixel of the picture has a colour that palette 24 does not hold: at 5, 1 #14E255 (nearest: colour 1, #10EF52)." + next},
        {"a 24-bit bitmap's white", MakeBmp(bits24), ColourMatchCode::NotInPalette,
         "1 pixel of the picture has a colour that palette 24 does not hold: at 0, 0 #FFFFFF (nearest: colour 8, #847BDE)." + next},
        {"alpha 254 and 1", Png(6, 8, Changed(partly, 8, true)), ColourMatchCode::PartlyTransparent,
         "The pixel at 9, 1 is partly transparent (alpha 1): the game's pixels are opaque or fully transparent." + opaque},
        {"alpha of 16 bits, half", Png(6, 16, Changed(half16, 16, true)), ColourMatchCode::PartlyTransparent,
         "The pixel at 7, 4 is partly transparent (alpha 128): the game's pixels are opaque or fully transparent." + opaque},
        {"a bitmap's alpha mask", MakeBmp(bits32Alpha), ColourMatchCode::PartlyTransparent,
         "The pixel at 6, 6 is partly transparent (alpha 127): the game's pixels are opaque or fully transparent." + opaque},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Matched matched = Match(Read(c.file), MadePalette());
        EXPECT_EQ(matched.match.code, c.code);
        EXPECT_EQ(ColourRefusalText(matched.match, ColourTextsFor::CommandLine), c.text);
        // The canvas held 0x0E everywhere before, so a refusal has to clear it and not just leave
        // it, even when good pixels came before the bad one.
        EXPECT_EQ(CanvasDifference(*matched.canvas, kWidth, kHeight, kNothing), "");
        EXPECT_EQ(ColourMatchLine(matched.match), "");
        // A refused picture leaves the palette's colours as they were given.
        EXPECT_EQ(matched.match.colours, MadePalette());
    }
}

// The made palette reordered: entry j of the copy holds colour (7j + 3) % 16.
int Reordered(int entry)
{
    // 7 and 16 share no factor, so each colour turns up in exactly one entry. Entry 0 holds colour
    // 3, entry 1 colour 10, and colour 0 sits in entry 11 (7 x 11 + 3 = 80).
    return (7 * entry + 3) % 16;
}
int ReorderedEntryOf(int colour)
{
    // Finds the entry by trying all 16; for a colour of 0 to 15 there always is one, so -1 is not
    // reached.
    for (int j = 0; j < 16; ++j)
        if (Reordered(j) == colour)
            return j;
    return -1;
}

TEST(ColourMatchTest, OnePictureInEveryFormGivesTheIndexedOriginalsIndices)
{
    PngDescription original;
    original.width = kWidth;
    original.height = kHeight;
    original.pixel = [](int x, int y) { return static_cast<unsigned>(Pattern(x, y)); };
    original.colour = [](int i) { return Hex(MadePalette()[i]); };
    // As an editor saves it reordered: colour table and indices alike, its
    // transparent entry moved with colour 0.
    Bytes alphas(static_cast<size_t>(ReorderedEntryOf(0) + 1), 255);
    // Colour 0 sits in entry 11, so the list has 12 alphas, the last of them 0. The entries after
    // it have no alpha of their own and are opaque.
    alphas.back() = 0;
    const Bytes reordered = IndexedPng([](int x, int y) { return ReorderedEntryOf(Pattern(x, y)); },
                                       [](int j) { return WithLowBits(MadePalette()[Reordered(j)], j); }, alphas);

    const Matched indexed = Match(Read(MakePng(original)), MadePalette());
    // Asserted, since the copies below are compared with this canvas, and a failed original would
    // make those comparisons mean nothing.
    ASSERT_EQ(indexed.match.code, ColourMatchCode::Ok);
    EXPECT_EQ(indexed.match.reading, ColourReading::IndexForIndex);
    EXPECT_EQ(CanvasDifference(*indexed.canvas, kWidth, kHeight, kPattern), "");
    EXPECT_EQ(ColourMatchLine(indexed.match), "");

    const struct
    {
        const char* name;
        Bytes file;
    } copies[] = {
        {"RGB", Png(2, 8, [](int x, int y, int c) { return RgbaSample(x, y, c, false, 8); })},
        {"RGBA", Png(6, 8, [](int x, int y, int c) { return RgbaSample(x, y, c, true, 8); })},
        {"24-bit bitmap", MakeBmp(Bitmap(24))},
        {"reordered", reordered},
    };
    for (const auto& copy : copies)
    {
        SCOPED_TRACE(copy.name);
        const Matched matched = Match(Read(copy.file), MadePalette());
        EXPECT_EQ(matched.match.code, ColourMatchCode::Ok);
        EXPECT_EQ(matched.match.reading, ColourReading::ByColour);
        // Compares the whole canvas, the area outside the picture included. The reordered copy is
        // indexed too, but its colours stand at other indices than the palette's, so it has to go
        // by colour.
        EXPECT_EQ(std::memcmp(matched.canvas->pixels, indexed.canvas->pixels, sizeof indexed.canvas->pixels), 0);
        EXPECT_EQ(ColourWarningText(matched.match, ColourTextsFor::Window), "");
    }
}

// Indices stay when each colour in use stands at its own index in the palette, and also when some
// colour in use is in no entry at all, which brings a warning. They are replaced only when all the
// colours in use can be found, some of them at another index.
TEST(ColourMatchTest, KeepsTheIndicesOfIndexedPicturesOfTheGamesColours)
{
    const Palette made = MadePalette();
    const auto own = [](int i) { return MadePalette()[i]; };
    // Magenta is in no entry of the made palette, so colours 3 and 7 cannot be found there.
    const auto magenta = [](int i) { return i == 3 || i == 7 ? Rgb8{0xFF, 0x00, 0xFF} : MadePalette()[i]; };
    // Colour 5 moved to colour 9's place too: in the palette, at another index.
    const auto moved = [magenta](int i) { return i == 5 ? MadePalette()[9] : magenta(i); };
    // Only entry 2 changes: it gets colour 4, which entry 4 holds too. Matched by colour, the
    // pixels of both become 4 and index 2 disappears.
    const auto swapped = [](int i) { return MadePalette()[i == 2 ? 4 : i]; };
    BmpDescription oneBit = Bitmap(1);
    oneBit.colourCount = 2;
    oneBit.colour = [](int i) { return Hex(MadePalette()[i]); };
    // Uses indices 0 to 7 only, so the foreign colours in entries 8 to 15 of its picture must not
    // count.
    const IndexAt low = [](int x, int y) { return Pattern(x, y) & 7; };
    const IndexAt oneBitIndex = [](int x, int y) { return Pattern(x, y) & 1; };

    struct Case
    {
        const char* name;
        Bytes file;
        ColourReading reading;
        IndexAt expected;
        // The picture's indices in use whose colour the palette does not hold, or that are partly
        // transparent, as entry 6 with alpha 128 is.
        std::vector<int> notInPalette;
    };
    // clang-format off
    const Case cases[] = {
        {"its colours where it uses them, others not", IndexedPng(low, [](int i) {
             return i < 8 ? MadePalette()[i] : Rgb8{0x12, 0x34, 0x56}; }), ColourReading::IndexForIndex, low, {}},
        {"its colours, tRNS not looked at", IndexedPng(kPattern, own, {255, 255, 255, 255, 255, 0, 128}),
         ColourReading::IndexForIndex, kPattern, {}},
        {"a bitmap of 1 bit", MakeBmp(oneBit), ColourReading::IndexForIndex, oneBitIndex, {}},
        {"colours 3 and 7 in no colour of the palette", IndexedPng(kPattern, moved), ColourReading::IndexForIndex,
         kPattern, {3, 7}},
        {"colours elsewhere in the palette, one partly transparent",
         IndexedPng(kPattern, swapped, {255, 255, 255, 255, 255, 255, 128}), ColourReading::IndexForIndex, kPattern,
         {6}},
        {"colours elsewhere in the palette", IndexedPng(kPattern, swapped), ColourReading::ByColour,
         [](int x, int y) { return Pattern(x, y) == 2 ? 4 : Pattern(x, y); }, {}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Matched matched = Match(Read(c.file), made);
        EXPECT_EQ(matched.match.code, ColourMatchCode::Ok);
        EXPECT_EQ(matched.match.reading, c.reading);
        EXPECT_EQ(CanvasDifference(*matched.canvas, kWidth, kHeight, c.expected), "");
        EXPECT_EQ(matched.match.notInPalette, c.notInPalette);
        EXPECT_EQ(matched.match.colours, made);
        EXPECT_FALSE(matched.match.writesPalette);
    }

    // The two front ends get the same finding with different advice: an option on the command
    // line, a check box in the window.
    const Matched warned = Match(Read(IndexedPng(kPattern, moved)), made);
    EXPECT_EQ(ColourWarningText(warned.match, ColourTextsFor::CommandLine),
              "Colours 3 and 7 of the picture are not in palette 24: it will show in palette 24's colours. "
              "Write the picture's colours with --palette 24 to keep them.");
    EXPECT_EQ(ColourWarningText(warned.match, ColourTextsFor::Window),
              "Colours 3 and 7 of the picture are not in palette 24: it will show in palette 24's colours. "
              "Check \"Write the picture's colours\" to keep them.");
    EXPECT_EQ(ColourRefusalText(warned.match, ColourTextsFor::Window), "");
    const Matched partly =
        Match(Read(IndexedPng(kPattern, swapped, {255, 255, 255, 255, 255, 255, 128})), made, false, 3);
    EXPECT_EQ(ColourWarningText(partly.match, ColourTextsFor::CommandLine),
              "Colour 6 of the picture is not in palette 3: it will show in palette 3's colours. "
              "Write the picture's colours with --palette 3 to keep them.");
}

TEST(ColourMatchTest, WritesAnIndexedPicturesColourTableAsItStands)
{
    BmpDescription five = Bitmap(4);
    five.colourCount = 5;
    // The highest factor is 5 and 5 x 0x2F is 235, so no channel carries into the next. The
    // product equals the multiplication channel by channel that the expected palette below uses.
    five.colour = [](int i) { return 0x0F1F2Fu * static_cast<uint32_t>(i + 1); };
    five.pixel = [](int x, int y) { return static_cast<uint8_t>(Pattern(x, y) % 5); };
    const Matched matched = Match(Read(MakeBmp(five)), MadePalette(), true, 20);
    EXPECT_EQ(matched.match.code, ColourMatchCode::Ok);
    EXPECT_EQ(matched.match.reading, ColourReading::IndexForIndex);
    EXPECT_EQ(CanvasDifference(*matched.canvas, kWidth, kHeight, [](int x, int y) { return Pattern(x, y) % 5; }), "");
    EXPECT_TRUE(matched.match.writesPalette);
    // Entries 5 to 15 start as zero and have to stay so: a table of 5 colours still writes all 16,
    // the rest black, and the text counts 16.
    Palette written{};
    // The expected colours go through AsShown, as the result holds them in the game's 5 bits a
    // channel and not as the bitmap's 8-bit values.
    for (int i = 0; i < 5; ++i)
        written[i] = AsShown(Rgb8{static_cast<uint8_t>(0x0F * (i + 1)), static_cast<uint8_t>(0x1F * (i + 1)),
                                  static_cast<uint8_t>(0x2F * (i + 1))});
    EXPECT_EQ(matched.match.colours, written);
    EXPECT_TRUE(matched.match.notInPalette.empty());
    EXPECT_EQ(ColourMatchLine(matched.match), "16 colours written to palette 20");
}

using ExtractedColourMatchTest = EditTest;

TEST_F(ExtractedColourMatchTest, ReadsExtractsGreyBitmapIndexForIndexWithTheWarning)
{
    ScratchFile source(".bmp", Picture(16, 16));
    // Makes the extracted bitmap by the real path, inserting a picture and taking it out again, so
    // the test follows any change in what extracting writes.
    ASSERT_TRUE(InsertPicture(stream_, map_, LoadBitmapFile(source.c_str()), 0xC10000, nullptr).Done());
    ScratchFile out(".bmp");
    ASSERT_EQ(ExtractPicture(stream_, map_, 0xC10000, 16, 16, out.c_str()).outcome, ExtractOutcome::Done);

    const Matched matched = Match(Read(out.Read()), MadePalette());
    EXPECT_EQ(matched.match.code, ColourMatchCode::Ok);
    EXPECT_EQ(matched.match.reading, ColourReading::IndexForIndex);
    EXPECT_EQ(CanvasDifference(*matched.canvas, 16, 16, MixedColour), "");
    // The extracted bitmap's table is grey and the made palette has no grey, so all 16 colours are
    // missing. The text names three of them and counts the other 13.
    EXPECT_EQ(matched.match.notInPalette.size(), 16u);
    EXPECT_EQ(ColourWarningText(matched.match, ColourTextsFor::CommandLine),
              "Colours 0, 1, 2 and 13 more of the picture are not in palette 24: it will show in palette 24's "
              "colours. Write the picture's colours with --palette 24 to keep them.");
}

// A picture of colours made in memory, as the readers give a truecolour one.
Picture MadePicture(int width, int height, const std::function<Rgba8(int x, int y)>& pixel)
{
    // Only size and pixels are filled in, so the matching has colours alone to go by. The pixels
    // have to be added row by row from the top, the order in which "first met" is counted.
    Picture picture;
    picture.source = "a picture";
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.push_back(pixel(x, y));
    return picture;
}

Rgba8 Opaque(const Rgb8& colour)
{
    return {colour.red, colour.green, colour.blue, 255};
}

// Keeps the colour under alpha 0, so a test can show that it is not looked at.
Rgba8 Clear(const Rgb8& colour)
{
    return {colour.red, colour.green, colour.blue, 0};
}

TEST(ColourMatchTest, WritesAPicturesOwnColoursInTheOrderFirstMet)
{
    const Rgb8 a = {0x40, 0x80, 0xC0};
    // Equal to `a` at 5 bits a channel (8, 16 and 24), so both have to share one entry.
    const Rgb8 sameAsA = {0x47, 0x81, 0xC6};
    const Rgb8 b = {0x10, 0x20, 0x30};
    const Rgb8 c = {0xFF, 0x00, 0x00};
    const Rgb8 d = {0x00, 0xFF, 0x00};
    const Rgb8 e = {0x00, 0x00, 0xFF};
    const Palette made = MadePalette();
    // The expected palette: the made one with `first` laid over it from entry `from`. Entries past
    // the written ones have to keep their old colours.
    const auto palette = [&made](std::vector<Rgb8> first, int from) {
        Palette colours = made;
        for (size_t i = 0; i < first.size(); ++i)
            colours[from + i] = AsShown(first[i]);
        return colours;
    };
    const Rgba8 opaque[2][4] = {{Opaque(a), Opaque(b), Opaque(sameAsA), Opaque(c)},
                                {Opaque(d), Opaque(b), Opaque(e), Opaque(a)}};
    // Colour `a` is met first under a transparent pixel, where it does not count. It gets its
    // entry only in the second row, as 3, after b and c have taken 1 and 2.
    const Rgba8 clear[2][4] = {{Clear(a), Opaque(b), Opaque(c), Clear(d)},
                               {Opaque(a), Opaque(b), Opaque(d), Opaque(c)}};
    // The first picture again as a bitmap of 8 bits a pixel with indices
    // over 15.
    BmpDescription wide;
    wide.width = 4;
    wide.height = 2;
    wide.bitCount = 8;
    wide.colourCount = 256;
    // Every index not named here gives `e`, and the pixels use 99 for it. Indices 200 and 17 stand
    // for `a` and its near twin, which have to become one entry again.
    wide.colour = [&](int i) {
        return Hex(i == 200 ? a : i == 17 ? sameAsA : i == 3 ? b : i == 250 ? c : i == 16 ? d : e);
    };
    wide.pixel = [](int x, int y) {
        static const uint8_t indices[2][4] = {{200, 3, 17, 250}, {16, 3, 99, 200}};
        return indices[y][x];
    };

    struct Case
    {
        const char* name;
        Picture picture;
        int expected[2][4];
        Palette colours;
        // 1 as soon as a pixel is transparent, since entry 0 is then left to the transparent
        // pixels. It holds even when no colour is written at all.
        int firstWritten;
        std::string line;
    };
    // clang-format off
    const Case cases[] = {
        {"opaque: the top-left pixel's colour first", MadePicture(4, 2, [&](int x, int y) { return opaque[y][x]; }),
         {{0, 1, 0, 2}, {3, 1, 4, 0}}, palette({a, b, c, d, e}, 0), 0, "5 colours written to palette 20"},
        {"indices over 15", Read(MakeBmp(wide)), {{0, 1, 0, 2}, {3, 1, 4, 0}}, palette({a, b, c, d, e}, 0), 0,
         "5 colours written to palette 20"},
        {"transparent pixels keep colour 0", MadePicture(4, 2, [&](int x, int y) { return clear[y][x]; }),
         {{0, 1, 2, 0}, {3, 1, 4, 2}}, palette({b, c, a, d}, 1), 1, "4 colours written to palette 20"},
        {"only transparent pixels", MadePicture(2, 1, [&](int x, int) { return Clear(x ? a : b); }), {{0, 0}},
         made, 1, "no colour written to palette 20"},
    };
    // clang-format on
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        const Matched matched = Match(k.picture, made, true, 20);
        EXPECT_EQ(matched.match.code, ColourMatchCode::Ok);
        EXPECT_EQ(matched.match.reading, ColourReading::ByColour);
        EXPECT_EQ(CanvasDifference(*matched.canvas, k.picture.width, k.picture.height,
                                   [&k](int x, int y) { return k.expected[y][x]; }),
                  "");
        EXPECT_TRUE(matched.match.writesPalette);
        EXPECT_EQ(matched.match.colours, k.colours);
        EXPECT_EQ(matched.match.firstWritten, k.firstWritten);
        EXPECT_EQ(ColourMatchLine(matched.match), k.line);
        EXPECT_TRUE(matched.match.equalColours.empty());
    }
}

// Colour k of the tests of how many colours a palette takes: all differ.
Rgb8 Numbered(int k)
{
    // Meant for k of 0 to 31, where red alone tells the colours apart. The tests go up to 18.
    return Word(k, 31 - k, k % 7);
}

TEST(ColourMatchTest, RefusesMoreOwnColoursThanThePaletteHolds)
{
    // 20 x 2 pixels of colours 0 to 15 over and over, with others at 7, 1
    // and 9, 1; beside transparent pixels, the pixel at 0, 0 transparent over
    // colour 0, which an opaque pixel has too.
    const auto sixteen = [](int x, int y) { return Opaque(Numbered((x + 20 * y) % 16)); };
    const auto eighteen = [sixteen](int x, int y) {
        // The pixel at 7, 1 gets colour 16 and the one at 9, 1 colour 18, both new, so the 17th
        // colour is first met at 7, 1 and the picture has 18 in all.
        return y == 1 && (x == 7 || x == 9) ? Opaque(Numbered(9 + x)) : sixteen(x, y);
    };
    const auto fifteen = [](int x, int y) {
        // Gives colours 1 to 15 to the opaque pixels. The pixel at 0, 0 is handled apart: it is
        // the transparent one, and x - 1 would be negative there.
        return x == 0 && y == 0 ? Clear(Numbered(0)) : Opaque(Numbered(1 + (x - 1 + 20 * y) % 15));
    };
    const auto sixteenBeside = [fifteen](int x, int y) {
        // Colour 0 also lies under the transparent pixel, but only this opaque one makes it count,
        // as the 16th.
        return x == 7 && y == 1 ? Opaque(Numbered(0)) : fifteen(x, y);
    };
    struct Case
    {
        const char* name;
        std::function<Rgba8(int, int)> pixel;
        ColourMatchCode code;
        std::string text;
    };
    // clang-format off
    const Case cases[] = {
        {"16 colours", sixteen, ColourMatchCode::Ok, ""},
        {"18 colours", eighteen, ColourMatchCode::TooManyColours,
         "The picture has 18 colours, more than the 16 of a palette: the 17th is first met at 7, 1.\n"
         "Save the picture with 16 colours or fewer."},
        {"15 colours beside transparent pixels", fifteen, ColourMatchCode::Ok, ""},
        {"16 colours beside transparent pixels", sixteenBeside, ColourMatchCode::TooManyColours,
         "The picture has 16 colours beside its transparent pixels, more than the 15 a palette holds beside them: "
         "the 16th is first met at 7, 1.\nSave the picture with 15 colours or fewer beside its transparent pixels."},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Matched matched = Match(MadePicture(20, 2, c.pixel), MadePalette(), true);
        EXPECT_EQ(matched.match.code, c.code);
        EXPECT_EQ(ColourRefusalText(matched.match, ColourTextsFor::Window), c.text);
        if (c.code == ColourMatchCode::Ok)
        {
            EXPECT_EQ(matched.match.writtenColours, MostOwnColours(matched.match.transparent));
            // Both accepted pictures meet their colours in rising order, from entry 0 or, beside a
            // transparent pixel, from entry 1. Either way colour 15 ends up in entry 15.
            EXPECT_EQ(matched.match.colours[15], Numbered(15));
        }
        else
        {
            EXPECT_EQ(CanvasDifference(*matched.canvas, 20, 2, kNothing), "");
            EXPECT_EQ(matched.match.colours, MadePalette());
        }
    }
}

TEST(ColourMatchTest, TakesTheLowestOfEqualPaletteColoursAndSaysSo)
{
    Palette palette = MadePalette();
    // Entry 9 differs from entry 3 only in bits that matching ignores, as 14 does from 0, while 12
    // is an exact copy of 0. All of them count as equal.
    palette[9] = WithLowBits(palette[3], 5);
    palette[12] = palette[0];
    palette[14] = WithLowBits(palette[0], 3);
    // A case uses the first `width` of these. The transparent fifth pixel comes in only at width
    // 5, and it moves the second pixel from entry 0 to entry 12, the lowest equal entry open to an
    // opaque pixel.
    const Rgba8 pixels[] = {Opaque(WithLowBits(MadePalette()[3], 1)), Opaque(MadePalette()[0]),
                            Opaque(MadePalette()[5]), Opaque(MadePalette()[7]), Clear(MadePalette()[3])};
    struct Case
    {
        const char* name;
        int width;
        int expected[5];
        std::string line;
    };
    // clang-format off
    const Case cases[] = {
        {"opaque", 4, {3, 0, 5, 7},
         "colours matched to palette 5; palette 5 holds #00FF18 as colours 0, 12 and 14 (0 taken), "
         "#31CEC6 as colours 3 and 9 (3 taken)"},
        {"beside a transparent pixel", 5, {3, 12, 5, 7, 0},
         "colours matched to palette 5; palette 5 holds #31CEC6 as colours 3 and 9 (3 taken), "
         "#00FF18 as colours 12 and 14 (12 taken)"},
        {"equal colours no pixel took", 1, {3}, "colours matched to palette 5; palette 5 holds #31CEC6 as colours 3 and 9 (3 taken)"},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Matched matched =
            Match(MadePicture(c.width, 1, [&pixels](int x, int) { return pixels[x]; }), palette, false, 5);
        EXPECT_EQ(matched.match.code, ColourMatchCode::Ok);
        EXPECT_EQ(CanvasDifference(*matched.canvas, c.width, 1, [&c](int x, int) { return c.expected[x]; }), "");
        EXPECT_EQ(ColourMatchLine(matched.match), c.line);
    }
    // Colour 5 has no twin, so the equal entries elsewhere in the palette are not reported when no
    // pixel needed them.
    const Matched none = Match(MadePicture(1, 1, [](int, int) { return Opaque(MadePalette()[5]); }), palette, false, 5);
    EXPECT_TRUE(none.match.equalColours.empty());
    EXPECT_EQ(ColourMatchLine(none.match), "colours matched to palette 5");
}

TEST(ColourMatchTest, NamesTheNearestColourOfEachPixelThatMisses)
{
    Palette palette;
    // Fills the palette with bright yellows, far from the dark reds tested, so that only entries
    // 0, 2 and 5 compete for the pixels named in the texts.
    for (int i = 0; i < kPaletteColours; ++i)
        palette[i] = Word(31, 31, i);
    palette[0] = Word(0, 0, 0);
    palette[2] = Word(10, 0, 0);
    palette[5] = Word(12, 0, 0);
    // Between colours 2 and 5, the lower; next to colour 0; far from all.
    const Rgb8 rows[2][6] = {
        {Word(10, 0, 0), Word(11, 0, 0), Word(1, 0, 0), Word(12, 0, 0), Word(11, 0, 0), Word(30, 0, 0)},
        {Word(1, 0, 0), Word(10, 0, 0), Word(0, 0, 0), Word(12, 0, 0), Word(12, 0, 0), Word(12, 0, 0)}};
    const Matched five =
        Match(MadePicture(6, 2, [&rows](int x, int y) { return Opaque(rows[y][x]); }), palette, false, 7);
    EXPECT_EQ(five.match.code, ColourMatchCode::NotInPalette);
    // Four misses in the first row and one in the second: every pixel that misses counts, even
    // where its colour was missed before.
    EXPECT_EQ(five.match.missing, 5);
    const std::string misses =
        "5 pixels of the picture have colours that palette 7 does not hold; the first three: "
        "at 1, 0 #5A0000 (nearest: colour 2, #520000); at 2, 0 #080000 (nearest: colour 0, #000000); "
        "at 4, 0 #5A0000 (nearest: colour 2, #520000).\n";
    EXPECT_EQ(ColourRefusalText(five.match, ColourTextsFor::CommandLine),
              misses + "Choose the palette with --match-palette, or write the picture's colours with --palette.");
    EXPECT_EQ(ColourRefusalText(five.match, ColourTextsFor::Window),
              misses + "Choose the palette on screen, or check \"Write the picture's colours\".");

    // Beside a transparent pixel, colour 0 is not an opaque pixel's.
    const Rgba8 beside[] = {Clear(Word(10, 0, 0)), Opaque(Word(0, 0, 0)), Opaque(Word(10, 0, 0))};
    const Matched one = Match(MadePicture(3, 1, [&beside](int x, int) { return beside[x]; }), palette, false, 7);
    EXPECT_EQ(one.match.code, ColourMatchCode::NotInPalette);
    EXPECT_EQ(ColourRefusalText(one.match, ColourTextsFor::CommandLine),
              "1 pixel of the picture has a colour that palette 7 does not hold: at 1, 0 #000000 (colour 0's, "
              "which only transparent pixels take; nearest: colour 2, #520000).\n"
              "Choose the palette with --match-palette, or write the picture's colours with --palette.");
    EXPECT_EQ(CanvasDifference(*one.canvas, 3, 1, kNothing), "");
}

} // namespace
