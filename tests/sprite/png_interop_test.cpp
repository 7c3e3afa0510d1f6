// PNGs checked against other programs' PNG code, natively only: the writer's
// files, every picture export writes of the game-like ROM and the test
// maker's decoded by libspng to the same indices, palette and transparency,
// and, where ImageMagick's convert is installed, its png8: output of a
// 16-colour bitmap read by the PNG reader, and imported, to the same colours.
#include <gtest/gtest.h>

#include <spng.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "edit/edit_fixture.h"
#include "edit/picture_export.h"
#include "edit/picture_import.h"
#include "edit/rom_expansion.h"
#include "sprite/bitmap_writer.h"
#include "sprite/png_reader.h"
#include "sprite/png_writer.h"
#include "support/bmp_file.h"
#include "support/png_file.h"

namespace {

struct SpngImage
{
    std::string error;
    uint32_t width = 0;
    uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    // Row by row, one index a byte (indexed PNGs only).
    std::vector<uint8_t> indices;
    std::vector<Rgb8> palette;
    // tRNS's alpha of each palette entry it names.
    std::vector<uint8_t> alphas;
    // RGBA, 8 bits a channel, tRNS applied.
    std::vector<uint8_t> rgba;
};

using SpngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

SpngContext OpenSpng(const Bytes& file)
{
    SpngContext context(spng_ctx_new(0), spng_ctx_free);
    spng_set_png_buffer(context.get(), file.data(), file.size());
    return context;
}

// libspng's decoding of `file`; `error` names the first call that failed.
SpngImage DecodeWithSpng(const Bytes& file)
{
    SpngImage image;
    const auto failed = [&image](const char* call, int status) {
        image.error = std::string(call) + ": " + spng_strerror(status);
        return image;
    };
    SpngContext packed = OpenSpng(file);
    spng_ihdr header{};
    if (int status = spng_get_ihdr(packed.get(), &header))
        return failed("spng_get_ihdr", status);
    image.width = header.width;
    image.height = header.height;
    image.bitDepth = header.bit_depth;
    image.colourType = header.color_type;

    if (header.color_type == SPNG_COLOR_TYPE_INDEXED)
    {
        spng_plte palette{};
        if (int status = spng_get_plte(packed.get(), &palette))
            return failed("spng_get_plte", status);
        for (uint32_t i = 0; i < palette.n_entries; ++i)
            image.palette.push_back({palette.entries[i].red, palette.entries[i].green, palette.entries[i].blue});
        spng_trns transparency{};
        if (spng_get_trns(packed.get(), &transparency) == 0)
            image.alphas.assign(transparency.type3_alpha, transparency.type3_alpha + transparency.n_type3_entries);

        // The PNG's own packing, deinterlaced: whole bytes a row, high bits first.
        size_t size = 0;
        if (int status = spng_decoded_image_size(packed.get(), SPNG_FMT_PNG, &size))
            return failed("spng_decoded_image_size", status);
        std::vector<uint8_t> rows(size);
        if (int status = spng_decode_image(packed.get(), rows.data(), rows.size(), SPNG_FMT_PNG, 0))
            return failed("spng_decode_image", status);
        const size_t stride = size / header.height;
        for (uint32_t y = 0; y < header.height; ++y)
        {
            for (uint32_t x = 0; x < header.width; ++x)
            {
                const uint32_t bit = x * header.bit_depth;
                const uint8_t byte = rows[y * stride + bit / 8];
                image.indices.push_back(
                    static_cast<uint8_t>(byte >> (8 - header.bit_depth - bit % 8) & ((1 << header.bit_depth) - 1)));
            }
        }
    }

    SpngContext converted = OpenSpng(file);
    size_t size = 0;
    if (int status = spng_decoded_image_size(converted.get(), SPNG_FMT_RGBA8, &size))
        return failed("spng_decoded_image_size", status);
    image.rgba.resize(size);
    if (int status = spng_decode_image(converted.get(), image.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        return failed("spng_decode_image", status);
    return image;
}

// Every pixel's index as `expected`, every pixel's colour its palette entry's,
// with colour 0 transparent when `colour0Transparent` and every other opaque.
void ExpectDecodedPicture(const SpngImage& image, const std::function<unsigned(int, int)>& expected,
                          bool colour0Transparent)
{
    ASSERT_EQ(image.error, "");
    int wrong = 0;
    for (uint32_t y = 0; y < image.height; ++y)
    {
        for (uint32_t x = 0; x < image.width; ++x)
        {
            const size_t at = y * image.width + x;
            const unsigned index = expected(static_cast<int>(x), static_cast<int>(y));
            const uint8_t alpha = index == 0 && colour0Transparent ? 0 : 255;
            const Rgb8 colour = index < image.palette.size() ? image.palette[index] : Rgb8{};
            const uint8_t* rgba = &image.rgba[4 * at];
            if ((image.indices[at] != index || Rgb8{rgba[0], rgba[1], rgba[2]} != colour || rgba[3] != alpha) &&
                wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": index " << int{image.indices[at]} << " alpha "
                              << int{rgba[3]} << ", expected index " << index;
        }
    }
}

// Sixteen colours, no two alike and none grey.
ColourTable DistinctColours()
{
    ColourTable colours;
    for (int i = 0; i < kColourTableSize; ++i)
        colours[static_cast<size_t>(i)] = {static_cast<uint8_t>(17 * i), static_cast<uint8_t>(255 - 13 * i),
                                           static_cast<uint8_t>(i * 40 % 256)};
    return colours;
}

TEST(PngInteropTest, LibspngDecodesTheWritersFiles)
{
    struct Size
    {
        int32_t width;
        int32_t height;
    };
    const auto canvas = MixedCanvas();
    const ColourTable colours = DistinctColours();
    for (const Size& size : {Size{32, 32}, Size{64, 32}, Size{32, 64}, Size{64, 64}, Size{128, 64}, Size{128, 128},
                             Size{1, 1}, Size{7, 3}, Size{255, 1}, Size{33, 17}, Size{256, 256}})
    {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        const SpngImage image = DecodeWithSpng(EncodePng4bpp(*canvas, size.width, size.height, colours));
        ASSERT_EQ(image.error, "");
        EXPECT_EQ(image.width, static_cast<uint32_t>(size.width));
        EXPECT_EQ(image.height, static_cast<uint32_t>(size.height));
        EXPECT_EQ(image.bitDepth, 4);
        EXPECT_EQ(image.colourType, SPNG_COLOR_TYPE_INDEXED);
        EXPECT_EQ(image.palette, std::vector<Rgb8>(colours.begin(), colours.end()));
        EXPECT_EQ(image.alphas, std::vector<uint8_t>{0});
        ExpectDecodedPicture(
            image, [](int x, int y) { return unsigned{MixedColour(x, y)}; }, true);
    }
}

// Every picture of the game-like ROM exported as a PNG: its indices the
// game's, its palette the one shown, colour 0 transparent.
TEST(PngInteropTest, LibspngDecodesEveryExportedPicture)
{
    ScratchFile rom(".smc", GameRomImage());
    FILE* stream = fopen(rom.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    ScratchFile png(".png");
    int exported = 0;
    for (int entry = 0; entry < kSpriteEntryCount; ++entry)
    {
        const PictureExport result = ExportPicture(stream, RomMap(kCopierHeaderSize), entry, png.c_str());
        if (result.picture.problem != PictureProblem::None)
            continue;
        SCOPED_TRACE("entry " + std::to_string(entry));
        ASSERT_EQ(result.outcome, ExportOutcome::Done);
        const SpngImage image = DecodeWithSpng(png.Read());
        ASSERT_EQ(image.error, "");
        EXPECT_EQ(image.width, static_cast<uint32_t>(result.picture.width));
        EXPECT_EQ(image.height, static_cast<uint32_t>(result.picture.height));
        EXPECT_EQ(image.colourType, SPNG_COLOR_TYPE_INDEXED);
        std::vector<Rgb8> palette;
        for (int i = 0; i < kColourTableSize; ++i)
            palette.push_back(ColourFromBgr555(GameRomColour(GameRomPaletteOf(entry), i)));
        EXPECT_EQ(image.palette, palette);
        EXPECT_EQ(image.alphas, std::vector<uint8_t>{0});
        const EntryPicture& picture = result.picture;
        ExpectDecodedPicture(
            image,
            [&picture](int x, int y) { return unsigned{picture.pixels[static_cast<size_t>(y * picture.width + x)]}; },
            true);
        ++exported;
    }
    fclose(stream);
    EXPECT_EQ(exported, 105);
}

// The maker's indexed PNGs as the reader's tests use them, so that what the
// reader is held to is what PNG says.
TEST(PngInteropTest, LibspngDecodesTheTestMakersFiles)
{
    for (uint8_t depth : {1, 2, 4, 8})
    {
        for (uint8_t interlace : {0, 1})
        {
            for (int filters : {0, 1, 2, 3, 4, 5})
            {
                SCOPED_TRACE("depth " + std::to_string(depth) + ", interlace " + std::to_string(interlace) +
                             ", filters " + std::to_string(filters));
                PngDescription d;
                d.width = 37;
                d.height = 21;
                d.bitDepth = depth;
                d.interlace = interlace;
                d.paletteEntries = depth == 8 ? 200 : 1 << depth;
                d.colour = [](int i) { return 0x030507u * static_cast<uint32_t>(i) + 0x100000u; };
                const int colours = d.paletteEntries;
                d.pixel = [colours](int x, int y) { return static_cast<unsigned>((x * 7 + y * 3 + x * y) % colours); };
                // 5: every row its own filter in turn.
                d.filter = [filters](int row) { return static_cast<uint8_t>(filters == 5 ? row % 5 : filters); };
                d.idatChunks = 3;
                d.ancillaryChunks = true;
                const SpngImage image = DecodeWithSpng(MakePng(d));
                ASSERT_EQ(image.error, "");
                EXPECT_EQ(image.width, d.width);
                EXPECT_EQ(image.height, d.height);
                EXPECT_EQ(image.bitDepth, depth);
                ASSERT_EQ(image.palette.size(), static_cast<size_t>(colours));
                for (int i = 0; i < colours; ++i)
                {
                    const uint32_t rgb = d.colour(i);
                    EXPECT_EQ(image.palette[static_cast<size_t>(i)],
                              (Rgb8{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                    static_cast<uint8_t>(rgb)}));
                }
                ExpectDecodedPicture(image, d.pixel, true);
            }
        }
    }
}

TEST(PngInteropTest, LibspngDecodesTheTestMakersOtherColourTypes)
{
    for (uint8_t colourType : {0, 2, 4, 6})
    {
        for (uint8_t depth : {8, 16})
        {
            SCOPED_TRACE("colour type " + std::to_string(colourType) + ", depth " + std::to_string(depth));
            PngDescription d;
            d.width = 9;
            d.height = 5;
            d.colourType = colourType;
            d.bitDepth = depth;
            d.paletteEntries = 0;
            d.interlace = 1;
            d.filter = [](int row) { return static_cast<uint8_t>(row % 5); };
            d.pixel = [](int x, int y) { return static_cast<unsigned>(x * 40 + y * 7); };
            const SpngImage image = DecodeWithSpng(MakePng(d));
            ASSERT_EQ(image.error, "");
            EXPECT_EQ(image.colourType, colourType);
            EXPECT_EQ(image.bitDepth, depth);
            // Every channel of every pixel holds the sample value, 16 bits
            // being cut to their high byte; grey's channels repeat it.
            for (uint32_t y = 0; y < d.height; ++y)
            {
                for (uint32_t x = 0; x < d.width; ++x)
                {
                    const unsigned value = d.pixel(static_cast<int>(x), static_cast<int>(y));
                    const uint8_t sample = static_cast<uint8_t>(depth == 16 ? value >> 8 : value);
                    const uint8_t* rgba = &image.rgba[4 * (y * d.width + x)];
                    const uint8_t alpha = colourType == 4 || colourType == 6 ? sample : 255;
                    ASSERT_EQ((std::vector<uint8_t>(rgba, rgba + 4)),
                              (std::vector<uint8_t>{sample, sample, sample, alpha}))
                        << "pixel " << x << "," << y;
                }
            }
        }
    }
}

// PNGs of every colour type at every depth, interlaced and not, with tRNS
// where the colour type has one, read by the reader and decoded by libspng
// to the same colour and alpha at every pixel.
TEST(PngInteropTest, LibspngReadsEveryColourTypeAsTheReaderDoes)
{
    struct Case
    {
        uint8_t colourType;
        uint8_t bitDepth;
        Bytes transparency;
    };
    // clang-format off
    const Case cases[] = {
        {0, 1, {0, 1}}, {0, 2, {0, 2}}, {0, 4, {0, 9}}, {0, 8, {0, 0x30}}, {0, 16, {0x01, 0x02}},
        {2, 8, {0, 1, 0, 2, 0, 3}}, {2, 16, {0, 1, 0, 2, 0, 3}},
        {3, 1, {0}}, {3, 2, {0, 100}}, {3, 4, {7, 0, 200}}, {3, 8, {1, 2, 3, 4, 5}},
        {4, 8, {}}, {4, 16, {}},
        {6, 8, {}}, {6, 16, {}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        for (uint8_t interlace : {0, 1})
        {
            SCOPED_TRACE("colour type " + std::to_string(c.colourType) + ", depth " + std::to_string(c.bitDepth) +
                         ", interlace " + std::to_string(interlace));
            PngDescription d;
            d.width = 23;
            d.height = 14;
            d.colourType = c.colourType;
            d.bitDepth = c.bitDepth;
            d.interlace = interlace;
            d.filter = [](int row) { return static_cast<uint8_t>(row % 5); };
            d.paletteEntries = c.colourType == 3 ? (c.bitDepth == 8 ? 180 : 1 << c.bitDepth) : 0;
            d.colour = [](int i) { return 0x0A0B0Cu * static_cast<uint32_t>(i) + 0x302010u; };
            d.transparency = c.transparency;
            const unsigned values = c.colourType == 3 ? static_cast<unsigned>(d.paletteEntries) : 1u << c.bitDepth;
            const int channels = c.colourType == 2 ? 3 : c.colourType == 4 ? 2 : c.colourType == 6 ? 4 : 1;
            // Alphas of 16 bits stay out of the ends, where the reader keeps
            // only none and whole for 0 and 255 and libspng cuts to the
            // high byte.
            d.sample = [values, channels, c](int x, int y, int channel) {
                const unsigned value = static_cast<unsigned>(x * 37 + y * 11 + channel * 5 + x * y) % values;
                const bool alpha = channel == channels - 1 && (channels == 2 || channels == 4);
                if (alpha && c.bitDepth == 16)
                    return 0x0100 + value % 0xFE00;
                // Now and then the colour key, so that tRNS's pixels show.
                if (c.transparency.size() >= 2 && (x + y) % 7 == 0 && c.colourType != 3)
                    return unsigned{c.transparency[static_cast<size_t>(2 * channel)]} << 8 |
                           c.transparency[static_cast<size_t>(2 * channel + 1)];
                return value;
            };
            const Bytes file = MakePng(d);
            const SpngImage image = DecodeWithSpng(file);
            ASSERT_EQ(image.error, "");
            Picture picture;
            const PngReadResult result = ReadPngPicture(file.data(), file.size(), picture);
            ASSERT_EQ(result.code, PngReadCode::Ok);
            ASSERT_EQ(picture.pixels.size(), image.rgba.size() / 4);
            int wrong = 0;
            for (size_t i = 0; i < picture.pixels.size(); ++i)
            {
                const uint8_t* rgba = &image.rgba[4 * i];
                if (picture.pixels[i] != Rgba8{rgba[0], rgba[1], rgba[2], rgba[3]} && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << i % d.width << "," << i / d.width << ": libspng's " << int{rgba[0]}
                                  << " " << int{rgba[1]} << " " << int{rgba[2]} << " " << int{rgba[3]};
            }
            if (c.colourType == 3)
            {
                EXPECT_EQ(picture.indices, image.indices);
            }
        }
    }
}

// Debian's ImageMagick, called by its own path: a convert earlier on the
// PATH may be another program. Empty when it is not installed (the test
// command installs it).
std::string ImageMagickConvert()
{
    const std::string convert = "/usr/bin/convert";
    return std::system((convert + " -version >/dev/null 2>&1").c_str()) == 0 ? convert : std::string();
}

// The writer's file as ImageMagick reads it: every pixel in its palette
// colour, colour 0 and only colour 0 transparent.
TEST(PngInteropTest, ImageMagickReadsTheWritersFilesWithColourZeroTransparent)
{
    const std::string convert = ImageMagickConvert();
    if (convert.empty())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    const auto canvas = MixedCanvas();
    const ColourTable colours = DistinctColours();
    ScratchFile png(".png");
    ScratchFile rgba(".rgba");
    ASSERT_FALSE(WritePng4bpp(png.c_str(), *canvas, 64, 32, colours).Failed());
    const std::string command = convert + " '" + png.path() + "' -depth 8 'rgba:" + rgba.path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Bytes pixels = rgba.Read();
    ASSERT_EQ(pixels.size(), 64u * 32u * 4u);
    for (int y = 0; y < 32; ++y)
    {
        for (int x = 0; x < 64; ++x)
        {
            const int index = MixedColour(x, y);
            const Rgb8& colour = colours[static_cast<size_t>(index)];
            const uint8_t* read = &pixels[static_cast<size_t>(4 * (y * 64 + x))];
            const Bytes expected = {colour.red, colour.green, colour.blue, static_cast<uint8_t>(index == 0 ? 0 : 255)};
            ASSERT_EQ(Bytes(read, read + 4), expected) << "pixel " << x << "," << y << " of colour " << index;
        }
    }
}

// ImageMagick's png8: of a 16-colour bitmap, read by the PNG reader: each
// pixel's colour is the bitmap's, whatever order the palette came in.
TEST(PngInteropTest, ReadsImageMagicksPng8)
{
    const std::string convert = ImageMagickConvert();
    if (convert.empty())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    const auto canvas = MixedCanvas();
    const ColourTable colours = DistinctColours();
    ScratchFile bmp(".bmp");
    ScratchFile png(".png");
    ASSERT_FALSE(WriteBitmap4bpp(bmp.c_str(), *canvas, 64, 32, colours).Failed());
    const std::string command = convert + " '" + bmp.path() + "' 'png8:" + png.path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const Bytes file = png.Read();
    Picture loaded;
    const PngReadResult result = ReadPngPicture(file.data(), file.size(), loaded);
    ASSERT_EQ(result.code, PngReadCode::Ok) << static_cast<int>(result.code);
    ASSERT_EQ(loaded.width, 64);
    ASSERT_EQ(loaded.height, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(loaded.PixelAt(x, y).Colour(), colours[MixedColour(x, y)]) << "pixel " << x << "," << y;

    // Imported with its palette, the entry shows each pixel in the bitmap's
    // colour as the game shows it, whatever indices ImageMagick gave them.
    Bytes image = GameRomImage();
    image.resize(0x400200, 0);
    ScratchFile rom(".smc", image);
    FILE* stream = fopen(rom.c_str(), "rb+");
    ASSERT_NE(stream, nullptr);
    const ImportPlan plan =
        ImportPicture(stream, RomMap(kCopierHeaderSize), Request(44, png.path(), Placement::FreeSpace, 0, 12), nullptr);
    ASSERT_EQ(plan.outcome, ImportOutcome::Done);
    const EntryPicture shown = ReadEntryPicture(stream, RomMap(kCopierHeaderSize), 44);
    fclose(stream);
    ASSERT_EQ(shown.problem, PictureProblem::None);
    Palette written{};
    ASSERT_TRUE(PaletteColoursIn(rom.Read(), RomMap(kCopierHeaderSize), 12, written));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(written[shown.pixels[static_cast<size_t>(y * 64 + x)]], AsShown(colours[MixedColour(x, y)]))
                << "pixel " << x << "," << y;
}

} // namespace
