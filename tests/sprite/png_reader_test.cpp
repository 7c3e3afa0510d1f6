// The PNG reader over PNGs the tests make: every colour type at every bit
// depth, interlaced or not, every filter, several IDATs, short palettes,
// tRNS and extra chunks read to their exact indices, colours and alphas;
// every refusal with its code, the details it names and the text the user
// reads.
#include "sprite/png_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/png_file.h"
#include "texts/picture_file_texts.h"

namespace {

// The file in a buffer of its exact size, so that the sanitizer sees any
// access outside it.
struct ReadPng
{
    Picture picture;
    PngReadResult result;
};

ReadPng Read(const Bytes& file)
{
    ReadPng read;
    // Left from another picture, so that a reader keeping any of it shows.
    read.picture.source = "a.png";
    read.picture.pixels.assign(300, Rgba8{1, 2, 3, 4});
    read.picture.indices.assign(300, 0xAB);
    read.picture.colourTable.assign(300, Rgb8{5, 6, 7});
    const std::unique_ptr<uint8_t[]> exact(new uint8_t[file.size()]);
    std::copy(file.begin(), file.end(), exact.get());
    read.result = ReadPngPicture(exact.get(), file.size(), read.picture);
    return read;
}

// Indices in which neighbouring pixels, rows and the pixels of each Adam7
// pass differ, below `colours` and within `bitDepth` bits.
std::function<unsigned(int, int)> Pattern(int colours)
{
    // The x * y / 3 term (whole division) keeps rows from being mere shifts of one another. With
    // 16 colours, pixel 3, 2 gives 15 + 6 + 2 = 23, and 23 % 16 = 7. `colours` is captured by
    // value and must not be 0. A later change of a description's paletteEntries does not reach a
    // pattern already made.
    return [colours](int x, int y) { return static_cast<unsigned>((x * 5 + y * 3 + x * y / 3) % colours); };
}

// Filter types 0 to 4 in turn, from row to row.
uint8_t EveryFilter(int row)
{
    // Row 0 has type 0, row 4 type 4 and row 5 type 0 again. The row number runs on through the
    // passes of an interlaced picture, so it is not the y of a pixel there.
    return static_cast<uint8_t>(row % 5);
}

// Gives a picture the reader should accept, which the cases then alter. `bitDepth` has to be 1, 2,
// 4 or 8, since it sets the palette's size and through it the pattern. Callers wanting an invalid
// depth change the field or the header byte afterwards.
PngDescription Indexed(uint32_t width, uint32_t height, uint8_t bitDepth)
{
    PngDescription d;
    d.width = width;
    d.height = height;
    d.bitDepth = bitDepth;
    // Depths 1, 2 and 4 get all the colours their bits can name: 2, 4 and 16. Depth 8 could name
    // 256, but the reader refuses an index over 15, so its pattern has to stay within 16 colours
    // as well.
    d.paletteEntries = bitDepth == 8 ? 16 : 1 << bitDepth;
    d.pixel = Pattern(d.paletteEntries);
    d.filter = EveryFilter;
    return d;
}

// Works on its own copy, so it can wrap a call of Indexed directly. Only the flag changes: pixels
// are still given by their place in the picture, and CountWrongPixels compares an interlaced
// picture just as it does a plain one.
PngDescription Interlaced(PngDescription d)
{
    d.interlace = 1;
    return d;
}

Rgb8 RgbOf(uint32_t rgb)
{
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

// An indexed picture as `d` made it: its size and kind, each pixel's index,
// the whole palette with tRNS's alphas (colour 0 transparent unless said
// otherwise), and each pixel's colour its entry's.
void ExpectIndexedPicture(const ReadPng& read, const PngDescription& d)
{
    const Picture& picture = read.picture;
    ASSERT_EQ(read.result.code, PngReadCode::Ok) << PngRefusalText(read.result);
    EXPECT_EQ(PngRefusalText(read.result), "");
    EXPECT_EQ(read.result.paletteEntries, d.paletteEntries);
    EXPECT_EQ(picture.source, "a.png") << "the reader sets every field but the source";
    EXPECT_EQ(picture.format, PictureFormat::Png);
    EXPECT_EQ(picture.pngColourType, 3);
    EXPECT_EQ(picture.bitDepth, d.bitDepth);
    ASSERT_EQ(picture.width, static_cast<int32_t>(d.width));
    ASSERT_EQ(picture.height, static_cast<int32_t>(d.height));
    ASSERT_EQ(picture.pixels.size(), d.width * d.height);
    ASSERT_EQ(picture.indices.size(), d.width * d.height);
    std::vector<Rgb8> table;
    std::vector<uint8_t> alphas;
    for (int i = 0; i < d.paletteEntries; ++i)
    {
        table.push_back(RgbOf(d.colour(i)));
        alphas.push_back(i == 0 && d.transparentColour0 ? 0 : 255);
    }
    EXPECT_EQ(picture.colourTable, table);
    EXPECT_EQ(picture.tableAlphas, alphas);
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            const unsigned index = d.pixel(x, y);
            const Rgba8 colour = {table[index].red, table[index].green, table[index].blue, alphas[index]};
            if ((picture.IndexAt(x, y) != index || picture.PixelAt(x, y) != colour) && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << int{picture.IndexAt(x, y)} << " instead of "
                              << index;
        }
    }
}

// The description is a function, so it is built when its test runs, not when the table is. `name`
// becomes part of the test's name, for which GoogleTest takes only letters, digits and
// underscores, without duplicates.
struct PictureCase
{
    const char* name;
    std::function<PngDescription()> description;
};

const PictureCase kPictureCases[] = {
    {"OneBit", [] { return Indexed(37, 11, 1); }},
    {"TwoBits", [] { return Indexed(29, 13, 2); }},
    {"FourBits", [] { return Indexed(64, 64, 4); }},
    {"EightBits", [] { return Indexed(33, 17, 8); }},
    {"OneBitInterlaced", [] { return Interlaced(Indexed(37, 11, 1)); }},
    {"TwoBitsInterlaced", [] { return Interlaced(Indexed(29, 13, 2)); }},
    {"FourBitsInterlaced", [] { return Interlaced(Indexed(64, 64, 4)); }},
    {"EightBitsInterlaced", [] { return Interlaced(Indexed(33, 17, 8)); }},
    // Passes 2, 4 and 6 have no pixels in a picture this narrow: they have no
    // rows, not even filter bytes.
    {"InterlacedOnePixel", [] { return Interlaced(Indexed(1, 1, 4)); }},
    {"InterlacedThreeByTwo", [] { return Interlaced(Indexed(3, 2, 2)); }},
    {"Largest", [] { return Indexed(256, 256, 4); }},
    {"LargestEightBitsInterlaced", [] { return Interlaced(Indexed(256, 256, 8)); }},
    {"OneRowOfTheMostPixels", [] { return Indexed(256, 1, 8); }},
    {"OddWidthLeavesTheLastLowBitsUnused", [] { return Indexed(7, 3, 4); }},
    {"SeveralIdats",
     [] {
         PngDescription d = Indexed(64, 32, 4);
         d.idatChunks = 7;
         return d;
     }},
    {"MoreIdatsThanStreamBytesSomeEmpty",
     [] {
         PngDescription d = Indexed(2, 2, 4);
         d.idatChunks = 40;
         return d;
     }},
    {"ShortPaletteKeptAsItIs",
     [] {
         PngDescription d = Indexed(16, 16, 4);
         d.paletteEntries = 5;
         d.pixel = Pattern(5);
         return d;
     }},
    {"PaletteOfOneColour",
     [] {
         PngDescription d = Indexed(8, 8, 1);
         d.paletteEntries = 1;
         d.pixel = [](int, int) { return 0u; };
         return d;
     }},
    {"PaletteOf256EveryIndexUsed",
     [] {
         PngDescription d = Indexed(40, 20, 8);
         d.paletteEntries = 256;
         d.colour = [](int i) { return 0x010203u * static_cast<uint32_t>(i); };
         d.pixel = [](int x, int y) { return static_cast<unsigned>((x * 7 + y * 40) % 256); };
         return d;
     }},
    {"DuplicateColoursKeepTheirIndices",
     [] {
         PngDescription d = Indexed(24, 8, 4);
         d.colour = [](int i) { return i % 3 == 0 ? 0x123456u : 0x654321u; };
         return d;
     }},
    {"AncillaryChunksSkipped",
     [] {
         PngDescription d = Indexed(32, 32, 4);
         d.ancillaryChunks = true;
         return d;
     }},
    {"NoTrns",
     [] {
         PngDescription d = Indexed(32, 32, 4);
         d.transparentColour0 = false;
         return d;
     }},
};

class PngPictureTest : public testing::TestWithParam<PictureCase>
{
};

TEST_P(PngPictureTest, ReadsEveryIndexAndColour)
{
    const PngDescription d = GetParam().description();
    ExpectIndexedPicture(Read(MakePng(d)), d);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PngPictureTest, testing::ValuesIn(kPictureCases),
                         [](const testing::TestParamInfo<PictureCase>& param) { return param.param.name; });

TEST(PngReaderTest, EveryFilterOnEveryRowOfEveryDepthAndInterlace)
{
    for (uint8_t depth : {1, 2, 4, 8})
    {
        for (uint8_t interlace : {0, 1})
        {
            for (int filter = 0; filter <= 4; ++filter)
            {
                SCOPED_TRACE("depth " + std::to_string(depth) + ", interlace " + std::to_string(interlace) +
                             ", filter " + std::to_string(filter));
                PngDescription d = Indexed(19, 21, depth);
                d.interlace = interlace;
                d.filter = [filter](int) { return static_cast<uint8_t>(filter); };
                ExpectIndexedPicture(Read(MakePng(d)), d);
            }
        }
    }
}

// A sample of `bitDepth` bits at 8, as PNG scales it (v x 255 / (2^d - 1)),
// a 16-bit one cut to its high byte.
uint8_t Scaled(unsigned sample, int bitDepth)
{
    return static_cast<uint8_t>(bitDepth == 16 ? sample >> 8 : sample * 255 / ((1u << bitDepth) - 1));
}

struct ColourTypeCase
{
    uint8_t colourType;
    uint8_t bitDepth;
};

// clang-format off
const ColourTypeCase kColourTypes[] = {
    {0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16},
    {2, 8}, {2, 16},
    {4, 8}, {4, 16},
    {6, 8}, {6, 16},
};
// clang-format on

int ChannelsOf(uint8_t colourType)
{
    return colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
}

// Samples that differ from channel to channel, pixel to pixel and pass to
// pass, over the whole range of `bitDepth` bits; alphas of 0, whole and
// between.
std::function<unsigned(int, int, int)> Samples(int bitDepth)
{
    const unsigned most = (1u << bitDepth) - 1;
    return [most](int x, int y, int channel) {
        return static_cast<unsigned>((x * 2654435761u) ^ (y * 40503u) ^ (channel * 0x9E37u)) % (most + 1);
    };
}

// Every colour type at every depth it allows, interlaced or not, with every
// filter: each pixel's colour and alpha as the samples say.
TEST(PngReaderTest, ReadsEveryColourTypeAndDepthToItsExactPixels)
{
    for (const ColourTypeCase& c : kColourTypes)
    {
        for (uint8_t interlace : {0, 1})
        {
            SCOPED_TRACE("colour type " + std::to_string(c.colourType) + ", depth " + std::to_string(c.bitDepth) +
                         ", interlace " + std::to_string(interlace));
            PngDescription d;
            d.width = 37;
            d.height = 19;
            d.colourType = c.colourType;
            d.bitDepth = c.bitDepth;
            d.interlace = interlace;
            d.paletteEntries = 0;
            d.filter = EveryFilter;
            d.sample = Samples(c.bitDepth);
            const ReadPng read = Read(MakePng(d));
            ASSERT_EQ(read.result.code, PngReadCode::Ok) << PngRefusalText(read.result);
            const Picture& picture = read.picture;
            EXPECT_EQ(picture.pngColourType, c.colourType);
            EXPECT_EQ(picture.bitDepth, c.bitDepth);
            EXPECT_FALSE(picture.IsIndexed());
            EXPECT_TRUE(picture.colourTable.empty());
            EXPECT_TRUE(picture.tableAlphas.empty());
            ASSERT_EQ(picture.width, 37);
            ASSERT_EQ(picture.height, 19);
            ASSERT_EQ(picture.pixels.size(), 37u * 19u);
            const int channels = ChannelsOf(c.colourType);
            const bool grey = channels <= 2;
            const bool alpha = channels == 2 || channels == 4;
            int wrong = 0;
            for (int y = 0; y < 19; ++y)
            {
                for (int x = 0; x < 37; ++x)
                {
                    const auto at = [&](int channel) { return Scaled(d.sample(x, y, channel), c.bitDepth); };
                    Rgba8 expected = grey ? Rgba8{at(0), at(0), at(0), 255} : Rgba8{at(0), at(1), at(2), 255};
                    if (alpha)
                    {
                        const unsigned a = d.sample(x, y, channels - 1);
                        const unsigned whole = (1u << c.bitDepth) - 1;
                        expected.alpha = a == 0       ? 0
                                         : a == whole ? 255
                                                      : std::clamp<uint8_t>(Scaled(a, c.bitDepth), 1, 254);
                    }
                    if (picture.PixelAt(x, y) != expected && wrong++ < 5)
                        ADD_FAILURE() << "pixel " << x << "," << y;
                }
            }
        }
    }
}

// The samples of fewer than 8 bits scaled as PNG says, the 16-bit ones cut
// to their high byte (whose top 5 bits are the sample's), and a 16-bit
// alpha 0 or 255 only when it is none or whole.
TEST(PngReaderTest, ScalesEachSampleToEightBits)
{
    struct Case
    {
        uint8_t colourType;
        uint8_t bitDepth;
        unsigned sample;
        Rgba8 pixel;
    };
    // clang-format off
    const Case cases[] = {
        {0, 1, 1, {255, 255, 255, 255}},
        {0, 2, 1, {85, 85, 85, 255}},
        {0, 2, 2, {170, 170, 170, 255}},
        {0, 4, 7, {119, 119, 119, 255}},
        {0, 4, 15, {255, 255, 255, 255}},
        {0, 16, 0x07FF, {0x07, 0x07, 0x07, 255}},
        {0, 16, 0xF800, {0xF8, 0xF8, 0xF8, 255}},
        {2, 16, 0xABCD, {0xAB, 0xAB, 0xAB, 255}},
        {4, 16, 0x00FF, {0, 0, 0, 1}},
        {4, 16, 0xFF00, {0xFF, 0xFF, 0xFF, 254}},
        {4, 16, 0x8000, {0x80, 0x80, 0x80, 0x80}},
        {6, 16, 0xFFFF, {255, 255, 255, 255}},
        {6, 16, 0x0000, {0, 0, 0, 0}},
        {6, 8, 0x7F, {0x7F, 0x7F, 0x7F, 0x7F}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE("colour type " + std::to_string(c.colourType) + ", depth " + std::to_string(c.bitDepth) +
                     ", sample " + std::to_string(c.sample));
        PngDescription d;
        d.width = 3;
        d.height = 2;
        d.colourType = c.colourType;
        d.bitDepth = c.bitDepth;
        d.paletteEntries = 0;
        const unsigned sample = c.sample;
        d.pixel = [sample](int, int) { return sample; };
        const ReadPng read = Read(MakePng(d));
        ASSERT_EQ(read.result.code, PngReadCode::Ok) << PngRefusalText(read.result);
        EXPECT_EQ(read.picture.pixels, std::vector<Rgba8>(6, c.pixel));
    }
}

// A grey or truecolour tRNS is a colour key: the pixels of exactly that
// colour, compared at the file's own bit depth, are transparent. An indexed
// one gives the palette's alphas. One of the wrong length, or for a colour
// type with alpha, is not used.
TEST(PngReaderTest, TakesTrnsAsAColourKeyOrAsThePalettesAlphas)
{
    struct Case
    {
        const char* name;
        uint8_t colourType;
        uint8_t bitDepth;
        Bytes transparency;
        // The samples of pixels 0 to 3 (one value for every channel, but
        // the last pixel's blue one more), and which are transparent.
        unsigned samples[4];
        uint8_t alphas[4];
    };
    // clang-format off
    const Case cases[] = {
        {"grey of 4 bits", 0, 4, {0, 5}, {5, 6, 5, 0}, {0, 255, 0, 255}},
        {"grey of 8 bits", 0, 8, {0, 0x40}, {0x40, 0x41, 0, 0x40}, {0, 255, 255, 0}},
        {"grey of 16 bits, the whole sample compared", 0, 16, {0x12, 0x34}, {0x1234, 0x12FF, 0x1235, 0x1234},
         {0, 255, 255, 0}},
        {"truecolour of 8 bits", 2, 8, {0, 10, 0, 10, 0, 10}, {10, 11, 10, 10}, {0, 255, 0, 255}},
        {"truecolour of 16 bits", 2, 16, {0x01, 0x02, 0x01, 0x02, 0x01, 0x02}, {0x0102, 0x0103, 0x0102, 0x0102},
         {0, 255, 0, 255}},
        {"grey of 8 bits, a key too long", 0, 8, {0, 0x40, 0}, {0x40, 0x41, 0, 0x40}, {255, 255, 255, 255}},
        {"truecolour, a key too short", 2, 8, {0, 10, 0, 10}, {10, 11, 10, 10}, {255, 255, 255, 255}},
        {"truecolour with alpha, tRNS not used", 6, 8, {0, 10, 0, 10, 0, 10, 0, 10}, {10, 10, 10, 10},
         {10, 10, 10, 10}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PngDescription d;
        d.width = 4;
        d.height = 1;
        d.colourType = c.colourType;
        d.bitDepth = c.bitDepth;
        d.paletteEntries = 0;
        d.transparency = c.transparency;
        const Case* from = &c;
        d.sample = [from](int x, int, int channel) { return from->samples[x] + (x == 3 && channel == 2 ? 1 : 0); };
        const ReadPng read = Read(MakePng(d));
        ASSERT_EQ(read.result.code, PngReadCode::Ok) << PngRefusalText(read.result);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(int{read.picture.PixelAt(x, 0).alpha}, int{c.alphas[x]}) << "pixel " << x;
    }

    // An indexed picture's: as many alphas as tRNS has, opaque after them,
    // bytes past the palette's entries not used.
    for (const Bytes& alphas : {Bytes{0, 128}, Bytes{9, 8, 7, 6, 5, 4}})
    {
        PngDescription d = Indexed(8, 2, 2);
        d.transparency = alphas;
        const ReadPng read = Read(MakePng(d));
        ASSERT_EQ(read.result.code, PngReadCode::Ok) << PngRefusalText(read.result);
        std::vector<uint8_t> expected;
        for (size_t i = 0; i < 4; ++i)
            expected.push_back(i < alphas.size() ? alphas[i] : 255);
        EXPECT_EQ(read.picture.tableAlphas, expected);
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(read.picture.PixelAt(x, 1).alpha, expected[read.picture.IndexAt(x, 1)]);
    }
}

// Bytes of a file: the chunks with `edit` applied, then assembled.
Bytes Edited(const PngDescription& d, const std::function<void(std::vector<PngChunk>&)>& edit)
{
    // The edit sees chunks, not bytes, so it can insert, drop or resize them without working out
    // lengths. Lengths and CRCs have to be made after it, in AssemblePng: a CRC of the old data
    // would turn a changed header into BadCrc before the fault meant was reached. A case that
    // wants a bad CRC asks for it with `badCrc`.
    std::vector<PngChunk> chunks = MakePngChunks(d);
    edit(chunks);
    return AssemblePng(chunks);
}

// PLTE is what an indexed picture's colours are; any other colour type's is
// a suggestion the reader does not use nor check (a second one, one of a
// length no palette has), and none is needed.
TEST(PngReaderTest, APaletteOfAPictureOfColoursIsNotRead)
{
    PngDescription d;
    d.width = 5;
    d.height = 5;
    d.colourType = 2;
    d.bitDepth = 8;
    d.paletteEntries = 7;
    d.transparentColour0 = false;
    d.pixel = [](int x, int y) { return static_cast<unsigned>(x * 40 + y); };
    const uint8_t level = static_cast<uint8_t>(4 * 40 + 2);
    const Bytes odd = Edited(d, [](std::vector<PngChunk>& c) {
        c.insert(c.begin() + 2, PngChunk{"PLTE", {1, 2, 3, 4}});
    });
    for (const Bytes& file : {MakePng(d), odd})
    {
        const ReadPng read = Read(file);
        ASSERT_EQ(read.result.code, PngReadCode::Ok) << PngRefusalText(read.result);
        EXPECT_FALSE(read.picture.IsIndexed());
        EXPECT_TRUE(read.picture.colourTable.empty());
        EXPECT_EQ(read.picture.PixelAt(4, 2), (Rgba8{level, level, level, 255}));
    }
}

Bytes EditedHeader(const std::function<void(Bytes& header)>& edit)
{
    // IHDR is the first chunk made, hence chunks[0]. The palette and the stream stay those of an 8
    // x 8 picture of 4 bits, whatever the edited header claims.
    return Edited(Indexed(8, 8, 4), [&](std::vector<PngChunk>& chunks) { edit(chunks[0].data); });
}

// The offset counts within IHDR's 13 bytes of data and must be below 13: width is at 0 to 3,
// height at 4 to 7, then one byte each for bit depth (8), colour type (9), compression (10),
// filter (11) and interlace method (12).
Bytes WithHeaderByte(size_t offset, uint8_t value)
{
    return EditedHeader([=](Bytes& header) { header[offset] = value; });
}

Bytes OfColourType(uint8_t colourType, uint8_t bitDepth)
{
    return EditedHeader([=](Bytes& header) {
        header[8] = bitDepth;
        header[9] = colourType;
    });
}

Bytes OfSize(uint32_t width, uint32_t height)
{
    return EditedHeader([=](Bytes& header) {
        for (int i = 0; i < 4; ++i)
        {
            // PNG stores numbers with the highest byte first. 300 is 0x0000012C: i = 0 and 1 write
            // 0, i = 2 shifts by 8 and writes 1, and i = 3 writes 0x2C. Height goes four bytes
            // further on.
            header[static_cast<size_t>(i)] = static_cast<uint8_t>(width >> (24 - 8 * i));
            header[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(height >> (24 - 8 * i));
        }
    });
}

Bytes CutTo(Bytes file, size_t size)
{
    // Takes the file by value, so the caller's stays whole. `size` should not exceed the file's:
    // resize would then add zeros instead of cutting.
    file.resize(size);
    return file;
}

// Where in `file` the first chunk of `type` ends (after its CRC).
size_t EndOfChunk(const Bytes& file, const std::string& type)
{
    // Starts after the 8 bytes of the signature. A chunk adds 12 bytes to its data: 4 of length, 4
    // of type and 4 of CRC. IHDR with its 13 bytes thus ends at 8 + 12 + 13 = 33, and a palette of
    // 16 colours right after it at 33 + 12 + 48 = 93.
    size_t end = 8;
    for (const PngChunk& chunk : SplitPngChunks(file))
    {
        end += 12 + chunk.data.size();
        if (chunk.type == type)
            return end;
    }
    // Thrown rather than returned as some number, so a case naming a chunk its file lacks fails at
    // once instead of cutting the file at an unintended place.
    throw std::runtime_error("no " + type + " chunk");
}

Bytes WithPixel(uint8_t bitDepth, int paletteEntries, bool interlaced, std::function<unsigned(int, int)> pixel)
{
    PngDescription d = Indexed(20, 10, bitDepth);
    d.interlace = interlaced ? 1 : 0;
    d.paletteEntries = paletteEntries;
    d.pixel = std::move(pixel);
    return MakePng(d);
}

// The stream of an 8 x 8 4-bit picture's rows, spoilt by `edit`.
Bytes WithStream(const std::function<void(Bytes& stream)>& edit)
{
    return Edited(Indexed(8, 8, 4),
                  [&](std::vector<PngChunk>& chunks) { edit(chunks[FindChunk(chunks, "IDAT")].data); });
}

// The details a refusal names, as the test compares them.
std::string Details(const PngReadResult& r)
{
    const std::string chunk = std::string("chunk ") + r.chunk;
    const std::string size = "size " + std::to_string(r.width) + " x " + std::to_string(r.height);
    const std::string format = "colour type " + std::to_string(r.colourType) + ", depth " + std::to_string(r.bitDepth);
    const std::string pixel = "pixel " + std::to_string(r.x) + ", " + std::to_string(r.y) + " index " +
                              std::to_string(r.index) + " of " + std::to_string(r.paletteEntries);
    switch (r.code)
    {
    case PngReadCode::BadCrc:
    case PngReadCode::HeaderNotFirst:
    case PngReadCode::ChunkOutOfOrder:
    case PngReadCode::UnknownCriticalChunk:
        return chunk;
    case PngReadCode::BadHeaderLength:
    case PngReadCode::BadPaletteLength:
        return "length " + std::to_string(r.length);
    case PngReadCode::BadSize:
        return size;
    case PngReadCode::BadColourType:
    case PngReadCode::BadBitDepth:
        return size + ", " + format;
    case PngReadCode::UnknownCompressionMethod:
    case PngReadCode::UnknownFilterMethod:
    case PngReadCode::UnknownInterlaceMethod:
        return "method " + std::to_string(r.method);
    case PngReadCode::BadFilter:
        return "filter " + std::to_string(r.filter);
    case PngReadCode::IndexOutsidePalette:
        return pixel;
    default:
        return "";
    }
}

// `details` and `text` are C strings, but the test compares them with a std::string, so it is
// their contents that count. They end at the first zero byte, and a chunk type holding one could
// not be written here.
struct RefusalCase
{
    const char* name;
    std::function<Bytes()> file;
    PngReadCode code;
    const char* details;
    const char* text;
};

// clang-format off
const RefusalCase kRefusalCases[] = {
    // The signature and the file's extent.
    {"Bitmap", [] { return Bytes{'B', 'M', 0x36, 0x01, 0, 0, 0, 0, 0, 0}; }, PngReadCode::NotPng, "",
     "File is not a PNG file."},
    {"Empty", [] { return Bytes{}; }, PngReadCode::NotPng, "", "File is not a PNG file."},
    {"SignatureCutShort", [] { return CutTo(MakePng(Indexed(8, 8, 4)), 7); }, PngReadCode::NotPng, "",
     "File is not a PNG file."},
    {"SignatureAlone", [] { return CutTo(MakePng(Indexed(8, 8, 4)), 8); }, PngReadCode::Truncated, "",
     "The PNG file is cut short (it ends inside a chunk)."},
    {"CutInsideTheHeader", [] { return CutTo(MakePng(Indexed(8, 8, 4)), 20); }, PngReadCode::Truncated, "",
     "The PNG file is cut short (it ends inside a chunk)."},
    {"CutInsideTheIdat",
     [] {
         const Bytes file = MakePng(Indexed(64, 64, 4));
         // The last 4 of the 20 bytes are the CRC, so the cut falls 16 bytes before the end of the
         // data. The chunk's length then reaches past the file, and Truncated has to come before
         // any look at the stream.
         return CutTo(file, EndOfChunk(file, "IDAT") - 20);
     },
     PngReadCode::Truncated, "", "The PNG file is cut short (it ends inside a chunk)."},
    {"CutInsideTheEndsCrc", [] { const Bytes file = MakePng(Indexed(8, 8, 4)); return CutTo(file, file.size() - 1); },
     PngReadCode::Truncated, "", "The PNG file is cut short (it ends inside a chunk)."},
    {"LengthPastTheEnd",
     [] {
         Bytes file = MakePng(Indexed(8, 8, 4));
         // Byte 8 is the highest of the four length bytes, so the length 13 becomes 0x7F00000D,
         // about two thousand million. The reader must compare it with the bytes left before it
         // goes to the data or the CRC.
         file[8] = 0x7F; // IHDR's length
         return file;
     },
     PngReadCode::Truncated, "", "The PNG file is cut short (it ends inside a chunk)."},
    {"EndsAfterTheIdat",
     [] {
         const Bytes file = MakePng(Indexed(8, 8, 4));
         // Cuts exactly between two chunks. No chunk is left incomplete, so the refusal is NoEnd
         // and not Truncated, though the picture itself is all there.
         return CutTo(file, EndOfChunk(file, "IDAT"));
     },
     PngReadCode::NoEnd, "", "The PNG file is cut short (it has no IEND chunk)."},

    // CRCs, also of the chunks skipped.
    {"IdatCrc",
     [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c[FindChunk(c, "IDAT")].badCrc = true; }); },
     PngReadCode::BadCrc, "chunk IDAT", "The PNG's IDAT chunk is damaged (its CRC does not match)."},
    {"HeaderCrc", [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c[0].badCrc = true; }); },
     PngReadCode::BadCrc, "chunk IHDR", "The PNG's IHDR chunk is damaged (its CRC does not match)."},
    {"SkippedChunksCrc",
     [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c[FindChunk(c, "tRNS")].badCrc = true; }); },
     PngReadCode::BadCrc, "chunk tRNS", "The PNG's tRNS chunk is damaged (its CRC does not match)."},
    {"EndsCrc",
     [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c.back().badCrc = true; }); },
     PngReadCode::BadCrc, "chunk IEND", "The PNG's IEND chunk is damaged (its CRC does not match)."},

    // IHDR.
    {"PaletteFirst",
     [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { std::swap(c[0], c[1]); }); },
     PngReadCode::HeaderNotFirst, "chunk PLTE", "The PNG file is damaged: its first chunk is PLTE, not IHDR."},
    {"HeaderOf12Bytes", [] { return EditedHeader([](Bytes& h) { h.pop_back(); }); }, PngReadCode::BadHeaderLength,
     "length 12", "The PNG file is damaged: its IHDR chunk is 12 bytes long, not 13."},
    {"HeaderOf14Bytes", [] { return EditedHeader([](Bytes& h) { h.push_back(0); }); }, PngReadCode::BadHeaderLength,
     "length 14", "The PNG file is damaged: its IHDR chunk is 14 bytes long, not 13."},
    {"Width300", [] { return OfSize(300, 64); }, PngReadCode::BadSize, "size 300 x 64",
     "The PNG is 300 x 64 pixels: the most is 256 x 256."},
    {"Height257", [] { return OfSize(64, 257); }, PngReadCode::BadSize, "size 64 x 257",
     "The PNG is 64 x 257 pixels: the most is 256 x 256."},
    {"LargestWidthOfAll", [] { return OfSize(0xFFFFFFFF, 1); }, PngReadCode::BadSize, "size 4294967295 x 1",
     "The PNG is 4294967295 x 1 pixels: the most is 256 x 256."},
    {"ZeroWidth", [] { return OfSize(0, 8); }, PngReadCode::BadSize, "size 0 x 8",
     "The PNG is 0 x 8 pixels: it holds no picture."},
    {"ZeroHeight", [] { return OfSize(8, 0); }, PngReadCode::BadSize, "size 8 x 0",
     "The PNG is 8 x 0 pixels: it holds no picture."},
    // Refused before anything is inflated: the stream is never looked at.
    {"TooLargeBeforeTheStream",
     [] {
         PngDescription d = Indexed(300, 300, 4);
         return Edited(d, [](std::vector<PngChunk>& c) { c[FindChunk(c, "IDAT")].data = {0xDE, 0xAD}; });
     },
     PngReadCode::BadSize, "size 300 x 300", "The PNG is 300 x 300 pixels: the most is 256 x 256."},
    {"TooLargeBeforeTruecolour",
     [] {
         PngDescription d = Indexed(1000, 8, 8);
         d.colourType = 6;
         return MakePng(d);
     },
     PngReadCode::BadSize, "size 1000 x 8", "The PNG is 1000 x 8 pixels: the most is 256 x 256."},
    {"Grey3Bits", [] { return OfColourType(0, 3); }, PngReadCode::BadBitDepth, "size 8 x 8, colour type 0, depth 3",
     "The PNG is a grey picture of 3 bits a pixel, which PNG does not allow: save it as an indexed PNG of 16 colours "
     "or fewer."},
    {"Truecolour4Bits", [] { return OfColourType(2, 4); }, PngReadCode::BadBitDepth,
     "size 8 x 8, colour type 2, depth 4",
     "The PNG is a truecolour picture of 4 bits a channel, which PNG does not allow: save it as an indexed PNG of 16 "
     "colours or fewer."},
    {"GreyWithAlpha2Bits", [] { return OfColourType(4, 2); }, PngReadCode::BadBitDepth,
     "size 8 x 8, colour type 4, depth 2",
     "The PNG is a grey picture with alpha of 2 bits a channel, which PNG does not allow: save it as an indexed PNG "
     "of 16 colours or fewer."},
    {"GreyWithAlpha1Bit", [] { return OfColourType(4, 1); }, PngReadCode::BadBitDepth,
     "size 8 x 8, colour type 4, depth 1",
     "The PNG is a grey picture with alpha of 1 bit a channel, which PNG does not allow: save it as an indexed PNG "
     "of 16 colours or fewer."},
    {"TruecolourWithAlpha32Bits", [] { return OfColourType(6, 32); }, PngReadCode::BadBitDepth,
     "size 8 x 8, colour type 6, depth 32",
     "The PNG is a truecolour picture with alpha of 32 bits a channel, which PNG does not allow: save it as an "
     "indexed PNG of 16 colours or fewer."},
    {"ColourType5", [] { return WithHeaderByte(9, 5); }, PngReadCode::BadColourType, "size 8 x 8, colour type 5, depth 4",
     "The PNG has colour type 5, which PNG does not define: save it as an indexed PNG of 16 colours or fewer."},
    {"ColourType1", [] { return WithHeaderByte(9, 1); }, PngReadCode::BadColourType, "size 8 x 8, colour type 1, depth 4",
     "The PNG has colour type 1, which PNG does not define: save it as an indexed PNG of 16 colours or fewer."},
    {"Indexed16Bits", [] { return WithHeaderByte(8, 16); }, PngReadCode::BadBitDepth,
     "size 8 x 8, colour type 3, depth 16",
     "The PNG is an indexed picture of 16 bits a pixel, which PNG does not allow: save it as an indexed PNG of 16 "
     "colours or fewer."},
    {"Indexed3Bits", [] { return WithHeaderByte(8, 3); }, PngReadCode::BadBitDepth, "size 8 x 8, colour type 3, depth 3",
     "The PNG is an indexed picture of 3 bits a pixel, which PNG does not allow: save it as an indexed PNG of 16 "
     "colours or fewer."},
    {"Indexed0Bits", [] { return WithHeaderByte(8, 0); }, PngReadCode::BadBitDepth, "size 8 x 8, colour type 3, depth 0",
     "The PNG is an indexed picture of 0 bits a pixel, which PNG does not allow: save it as an indexed PNG of 16 "
     "colours or fewer."},
    {"CompressionMethod1", [] { return WithHeaderByte(10, 1); }, PngReadCode::UnknownCompressionMethod, "method 1",
     "The PNG uses compression method 1, which this program does not know: save it as an indexed PNG of 16 "
     "colours or fewer."},
    {"FilterMethod64", [] { return WithHeaderByte(11, 64); }, PngReadCode::UnknownFilterMethod, "method 64",
     "The PNG uses filter method 64, which this program does not know: save it as an indexed PNG of 16 colours or "
     "fewer."},
    {"InterlaceMethod2", [] { return WithHeaderByte(12, 2); }, PngReadCode::UnknownInterlaceMethod, "method 2",
     "The PNG uses interlace method 2, which this program does not know: save it as an indexed PNG of 16 colours "
     "or fewer."},

    // The chunks' order, PLTE, and chunks that cannot be skipped.
    {"SecondHeader",
     [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c.insert(c.begin() + 1, c[0]); }); },
     PngReadCode::ChunkOutOfOrder, "chunk IHDR", "The PNG file is damaged: it has a second IHDR chunk."},
    {"SecondPalette",
     [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c.insert(c.begin() + 2, c[1]); }); },
     PngReadCode::ChunkOutOfOrder, "chunk PLTE", "The PNG file is damaged: it has a second PLTE chunk."},
    {"IdatsApart",
     [] {
         PngDescription d = Indexed(32, 32, 4);
         d.idatChunks = 3;
         return Edited(d, [](std::vector<PngChunk>& c) {
             // Goes in right after the first IDAT. The tEXt chunk may be skipped by itself, so the
             // refusal names the IDAT that follows it and not the tEXt.
             c.insert(c.begin() + static_cast<std::ptrdiff_t>(FindChunk(c, "IDAT") + 1), PngChunk{"tEXt", {'a', 0, 'b'}});
         });
     },
     PngReadCode::ChunkOutOfOrder, "chunk IDAT", "The PNG file is damaged: its IDAT chunks are not all together."},
    {"NoPalette",
     [] {
         PngDescription d = Indexed(8, 8, 4);
         d.paletteEntries = 0;
         return MakePng(d);
     },
     PngReadCode::NoPalette, "",
     "The PNG has no palette (PLTE chunk) before its picture: save it as an indexed PNG of 16 colours or fewer."},
    {"PaletteAfterTheIdat",
     [] {
         return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) {
             // Copied before the erase, which moves the later chunks down over c[1]. The last
             // chunk is IEND, so c.end() - 1 puts the palette after the IDAT, and the refusal is
             // the same as for no palette at all.
             const PngChunk palette = c[1];
             c.erase(c.begin() + 1);
             c.insert(c.end() - 1, palette);
         });
     },
     PngReadCode::NoPalette, "",
     "The PNG has no palette (PLTE chunk) before its picture: save it as an indexed PNG of 16 colours or fewer."},
    {"NoPaletteNorIdat",
     [] {
         PngDescription d = Indexed(8, 8, 4);
         d.paletteEntries = 0;
         // With both chunks gone the palette is the one reported. The NoIdat case below keeps the
         // palette, and only then is the answer NoImageData.
         return Edited(d, [](std::vector<PngChunk>& c) { c.erase(c.begin() + static_cast<std::ptrdiff_t>(FindChunk(c, "IDAT"))); });
     },
     PngReadCode::NoPalette, "",
     "The PNG has no palette (PLTE chunk) before its picture: save it as an indexed PNG of 16 colours or fewer."},
    {"PaletteOf20Bytes",
     [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c[1].data.resize(20); }); },
     PngReadCode::BadPaletteLength, "length 20",
     "The PNG's palette (PLTE chunk) is 20 bytes long: a palette has 1 to 256 colours of 3 bytes each."},
    {"EmptyPalette", [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c[1].data.clear(); }); },
     PngReadCode::BadPaletteLength, "length 0",
     "The PNG's palette (PLTE chunk) is 0 bytes long: a palette has 1 to 256 colours of 3 bytes each."},
    {"PaletteOf257Colours",
     [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c[1].data.resize(3 * 257); }); },
     PngReadCode::BadPaletteLength, "length 771",
     "The PNG's palette (PLTE chunk) is 771 bytes long: a palette has 1 to 256 colours of 3 bytes each."},
    {"UnknownCriticalChunk",
     [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c.insert(c.begin() + 1, PngChunk{"CgBI", {0, 0, 0, 0}}); }); },
     PngReadCode::UnknownCriticalChunk, "chunk CgBI",
     "The PNG has a chunk this program does not know and cannot skip (CgBI): save it as an indexed PNG of 16 "
     "colours or fewer."},
    {"UnknownCriticalChunkAfterTheIdat",
     [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c.insert(c.end() - 1, PngChunk{"ZZZZ", {}}); }); },
     PngReadCode::UnknownCriticalChunk, "chunk ZZZZ",
     "The PNG has a chunk this program does not know and cannot skip (ZZZZ): save it as an indexed PNG of 16 "
     "colours or fewer."},
    {"ChunkTypeNotLetters",
     [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c.insert(c.begin() + 1, PngChunk{std::string("\x01" "a\xFF" "b", 4), {}}); }); },
     PngReadCode::UnknownCriticalChunk, "chunk \x01" "a\xFF" "b",
     "The PNG has a chunk this program does not know and cannot skip (?a?b): save it as an indexed PNG of 16 "
     "colours or fewer."},
    {"NoIdat",
     [] { return Edited(Indexed(8, 8, 4), [](std::vector<PngChunk>& c) { c.erase(c.begin() + static_cast<std::ptrdiff_t>(FindChunk(c, "IDAT"))); }); },
     PngReadCode::NoImageData, "", "The PNG holds no picture (it has no IDAT chunk)."},

    // The zlib stream.
    {"StreamNotZlib", [] { return WithStream([](Bytes& s) { s = {0x12, 0x34, 0x56, 0x78}; }); },
     PngReadCode::BrokenStream, "", "The PNG's picture data is damaged (its zlib stream is broken)."},
    {"StreamWithPresetDictionary", [] { return WithStream([](Bytes& s) { s[1] = 0xBB; }); }, // FDICT, check bits right
     PngReadCode::BrokenStream, "", "The PNG's picture data is damaged (its zlib stream is broken)."},
    {"StreamsCheckValueWrong", [] { return WithStream([](Bytes& s) { s.back() ^= 1; }); }, PngReadCode::BrokenStream,
     "", "The PNG's picture data is damaged (its zlib stream is broken)."},
    {"StreamsCheckValueMissing", [] { return WithStream([](Bytes& s) { s.resize(s.size() - 4); }); },
     PngReadCode::BrokenStream, "", "The PNG's picture data is damaged (its zlib stream is broken)."},
    {"LastIdatMissing",
     [] {
         PngDescription d = Indexed(64, 64, 4);
         d.idatChunks = 3;
         // The last chunk is IEND, so c.end() - 2 is the third IDAT. What remains stops before the
         // end of the zlib stream, which is BrokenStream; StreamTooShort is for a stream that ends
         // properly but holds too few bytes.
         return Edited(d, [](std::vector<PngChunk>& c) { c.erase(c.end() - 2); });
     },
     PngReadCode::BrokenStream, "", "The PNG's picture data is damaged (its zlib stream is broken)."},
    {"StreamOneByteShort",
     [] {
         PngDescription d = Indexed(16, 16, 4);
         // The rows take 16 x (1 + 8) = 144 bytes, and the stream holds 143 of them. It is a
         // complete zlib stream otherwise, so only counting the inflated bytes finds the fault.
         // The case with one byte more, 145, tests the other side of the same limit.
         d.extraRowBytes = -1;
         return MakePng(d);
     },
     PngReadCode::StreamTooShort, "", "The PNG's picture data is damaged (it ends before the picture's last row)."},
    {"InterlacedStreamShortOfTheLastPass",
     [] {
         PngDescription d = Interlaced(Indexed(16, 16, 4));
         d.extraRowBytes = -9; // pass 7's last row: a filter byte and 8 bytes
         return MakePng(d);
     },
     PngReadCode::StreamTooShort, "", "The PNG's picture data is damaged (it ends before the picture's last row)."},
    {"StreamOneByteLong",
     [] {
         PngDescription d = Indexed(16, 16, 4);
         d.extraRowBytes = 1;
         return MakePng(d);
     },
     PngReadCode::StreamTooLong, "", "The PNG's picture data is damaged (it goes on past the picture's last row)."},
    // A stream of a megabyte of zeros in a file of a kilobyte: inflating stops
    // one byte past the picture's rows.
    {"StreamOfAMegabyte",
     [] {
         PngDescription d = Indexed(1, 1, 1);
         // A 1 x 1 picture of 1 bit needs 2 bytes: a filter byte and a byte of pixels. Its one
         // pixel has index 0, which a palette of one colour allows, so the stream's length is the
         // only fault.
         d.paletteEntries = 1;
         d.extraRowBytes = 1 << 20;
         return MakePng(d);
     },
     PngReadCode::StreamTooLong, "", "The PNG's picture data is damaged (it goes on past the picture's last row)."},
    {"FilterType5",
     [] {
         PngDescription d = Indexed(16, 16, 4);
         // Row 3 and not row 0, so the filter byte is shown to be checked on later rows as well.
         // Both arms are uint8_t, which keeps the lambda's result from becoming an int.
         d.filter = [](int row) { return row == 3 ? uint8_t{5} : uint8_t{0}; };
         return MakePng(d);
     },
     PngReadCode::BadFilter, "filter 5",
     "The PNG's picture data is damaged (a row has filter type 5, where the types are 0 to 4)."},
    {"FilterType255InTheLastPass",
     [] {
         // 30 rows in all: pass 7's eight from row 22 on.
         PngDescription d = Interlaced(Indexed(16, 16, 4));
         // Row 25 is the fourth of pass 7's rows, 22 to 29. The passes before it have already been
         // read well by then, and the canvas must still end up clear.
         d.filter = [](int row) { return row == 25 ? uint8_t{255} : uint8_t{1}; };
         return MakePng(d);
     },
     PngReadCode::BadFilter, "filter 255",
     "The PNG's picture data is damaged (a row has filter type 255, where the types are 0 to 4)."},

    // The indices.
    {"ColourOnePastThePalette",
     [] { return WithPixel(8, 19, false, [](int x, int y) { return x == 12 && y == 7 ? 19u : 18u; }); },
     PngReadCode::IndexOutsidePalette, "pixel 12, 7 index 19 of 19",
     "The pixel at 12, 7 has colour 19, but the PNG's palette has only 19 colours."},
    {"FirstOutsideInRowOrder",
     [] {
         return WithPixel(8, 16, false, [](int x, int y) { return (x == 15 && y == 2) || (x == 3 && y == 5) ? 16u : 0u; });
     },
     PngReadCode::IndexOutsidePalette, "pixel 15, 2 index 16 of 16",
     "The pixel at 15, 2 has colour 16, but the PNG's palette has only 16 colours."},
    // Pixel 0, 4 comes in pass 3, pixel 3, 0 in pass 6: the refusal names the
    // first in row order all the same.
    {"InterlacedFirstInRowOrderNotInPassOrder",
     [] {
         return WithPixel(8, 200, true, [](int x, int y) { return (x == 0 && y == 4) || (x == 3 && y == 0) ? 200u : 1u; });
     },
     PngReadCode::IndexOutsidePalette, "pixel 3, 0 index 200 of 200",
     "The pixel at 3, 0 has colour 200, but the PNG's palette has only 200 colours."},
    {"ColourOutsideAShortPalette",
     [] { return WithPixel(4, 8, false, [](int x, int y) { return x == 3 && y == 0 ? 9u : 7u; }); },
     PngReadCode::IndexOutsidePalette, "pixel 3, 0 index 9 of 8",
     "The pixel at 3, 0 has colour 9, but the PNG's palette has only 8 colours."},
    {"ColourOutsideAOneColourPalette",
     [] { return WithPixel(1, 1, true, [](int x, int y) { return x == 19 && y == 9 ? 1u : 0u; }); },
     PngReadCode::IndexOutsidePalette, "pixel 19, 9 index 1 of 1",
     "The pixel at 19, 9 has colour 1, but the PNG's palette has only 1 colour."},
    {"Index17WithAShortPalette",
     [] { return WithPixel(8, 8, false, [](int x, int y) { return x == 4 && y == 1 ? 17u : 0u; }); },
     PngReadCode::IndexOutsidePalette, "pixel 4, 1 index 17 of 8",
     "The pixel at 4, 1 has colour 17, but the PNG's palette has only 8 colours."},
};
// clang-format on

class PngRefusalTest : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(PngRefusalTest, RefusesWithItsDetailsAndTextAndLeavesThePictureEmpty)
{
    const RefusalCase& c = GetParam();
    const ReadPng read = Read(c.file());
    EXPECT_EQ(read.result.code, c.code);
    EXPECT_EQ(Details(read.result), c.details);
    EXPECT_EQ(PngRefusalText(read.result), c.text);
    const Picture& picture = read.picture;
    EXPECT_EQ(picture.source, "a.png");
    EXPECT_EQ(picture.width, 0);
    EXPECT_EQ(picture.height, 0);
    EXPECT_TRUE(picture.pixels.empty() && picture.indices.empty() && picture.colourTable.empty() &&
                picture.tableAlphas.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, PngRefusalTest, testing::ValuesIn(kRefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

TEST(PngReaderTest, IgnoresDataAfterTheStreamsEnd)
{
    PngDescription d = Indexed(16, 16, 4);
    d.idatChunks = 2;
    const Bytes file = Edited(d, [](std::vector<PngChunk>& c) {
        c[FindChunk(c, "IDAT") + 1].data.insert(c[FindChunk(c, "IDAT") + 1].data.end(), {1, 2, 3});
        c.insert(c.end() - 1, PngChunk{"IDAT", {0xFF, 0xFF}});
    });
    ExpectIndexedPicture(Read(file), d);
}

TEST(PngReaderTest, SignatureIsTheFirstEightBytes)
{
    const Bytes file = MakePng(Indexed(8, 8, 4));
    EXPECT_TRUE(HasPngSignature(file.data(), file.size()));
    // Exactly 8 bytes are enough and 7 are not, although those 7 all match: the size has to be
    // checked as well as the bytes.
    EXPECT_TRUE(HasPngSignature(file.data(), 8));
    EXPECT_FALSE(HasPngSignature(file.data(), 7));
    Bytes other = file;
    // The signature's last byte is 0x0A. Changing only that one shows that the comparison goes
    // through to the eighth byte.
    other[7] = 0x0B;
    EXPECT_FALSE(HasPngSignature(other.data(), other.size()));
    // With size 0 the answer has to come from the size alone, before the null pointer is read.
    EXPECT_FALSE(HasPngSignature(nullptr, 0));
}

} // namespace
