// The bitmap reader: refusals and their order, the row layout, and files
// that are short or odd.
#include "sprite/bitmap_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "support/bmp_file.h"

namespace {

// A canvas on the heap, so that the sanitizer sees any access outside it.
struct LoadedBitmap
{
    std::unique_ptr<SpriteCanvas> canvas = std::make_unique<SpriteCanvas>();
    BitmapLoadResult result = BmpOk;
    int32_t width = -1;
    int32_t height = -1;

    uint8_t at(int x, int y) const { return canvas->pixels[y * kCanvasSide + x]; }
};

LoadedBitmap Load(const Bytes& file)
{
    ScratchFile bmp(".bmp", file);
    LoadedBitmap loaded;
    ClearCanvas(*loaded.canvas);
    loaded.result = LoadBitmap4bpp(bmp.c_str(), *loaded.canvas, loaded.width, loaded.height);
    return loaded;
}

uint8_t Diagonal(int x, int y)
{
    return static_cast<uint8_t>((x + 3 * y) & 0x0F);
}

// Every canvas byte: the picture inside width x height, zero outside.
void ExpectCanvasHolds(const LoadedBitmap& loaded, int width, int height, uint8_t (*pixel)(int, int))
{
    int wrong = 0;
    for (int y = 0; y < kCanvasSide; ++y)
    {
        for (int x = 0; x < kCanvasSide; ++x)
        {
            const uint8_t expected = x < width && y < height ? pixel(x, y) : 0;
            if (loaded.at(x, y) != expected && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << int{loaded.at(x, y)} << " instead of "
                              << int{expected};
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

const RefusalCase kRefusalCases[] = {
    {"TooLargeAnd8bpp", 300, 8, 8, 0, BmpTooLarge},
    {"Width257", 257, 8, 4, 0, BmpTooLarge},
    {"Height257", 8, 257, 4, 0, BmpTooLarge},
    {"TopDownHeight257", 8, -257, 4, 0, BmpTooLarge},
    {"MostNegativeHeight", 8, INT32_MIN, 4, 0, BmpTooLarge},
    {"ZeroWidthBefore8bpp", 0, 8, 8, 0, BmpTooLarge},
    {"NegativeWidth", -8, 8, 4, 0, BmpTooLarge},
    {"ZeroHeight", 8, 0, 4, 0, BmpTooLarge},
    {"EightBppAndCompressed", 8, 8, 8, 1, BmpNot16Color},
    {"OneBpp", 8, 8, 1, 0, BmpNot16Color},
    {"Rle4", 8, 8, 4, 2, BmpCompressed},
};

class BitmapRefusalTest : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(BitmapRefusalTest, RefusesAndLeavesTheCanvasClear)
{
    const RefusalCase& c = GetParam();
    BmpDescription d;
    // Only the header matters; a small body keeps the huge sizes cheap.
    d.width = 8;
    d.height = 8;
    d.bitCount = c.bitCount;
    d.compression = c.compression;
    d.pixel = [](int, int) { return uint8_t{9}; };
    Bytes file = MakeBmp(d);
    for (int i = 0; i < 4; ++i)
    {
        file[18 + i] = static_cast<uint8_t>(static_cast<uint32_t>(c.width) >> (8 * i));
        file[22 + i] = static_cast<uint8_t>(static_cast<uint32_t>(c.height) >> (8 * i));
    }
    const LoadedBitmap loaded = Load(file);
    EXPECT_EQ(loaded.result, c.expected);
    ExpectCanvasHolds(loaded, 0, 0, Diagonal);
}

INSTANTIATE_TEST_SUITE_P(Headers, BitmapRefusalTest, testing::ValuesIn(kRefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

TEST(BitmapReaderTest, MissingFileGivesOpenFailed)
{
    SpriteCanvas canvas;
    int32_t width = 0;
    int32_t height = 0;
    EXPECT_EQ(LoadBitmap4bpp("no-such-folder/none.bmp", canvas, width, height), BmpOpenFailed);
    EXPECT_EQ(LoadBitmap4bpp("", canvas, width, height), BmpOpenFailed);
}

struct PictureCase
{
    const char* name;
    int32_t width;
    int32_t storedHeight; // negative: top-down
    uint8_t padding;      // the bytes that fill a row up to its stride
};

// Every pixel of the picture in place and nothing outside it; a stride read
// wrong shifts the rows, fill bytes taken for pixels show as colours.
const PictureCase kPictureCases[] = {
    {"Largest256x256", 256, 256, 0x00},
    {"TopDown16x10", 16, -10, 0x00},
    {"TwelveWideSkipsTwoFillBytes", 12, 3, 0xEE}, // a 6-byte row in an 8-byte stride
    {"OddWidthUsesHighNibbleOfLastByte", 3, 2, 0xFF},
    {"OnePixel", 1, 1, 0xFF},
};

class BitmapPictureTest : public testing::TestWithParam<PictureCase>
{
};

TEST_P(BitmapPictureTest, LoadsEveryPixelIntoPlace)
{
    const PictureCase& c = GetParam();
    BmpDescription d;
    d.width = c.width;
    d.height = c.storedHeight;
    d.pixel = Diagonal;
    d.padding = c.padding;
    const LoadedBitmap loaded = Load(MakeBmp(d));
    ASSERT_EQ(loaded.result, BmpOk);
    const int32_t height = c.storedHeight < 0 ? -c.storedHeight : c.storedHeight;
    EXPECT_EQ(loaded.width, c.width);
    EXPECT_EQ(loaded.height, height);
    ExpectCanvasHolds(loaded, c.width, height, Diagonal);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BitmapPictureTest, testing::ValuesIn(kPictureCases),
                         [](const testing::TestParamInfo<PictureCase>& param) { return param.param.name; });

TEST(BitmapReaderTest, FileEndingEarlyKeepsTheRowsRead)
{
    BmpDescription d;
    d.width = 8;
    d.height = 8;
    d.pixel = [](int, int) { return uint8_t{7}; };
    Bytes file = MakeBmp(d);
    // Three whole rows and half of the fourth: the bottom rows 7, 6, 5 and
    // the left four pixels of row 4.
    file.resize(14 + 40 + 64 + 3 * 4 + 2);
    const LoadedBitmap loaded = Load(file);
    ASSERT_EQ(loaded.result, BmpOk);
    for (int y = 0; y < 8; ++y)
    {
        for (int x = 0; x < 8; ++x)
        {
            const bool read = y >= 5 || (y == 4 && x < 4);
            EXPECT_EQ(loaded.at(x, y), read ? 7 : 0) << x << "," << y;
        }
    }
}

TEST(BitmapReaderTest, PaletteIsIgnored)
{
    BmpDescription d;
    d.pixel = [](int, int) { return uint8_t{3}; };
    d.colour = [](int index) { return index == 3 ? 0x00FF00FFu : 0u; };
    const LoadedBitmap loaded = Load(MakeBmp(d));
    ASSERT_EQ(loaded.result, BmpOk);
    ExpectCanvasHolds(loaded, 8, 8, [](int, int) { return uint8_t{3}; });
}

TEST(BitmapReaderTest, PixelDataOffsetPastTheEndLoadsNothing)
{
    BmpDescription d;
    d.pixel = Diagonal;
    for (uint32_t offset : {0x00010000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(offset);
        Bytes file = MakeBmp(d);
        for (int i = 0; i < 4; ++i)
            file[10 + i] = static_cast<uint8_t>(offset >> (8 * i));
        const LoadedBitmap loaded = Load(file);
        EXPECT_EQ(loaded.result, BmpOk);
        ExpectCanvasHolds(loaded, 0, 0, Diagonal);
    }
}

// A file too short for its header fields reads 0xFF for the missing bytes,
// which lands in the refusals rather than in reading pixels.
TEST(BitmapReaderTest, ShortHeaderFallsIntoTheRefusals)
{
    struct Case
    {
        size_t length;
        BitmapLoadResult expected;
    };
    const Case cases[] = {
        {0, BmpTooLarge},    // width reads -1
        {20, BmpTooLarge},   // width 0xFFFF0008: negative
        {24, BmpTooLarge},   // height 0xFFFF0008: top-down and far too high
        {26, BmpNot16Color}, // width and height whole; bit count reads 0xFFFF
        {29, BmpNot16Color}, // bit count 0xFF04
        {31, BmpCompressed}, // compression 0xFFFFFF00
    };
    BmpDescription d;
    const Bytes whole = MakeBmp(d);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        const Bytes file(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.length));
        const LoadedBitmap loaded = Load(file);
        EXPECT_EQ(loaded.result, c.expected);
        ExpectCanvasHolds(loaded, 0, 0, Diagonal);
    }
}

} // namespace
