// The 16-colour bitmap writer: byte for byte the file the tests' own bitmap
// maker makes, and read back by the bitmap reader to the same canvas.
#include "sprite/bitmap_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "picture_writer_checks.h"
#include "sprite/bitmap_reader.h"
#include "support/bmp_file.h"

namespace {

// Runs each size through the encoder in memory and through a scratch file on disk, from the canvas
// that MixedCanvas makes. MixedColour is the common reference: the bitmap maker draws its pixels
// from it, and the pixels loaded back are compared with it.
struct Size
{
    int32_t width;
    int32_t height;
};

// At 4 bits a pixel with rows filled up to 4 bytes, 7 wide leaves half a byte over, 8 fits
// exactly, and 9 takes 5 bytes and 3 of fill.
const Size kSizes[] = {{1, 1}, {7, 3}, {8, 8}, {9, 2}, {127, 64}, {256, 256}};

TEST(BitmapWriterTest, WritesTheFileOfTheTestsBitmapMaker)
{
    const auto canvas = MixedCanvas();
    for (const Size& size : kSizes)
    {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        // The maker's defaults: bottom row first, the palette 0x111111 * i.
        BmpDescription expected;
        expected.width = size.width;
        expected.height = size.height;
        expected.pixel = MixedColour;
        const Bytes written = EncodeBitmap4bpp(*canvas, size.width, size.height);
        EXPECT_EQ(DescribeDifferences(MakeBmp(expected), written), "identical");
    }
}

TEST(BitmapWriterTest, ReaderLoadsTheSameCanvasBack)
{
    const auto canvas = MixedCanvas();
    for (const Size& size : kSizes)
    {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        ScratchFile bmp(".bmp");
        ASSERT_FALSE(WriteBitmap4bpp(bmp.c_str(), *canvas, size.width, size.height).Failed());
        auto loaded = std::make_unique<SpriteCanvas>();
        ClearCanvas(*loaded);
        int32_t width = 0;
        int32_t height = 0;
        ASSERT_EQ(LoadBitmap4bpp(bmp.c_str(), *loaded, width, height), BmpOk);
        EXPECT_EQ(width, size.width);
        EXPECT_EQ(height, size.height);
        // The whole canvas is walked, not only the picture: for 9 x 2, pixel 8, 1 must be
        // MixedColour(8, 1) and pixel 9, 1 must be 0.
        for (int y = 0; y < kCanvasSide; ++y)
            for (int x = 0; x < kCanvasSide; ++x)
                ASSERT_EQ(loaded->pixels[y * kCanvasSide + x], x < width && y < height ? MixedColour(x, y) : 0)
                    << "pixel " << x << "," << y;
    }
}

TEST(BitmapWriterTest, WritesNothingForASizeOutsideTheCanvasOrAPathThatCannotBeMade)
{
    // The lambdas fix the calls without a colour table, so the helper can hand both functions the
    // same sizes.
    ExpectNothingWrittenWhereItCannotBe([](const SpriteCanvas& canvas, int32_t width,
                                           int32_t height) { return EncodeBitmap4bpp(canvas, width, height); },
                                        [](const char* path, const SpriteCanvas& canvas, int32_t width,
                                           int32_t height) { return WriteBitmap4bpp(path, canvas, width, height); },
                                        ".bmp");
}

} // namespace
