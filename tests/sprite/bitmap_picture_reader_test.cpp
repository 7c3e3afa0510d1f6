// The bitmap reader of every depth over bitmaps the tests make: 1, 4 and 8
// bits with their colour tables, 16, 24 and 32 bits, BI_RGB and the masks of
// BI_BITFIELDS in every header, alpha only through an alpha mask, top-down
// and bottom-up, read to their exact pixels; the header's refusals in the
// converter's order, and files cut short.
#include "sprite/bitmap_picture_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/bmp_file.h"

namespace {

struct ReadBitmap
{
    Picture picture;
    BitmapRead result;
};

// The file in a buffer of its exact size, so that the sanitizer sees any
// access outside it; into a picture left from another, so that a reader
// keeping any of it shows.
ReadBitmap Read(const Bytes& file)
{
    ReadBitmap read;
    read.picture.source = "a.bmp";
    read.picture.pixels.assign(300, Rgba8{1, 2, 3, 4});
    read.picture.indices.assign(300, 0xAB);
    read.picture.colourTable.assign(300, Rgb8{5, 6, 7});
    const std::unique_ptr<uint8_t[]> exact(new uint8_t[file.size()]);
    std::copy(file.begin(), file.end(), exact.get());
    read.result = ReadBitmapPicture(exact.get(), file.size(), read.picture);
    return read;
}

Rgb8 RgbOf(uint32_t rgb)
{
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

uint32_t TableColour(int index)
{
    return 0x030507u * static_cast<uint32_t>(index) + 0x102030u;
}

struct IndexedCase
{
    const char* name;
    uint16_t bitCount;
    int32_t width;
    int32_t height; // negative: top-down
    int colourCount;
    uint8_t (*pixel)(int x, int y);
};

uint8_t TwoColours(int x, int y)
{
    return static_cast<uint8_t>((x + y * 3 + x * y) % 2);
}

uint8_t SixteenColours(int x, int y)
{
    return static_cast<uint8_t>((x * 5 + y * 3 + x * y) % 16);
}

uint8_t EveryIndex(int x, int y)
{
    return static_cast<uint8_t>(x * 7 + y * 31 + x * y);
}

// clang-format off
const IndexedCase kIndexedCases[] = {
    {"1 bit, an odd width", 1, 13, 5, 2, TwoColours},
    {"1 bit, top-down", 1, 40, -3, 2, TwoColours},
    {"4 bits", 4, 7, 3, 16, SixteenColours},
    {"4 bits, top-down", 4, 16, -10, 16, SixteenColours},
    {"4 bits, a table of 5, the indices past it black", 4, 9, 9, 5, SixteenColours},
    {"8 bits, every index", 8, 33, 17, 256, EveryIndex},
    {"8 bits, a table of 16, the indices past it black", 8, 21, 4, 16, EveryIndex},
    {"8 bits, 256 x 256", 8, 256, 256, 256, EveryIndex},
};
// clang-format on

// Each pixel's index, the whole colour table as the file holds it, every
// alpha opaque, and each pixel's colour its entry's, black past the table.
TEST(BitmapPictureReaderTest, ReadsIndexedBitmapsWithTheirWholeColourTable)
{
    for (const IndexedCase& c : kIndexedCases)
    {
        SCOPED_TRACE(c.name);
        BmpDescription d;
        d.bitCount = c.bitCount;
        d.width = c.width;
        d.height = c.height;
        d.colourCount = c.colourCount;
        d.pixel = c.pixel;
        d.colour = TableColour;
        d.padding = 0xFF;
        const ReadBitmap read = Read(MakeBmp(d));
        ASSERT_TRUE(read.result.Ok());
        const Picture& picture = read.picture;
        EXPECT_EQ(picture.source, "a.bmp");
        EXPECT_EQ(picture.format, PictureFormat::Bmp);
        EXPECT_EQ(picture.bitDepth, c.bitCount);
        ASSERT_EQ(picture.width, c.width);
        ASSERT_EQ(picture.height, std::abs(c.height));
        ASSERT_TRUE(picture.IsIndexed());
        std::vector<Rgb8> table;
        for (int i = 0; i < c.colourCount; ++i)
            table.push_back(RgbOf(TableColour(i)));
        EXPECT_EQ(picture.colourTable, table);
        EXPECT_EQ(picture.tableAlphas, std::vector<uint8_t>(table.size(), 255));
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y)
        {
            for (int x = 0; x < picture.width; ++x)
            {
                const uint8_t index = static_cast<uint8_t>(c.pixel(x, y) & ((1 << c.bitCount) - 1));
                const Rgb8 colour = index < table.size() ? table[index] : Rgb8{};
                if ((picture.IndexAt(x, y) != index ||
                     picture.PixelAt(x, y) != Rgba8{colour.red, colour.green, colour.blue, 255}) &&
                    wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " has index " << int{picture.IndexAt(x, y)};
            }
        }
    }
}

// A channel of `bits` bits at 8, by the rule of the formats: v x 255 /
// (2^bits - 1), rounded.
uint8_t Widened(uint32_t value, int bits)
{
    return static_cast<uint8_t>(std::lround(value * 255.0 / ((1u << bits) - 1)));
}

// The pixel at x, y of the colour tests: channels that differ from pixel to
// pixel over their whole range.
uint32_t Varied(int x, int y, int salt)
{
    return static_cast<uint32_t>(x * 2654435761u ^ y * 40503u ^ salt * 0x9E3779B9u);
}

struct ColourCase
{
    const char* name;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t infoHeaderSize;
    std::array<uint32_t, 4> masks;
    // The stored value of the pixel at x, y, and the pixel it must read as.
    uint32_t (*value)(int x, int y);
    Rgba8 (*pixel)(int x, int y);
};

// 16 bits, BI_RGB: 5-5-5, the top bit not used.
uint32_t Rgb555(int x, int y)
{
    return Varied(x, y, 1) & 0xFFFF;
}
Rgba8 Rgb555Pixel(int x, int y)
{
    const uint32_t v = Rgb555(x, y);
    return {Widened(v >> 10 & 31, 5), Widened(v >> 5 & 31, 5), Widened(v & 31, 5), 255};
}

// 5-6-5.
Rgba8 Rgb565Pixel(int x, int y)
{
    const uint32_t v = Rgb555(x, y);
    return {Widened(v >> 11, 5), Widened(v >> 5 & 63, 6), Widened(v & 31, 5), 255};
}

// 1-5-5-5 with an alpha mask: transparent or opaque.
Rgba8 Argb1555Pixel(int x, int y)
{
    Rgba8 pixel = Rgb555Pixel(x, y);
    pixel.alpha = Rgb555(x, y) & 0x8000 ? 255 : 0;
    return pixel;
}

// 32 bits, blue, green, red and a fourth byte that varies.
uint32_t Bgra(int x, int y)
{
    return Varied(x, y, 2);
}
Rgba8 BgrxPixel(int x, int y)
{
    const uint32_t v = Bgra(x, y);
    return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255};
}
Rgba8 BgraPixel(int x, int y)
{
    Rgba8 pixel = BgrxPixel(x, y);
    pixel.alpha = static_cast<uint8_t>(Bgra(x, y) >> 24);
    return pixel;
}
// The same bytes under masks in another order: red, green, blue, alpha
// from the lowest byte up.
Rgba8 RgbaPixel(int x, int y)
{
    const uint32_t v = Bgra(x, y);
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

// 10-10-10-2: the top 8 bits of each colour; an alpha of 2 bits widened,
// only 0 and 3 transparent and opaque.
Rgba8 Rgb10A2Pixel(int x, int y)
{
    const uint32_t v = Bgra(x, y);
    return {static_cast<uint8_t>(v >> 22 & 0xFF), static_cast<uint8_t>(v >> 12 & 0xFF),
            static_cast<uint8_t>(v >> 2 & 0xFF), Widened(v >> 30, 2)};
}

constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitfields = 3;

// clang-format off
const ColourCase kColourCases[] = {
    {"16 bits, 5-5-5", 16, kRgb, 40, {}, Rgb555, Rgb555Pixel},
    {"16 bits, 5-6-5 in three DWORDs after a 40-byte header", 16, kBitfields, 40, {0xF800, 0x07E0, 0x001F, 0},
     Rgb555, Rgb565Pixel},
    {"16 bits, masks not used without BI_BITFIELDS", 16, kRgb, 124, {0xF800, 0x07E0, 0x001F, 0xFFFF}, Rgb555,
     Rgb555Pixel},
    {"16 bits, 1-5-5-5 with an alpha mask in a V5 header", 16, kBitfields, 124, {0x7C00, 0x03E0, 0x001F, 0x8000},
     Rgb555, Argb1555Pixel},
    {"32 bits, BI_RGB: the fourth byte not alpha", 32, kRgb, 40, {}, Bgra, BgrxPixel},
    {"32 bits, BI_RGB in a V5 header that gives an alpha mask", 32, kRgb, 124,
     {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, Bgra, BgrxPixel},
    {"32 bits, masks after a 40-byte header: no alpha", 32, kBitfields, 40, {0xFF0000, 0xFF00, 0xFF, 0}, Bgra,
     BgrxPixel},
    {"32 bits, a 52-byte header: no alpha mask", 32, kBitfields, 52, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, Bgra,
     BgrxPixel},
    {"32 bits, a V5 header's zero alpha mask", 32, kBitfields, 124, {0xFF0000, 0xFF00, 0xFF, 0}, Bgra, BgrxPixel},
    {"32 bits, a V4 header's alpha mask", 32, kBitfields, 108, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, Bgra,
     BgraPixel},
    {"32 bits, a V3 header's alpha mask", 32, kBitfields, 56, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, Bgra,
     BgraPixel},
    {"32 bits, a V5 header's masks in another order", 32, kBitfields, 124, {0xFF, 0xFF00, 0xFF0000, 0xFF000000},
     Bgra, RgbaPixel},
    {"32 bits, 10-10-10-2", 32, kBitfields, 124, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}, Bgra,
     Rgb10A2Pixel},
};
// clang-format on

TEST(BitmapPictureReaderTest, ReadsBitmapsOfColoursThroughTheirMasks)
{
    for (const ColourCase& c : kColourCases)
    {
        for (int32_t height : {11, -11})
        {
            SCOPED_TRACE(std::string(c.name) + (height < 0 ? ", top-down" : ""));
            BmpDescription d;
            d.bitCount = c.bitCount;
            d.compression = c.compression;
            d.infoHeaderSize = c.infoHeaderSize;
            d.masks = c.masks;
            d.width = 13;
            d.height = height;
            d.value = c.value;
            d.padding = 0xEE;
            const ReadBitmap read = Read(MakeBmp(d));
            ASSERT_TRUE(read.result.Ok());
            const Picture& picture = read.picture;
            EXPECT_EQ(picture.bitDepth, c.bitCount);
            EXPECT_FALSE(picture.IsIndexed());
            EXPECT_TRUE(picture.colourTable.empty());
            ASSERT_EQ(picture.pixels.size(), 13u * 11u);
            int wrong = 0;
            for (int y = 0; y < 11; ++y)
                for (int x = 0; x < 13; ++x)
                    if (picture.PixelAt(x, y) != c.pixel(x, y) && wrong++ < 5)
                        ADD_FAILURE() << "pixel " << x << "," << y;
        }
    }
}

TEST(BitmapPictureReaderTest, ReadsTwentyFourBitsBlueGreenRed)
{
    BmpDescription d;
    d.bitCount = 24;
    d.width = 7; // 21 bytes a row, 3 of padding
    d.height = 4;
    d.padding = 0xEE;
    d.pixel = [](int x, int y) { return static_cast<uint8_t>(x + 7 * y); };
    d.colour = [](int index) { return 0x010203u * static_cast<uint32_t>(index) + 0x405060u; };
    const ReadBitmap read = Read(MakeBmp(d));
    ASSERT_TRUE(read.result.Ok());
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 7; ++x)
        {
            const Rgb8 colour = RgbOf(d.colour(x + 7 * y));
            EXPECT_EQ(read.picture.PixelAt(x, y), (Rgba8{colour.red, colour.green, colour.blue, 255}))
                << "pixel " << x << "," << y;
        }
    }
}

struct RefusalCase
{
    const char* name;
    int32_t width;
    int32_t height;
    uint16_t bitCount;
    uint32_t compression;
    BitmapLoadResult expected;
};

// The converter's codes in the converter's order: the size, then the bit
// count, then the compression.
// clang-format off
const RefusalCase kRefusalCases[] = {
    {"too wide, and compressed", 300, 8, 24, 1, BmpTooLarge},
    {"257 high", 8, 257, 8, 0, BmpTooLarge},
    {"257 high, top-down", 8, -257, 32, 0, BmpTooLarge},
    {"the most negative height", 8, INT32_MIN, 4, 0, BmpTooLarge},
    {"no width", 0, 8, 8, 0, BmpTooLarge},
    {"no height", 8, 0, 8, 0, BmpTooLarge},
    {"2 bits, and compressed", 8, 8, 2, 1, BmpNot16Color},
    {"0 bits", 8, 8, 0, 0, BmpNot16Color},
    {"64 bits", 8, 8, 64, 0, BmpNot16Color},
    {"8 bits, run-length", 8, 8, 8, 1, BmpCompressed},
    {"4 bits, run-length", 8, 8, 4, 2, BmpCompressed},
    {"8 bits, BI_BITFIELDS", 8, 8, 8, 3, BmpCompressed},
    {"24 bits, BI_BITFIELDS", 8, 8, 24, 3, BmpCompressed},
    {"24 bits, BI_JPEG", 8, 8, 24, 4, BmpCompressed},
    {"32 bits, BI_ALPHABITFIELDS", 8, 8, 32, 6, BmpCompressed},
};
// clang-format on

void ExpectEmpty(const Picture& picture)
{
    EXPECT_EQ(picture.source, "a.bmp");
    EXPECT_EQ(picture.width, 0);
    EXPECT_EQ(picture.height, 0);
    EXPECT_TRUE(picture.pixels.empty() && picture.indices.empty() && picture.colourTable.empty() &&
                picture.tableAlphas.empty());
}

TEST(BitmapPictureReaderTest, RefusesAHeaderInTheConvertersOrder)
{
    for (const RefusalCase& c : kRefusalCases)
    {
        SCOPED_TRACE(c.name);
        BmpDescription d;
        d.bitCount = c.bitCount == 2 || c.bitCount == 0 || c.bitCount == 64 ? 8 : c.bitCount;
        d.compression = c.compression;
        Bytes file = MakeBmp(d);
        for (int i = 0; i < 4; ++i)
        {
            file[18 + i] = static_cast<uint8_t>(static_cast<uint32_t>(c.width) >> (8 * i));
            file[22 + i] = static_cast<uint8_t>(static_cast<uint32_t>(c.height) >> (8 * i));
        }
        file[28] = static_cast<uint8_t>(c.bitCount);
        const ReadBitmap read = Read(file);
        EXPECT_EQ(read.result.header, c.expected);
        EXPECT_EQ(read.result.bitCount, c.bitCount);
        EXPECT_FALSE(read.result.Ok());
        ExpectEmpty(read.picture);
    }
}

// Rows are counted in file order from 1; the first not held whole is named.
// A last row that lacks only its padding is whole.
TEST(BitmapPictureReaderTest, RefusesABitmapCutShortNamingTheRowItEndsIn)
{
    struct Case
    {
        const char* name;
        uint16_t bitCount;
        int32_t height;
        // Bytes off the end (negative: added), or the pixel data's offset.
        int cut;
        uint32_t pixelData;
        int32_t cutInRow;
    };
    // 8 x 4 pixels of 24 bits: 24 bytes a row from byte 54, 96 in all.
    // clang-format off
    const Case cases[] = {
        {"one byte of the last row missing", 24, 4, 1, 0, 4},
        {"the last row's padding alone missing", 8, 4, 0, 0, 0},
        {"the second row cut, top-down", 24, -4, 24 * 2 + 1, 0, 2},
        {"no row at all", 24, 4, 96, 0, 1},
        {"the rows said to start past the end", 24, 4, 0, 0xFFFFFFFF, 1},
        {"the rows said to start at the last row's place", 24, 4, 0, 54 + 72, 2},
        {"a byte more than the rows", 24, 4, -1, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BmpDescription d;
        d.bitCount = c.bitCount;
        d.width = c.bitCount == 8 ? 5 : 8; // 8 bits: 5 bytes a row in a stride of 8
        d.height = c.height;
        d.colourCount = 0;
        Bytes file = MakeBmp(d);
        if (c.bitCount == 8)
            file.resize(file.size() - 3);
        if (c.cut >= 0)
            file.resize(file.size() - static_cast<size_t>(c.cut));
        else
            file.push_back(0);
        if (c.pixelData != 0)
            for (int i = 0; i < 4; ++i)
                file[10 + i] = static_cast<uint8_t>(c.pixelData >> (8 * i));
        const ReadBitmap read = Read(file);
        EXPECT_EQ(read.result.header, BmpOk);
        EXPECT_EQ(read.result.rows, 4);
        EXPECT_EQ(read.result.cutInRow, c.cutInRow);
        if (c.cutInRow != 0)
            ExpectEmpty(read.picture);
        else
            EXPECT_EQ(read.picture.height, 4);
    }
}

// A header cut short reads 0xFF for the bytes it lacks, as the converter's
// reader does, which lands in the refusals; the colour table is what of it
// the file holds.
TEST(BitmapPictureReaderTest, ReadsOnlyWhatTheFileHolds)
{
    BmpDescription d;
    const Bytes whole = MakeBmp(d);
    struct Case
    {
        size_t length;
        BitmapLoadResult expected;
    };
    const Case cases[] = {{0, BmpTooLarge}, {20, BmpTooLarge}, {26, BmpNot16Color}, {31, BmpCompressed}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        const ReadBitmap read = Read(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.length)));
        EXPECT_EQ(read.result.header, c.expected);
    }

    // The colour table said to lie past the end of the file: none, every
    // pixel black.
    BmpDescription eightBit;
    eightBit.bitCount = 8;
    eightBit.colourCount = 0;
    eightBit.pixel = EveryIndex;
    Bytes file = MakeBmp(eightBit);
    file[14] = 0xF0; // biSize
    const ReadBitmap read = Read(file);
    ASSERT_TRUE(read.result.Ok());
    EXPECT_TRUE(read.picture.colourTable.empty());
    EXPECT_EQ(read.picture.IndexAt(3, 5), EveryIndex(3, 5));
    EXPECT_EQ(read.picture.PixelAt(3, 5), (Rgba8{0, 0, 0, 255}));
}

} // namespace
