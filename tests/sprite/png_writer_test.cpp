// The indexed-PNG writer: exactly the chunks it promises and nothing else,
// rows that inflate to the canvas's indices with filter 0, the same bytes on
// every run and in every build, and the PNG reader loading them back.
#include "sprite/png_writer.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include "picture_writer_checks.h"
#include "sprite/png_reader.h"
#include "support/bmp_file.h"
#include "support/png_file.h"
#include "support/sha256.h"

namespace {

// The canvas's bytes carry bits above the index, which the writer must drop.
std::unique_ptr<SpriteCanvas> MixedCanvasWithHighBits()
{
    auto canvas = std::make_unique<SpriteCanvas>();
    for (int y = 0; y < kCanvasSide; ++y)
        for (int x = 0; x < kCanvasSide; ++x)
            canvas->pixels[y * kCanvasSide + x] = static_cast<uint8_t>(MixedColour(x, y) | (x & 1 ? 0xA0 : 0x50));
    return canvas;
}

ColourTable SomeColours()
{
    ColourTable colours;
    for (int i = 0; i < kColourTableSize; ++i)
        colours[static_cast<size_t>(i)] = {static_cast<uint8_t>(255 - 16 * i), static_cast<uint8_t>(7 * i),
                                           static_cast<uint8_t>(i % 2 ? 0xC0 : 0x30)};
    return colours;
}

struct Size
{
    int32_t width;
    int32_t height;
};

// The game's six sizes, then odd ones: a row of one pixel, widths that leave
// a last half byte, the canvas's whole.
const Size kSizes[] = {{32, 32}, {64, 32}, {32, 64}, {64, 64}, {128, 64}, {128, 128},
                       {1, 1},   {7, 3},   {255, 1}, {33, 17}, {1, 256},  {256, 256}};

std::string Named(const Size& size)
{
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

// The test maker's file of the same picture, except that its IDAT holds
// `stream`: what the writer must have written, byte for byte.
Bytes ExpectedFile(const SpriteCanvas& canvas, const Size& size, const ColourTable& colours, const Bytes& stream)
{
    PngDescription d;
    d.width = static_cast<uint32_t>(size.width);
    d.height = static_cast<uint32_t>(size.height);
    d.bitDepth = 4;
    d.pixel = [&canvas](int x, int y) { return canvas.pixels[y * kCanvasSide + x] & 0x0Fu; };
    d.colour = [&colours](int i) {
        const Rgb8& c = colours[static_cast<size_t>(i)];
        return uint32_t{c.red} << 16 | uint32_t{c.green} << 8 | c.blue;
    };
    std::vector<PngChunk> chunks = MakePngChunks(d);
    chunks[FindChunk(chunks, "IDAT")].data = stream;
    return AssemblePng(chunks);
}

// The rows the maker would store for the picture, with filter 0.
Bytes ExpectedRows(const SpriteCanvas& canvas, const Size& size)
{
    PngDescription d;
    d.width = static_cast<uint32_t>(size.width);
    d.height = static_cast<uint32_t>(size.height);
    d.bitDepth = 4;
    d.pixel = [&canvas](int x, int y) { return canvas.pixels[y * kCanvasSide + x] & 0x0Fu; };
    return PngRows(d);
}

Bytes Inflate(const Bytes& stream, size_t expectedSize)
{
    Bytes out(expectedSize + 1);
    uLongf length = static_cast<uLongf>(out.size());
    EXPECT_EQ(uncompress(out.data(), &length, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
    out.resize(length);
    return out;
}

TEST(PngWriterTest, WritesTheFiveChunksWithRowsOfFilter0)
{
    const auto canvas = MixedCanvasWithHighBits();
    const ColourTable colours = SomeColours();
    for (const Size& size : kSizes)
    {
        SCOPED_TRACE(Named(size));
        const Bytes written = EncodePng4bpp(*canvas, size.width, size.height, colours);
        const std::vector<PngChunk> chunks = SplitPngChunks(written);
        ASSERT_EQ(chunks.size(), 5u);
        const Bytes& stream = chunks[3].data;
        EXPECT_EQ(DescribeDifferences(ExpectedFile(*canvas, size, colours, stream), written), "identical");
        // zlib's header of a 32 KiB window at its highest level.
        ASSERT_GE(stream.size(), 2u);
        EXPECT_EQ(stream[0], 0x78);
        EXPECT_EQ(stream[1], 0xDA);
        const Bytes rows = ExpectedRows(*canvas, size);
        EXPECT_EQ(DescribeDifferences(rows, Inflate(stream, rows.size())), "identical");
    }
}

TEST(PngWriterTest, ReaderLoadsTheSameIndicesAndColoursBack)
{
    const auto canvas = MixedCanvasWithHighBits();
    const ColourTable colours = SomeColours();
    for (const Size& size : kSizes)
    {
        SCOPED_TRACE(Named(size));
        ScratchFile png(".png");
        ASSERT_FALSE(WritePng4bpp(png.c_str(), *canvas, size.width, size.height, colours).Failed());
        const Bytes file = png.Read();
        EXPECT_EQ(file, EncodePng4bpp(*canvas, size.width, size.height, colours));
        Picture loaded;
        const PngReadResult result = ReadPngPicture(file.data(), file.size(), loaded);
        ASSERT_EQ(result.code, PngReadCode::Ok);
        EXPECT_EQ(loaded.width, size.width);
        EXPECT_EQ(loaded.height, size.height);
        EXPECT_EQ(loaded.colourTable, std::vector<Rgb8>(colours.begin(), colours.end()));
        EXPECT_EQ(loaded.tableAlphas[0], 0);
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                ASSERT_EQ(loaded.IndexAt(x, y), canvas->pixels[y * kCanvasSide + x] & 0x0F)
                    << "pixel " << x << "," << y;
    }
}

// The writer's promise of the same bytes from every build: this digest is the
// native build's, and the Windows build's test must come to it too. A zlib
// that compresses otherwise changes it.
TEST(PngWriterTest, SameBytesOnEveryRunAndInEveryBuild)
{
    const auto canvas = MixedCanvasWithHighBits();
    const Bytes first = EncodePng4bpp(*canvas, 128, 128, SomeColours());
    EXPECT_EQ(EncodePng4bpp(*canvas, 128, 128, SomeColours()), first);
    EXPECT_EQ(Sha256Hex(first), "30c1e31757e931b90b2100e9f24b7ca165d4cdfb0e318a7d0392979664209e27");
    EXPECT_EQ(Sha256Hex(EncodePng4bpp(*canvas, 64, 32)),
              "97fc0518d9ced18c146f075557004e401224cea9aee985f0b65521ff1bbf31eb");
}

TEST(PngWriterTest, WritesNothingForASizeOutsideTheCanvasOrAPathThatCannotBeMade)
{
    ExpectNothingWrittenWhereItCannotBe(
        [](const SpriteCanvas& canvas, int32_t width, int32_t height) { return EncodePng4bpp(canvas, width, height); },
        [](const char* path, const SpriteCanvas& canvas, int32_t width, int32_t height) {
            return WritePng4bpp(path, canvas, width, height);
        },
        ".png");
}

} // namespace
