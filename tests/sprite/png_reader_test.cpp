// The PNG reader over PNGs the tests make: every bit depth, interlaced or
// not, every filter, several IDATs, short palettes and extra chunks read to
// their exact indices and colours; every refusal with its code, the details
// it names and the text the user reads.
#include "sprite/png_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/png_file.h"
#include "texts/picture_file_texts.h"

namespace {

// A canvas on the heap, and the file in a buffer of its exact size, so that
// the sanitizer sees any access outside either.
struct ReadPng
{
    std::unique_ptr<SpriteCanvas> canvas = std::make_unique<SpriteCanvas>();
    PngReadResult result;
};

ReadPng Read(const Bytes& file)
{
    ReadPng read;
    // Not zero, so that a reader leaving pixels unwritten shows.
    memset(read.canvas->pixels, 0xAB, sizeof read.canvas->pixels);
    const std::unique_ptr<uint8_t[]> exact(new uint8_t[file.size()]);
    std::copy(file.begin(), file.end(), exact.get());
    read.result = ReadIndexedPng(exact.get(), file.size(), *read.canvas);
    return read;
}

// Indices in which neighbouring pixels, rows and the pixels of each Adam7
// pass differ, below `colours` and within `bitDepth` bits.
std::function<unsigned(int, int)> Pattern(int colours)
{
    return [colours](int x, int y) { return static_cast<unsigned>((x * 5 + y * 3 + x * y / 3) % colours); };
}

// Filter types 0 to 4 in turn, from row to row.
uint8_t EveryFilter(int row)
{
    return static_cast<uint8_t>(row % 5);
}

PngDescription Indexed(uint32_t width, uint32_t height, uint8_t bitDepth)
{
    PngDescription d;
    d.width = width;
    d.height = height;
    d.bitDepth = bitDepth;
    d.paletteEntries = bitDepth == 8 ? 16 : 1 << bitDepth;
    d.pixel = Pattern(d.paletteEntries);
    d.filter = EveryFilter;
    return d;
}

PngDescription Interlaced(PngDescription d)
{
    d.interlace = 1;
    return d;
}

int CountWrongPixels(const ReadPng& read, const PngDescription& d)
{
    int wrong = 0;
    for (int y = 0; y < kCanvasSide; ++y)
    {
        for (int x = 0; x < kCanvasSide; ++x)
        {
            const bool inside = x < static_cast<int>(d.width) && y < static_cast<int>(d.height);
            const unsigned expected = inside ? d.pixel(x, y) : 0;
            const uint8_t found = read.canvas->pixels[y * kCanvasSide + x];
            if (found != expected && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << int{found} << " instead of " << expected;
        }
    }
    return wrong;
}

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
    {"ShortPaletteTheRestBlack",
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
    {"PaletteOf256OnlyFirst16Used",
     [] {
         PngDescription d = Indexed(40, 20, 8);
         d.paletteEntries = 256;
         d.colour = [](int i) { return 0x010203u * static_cast<uint32_t>(i); };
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
    const ReadPng read = Read(MakePng(d));
    ASSERT_EQ(read.result.code, PngReadCode::Ok) << PngRefusalText(read.result);
    EXPECT_EQ(read.result.width, d.width);
    EXPECT_EQ(read.result.height, d.height);
    EXPECT_EQ(read.result.paletteEntries, d.paletteEntries);
    EXPECT_EQ(PngRefusalText(read.result), "");
    EXPECT_EQ(CountWrongPixels(read, d), 0);
    for (int i = 0; i < kColourTableSize; ++i)
    {
        const uint32_t rgb = i < d.paletteEntries ? d.colour(i) : 0;
        const Rgb8 expected{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
        EXPECT_EQ(read.result.colours[static_cast<size_t>(i)], expected) << "colour " << i;
    }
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
                const ReadPng read = Read(MakePng(d));
                ASSERT_EQ(read.result.code, PngReadCode::Ok) << PngRefusalText(read.result);
                EXPECT_EQ(CountWrongPixels(read, d), 0);
            }
        }
    }
}

// Bytes of a file: the chunks with `edit` applied, then assembled.
Bytes Edited(const PngDescription& d, const std::function<void(std::vector<PngChunk>&)>& edit)
{
    std::vector<PngChunk> chunks = MakePngChunks(d);
    edit(chunks);
    return AssemblePng(chunks);
}

Bytes EditedHeader(const std::function<void(Bytes& header)>& edit)
{
    return Edited(Indexed(8, 8, 4), [&](std::vector<PngChunk>& chunks) { edit(chunks[0].data); });
}

Bytes WithHeaderByte(size_t offset, uint8_t value)
{
    return EditedHeader([=](Bytes& header) { header[offset] = value; });
}

Bytes OfColourType(uint8_t colourType, uint8_t bitDepth)
{
    PngDescription d = Indexed(8, 8, 8);
    d.colourType = colourType;
    d.bitDepth = bitDepth;
    d.paletteEntries = 0;
    return MakePng(d);
}

Bytes OfSize(uint32_t width, uint32_t height)
{
    return EditedHeader([=](Bytes& header) {
        for (int i = 0; i < 4; ++i)
        {
            header[static_cast<size_t>(i)] = static_cast<uint8_t>(width >> (24 - 8 * i));
            header[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(height >> (24 - 8 * i));
        }
    });
}

Bytes CutTo(Bytes file, size_t size)
{
    file.resize(size);
    return file;
}

// Where in `file` the first chunk of `type` ends (after its CRC).
size_t EndOfChunk(const Bytes& file, const std::string& type)
{
    size_t end = 8;
    for (const PngChunk& chunk : SplitPngChunks(file))
    {
        end += 12 + chunk.data.size();
        if (chunk.type == type)
            return end;
    }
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
    case PngReadCode::NotIndexed:
    case PngReadCode::BadColourType:
    case PngReadCode::BadBitDepth:
        return size + ", " + format;
    case PngReadCode::UnknownCompressionMethod:
    case PngReadCode::UnknownFilterMethod:
    case PngReadCode::UnknownInterlaceMethod:
        return "method " + std::to_string(r.method);
    case PngReadCode::BadFilter:
        return "filter " + std::to_string(r.filter);
    case PngReadCode::IndexOver15:
    case PngReadCode::IndexOutsidePalette:
        return pixel;
    default:
        return "";
    }
}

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
         return CutTo(file, EndOfChunk(file, "IDAT") - 20);
     },
     PngReadCode::Truncated, "", "The PNG file is cut short (it ends inside a chunk)."},
    {"CutInsideTheEndsCrc", [] { const Bytes file = MakePng(Indexed(8, 8, 4)); return CutTo(file, file.size() - 1); },
     PngReadCode::Truncated, "", "The PNG file is cut short (it ends inside a chunk)."},
    {"LengthPastTheEnd",
     [] {
         Bytes file = MakePng(Indexed(8, 8, 4));
         file[8] = 0x7F; // IHDR's length
         return file;
     },
     PngReadCode::Truncated, "", "The PNG file is cut short (it ends inside a chunk)."},
    {"EndsAfterTheIdat",
     [] {
         const Bytes file = MakePng(Indexed(8, 8, 4));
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
    {"Grey", [] { return OfColourType(0, 8); }, PngReadCode::NotIndexed, "size 8 x 8, colour type 0, depth 8",
     "The PNG is a grey picture, not an indexed one: save it as an indexed PNG of 16 colours or fewer."},
    {"GreyOf4Bits", [] { return OfColourType(0, 4); }, PngReadCode::NotIndexed, "size 8 x 8, colour type 0, depth 4",
     "The PNG is a grey picture, not an indexed one: save it as an indexed PNG of 16 colours or fewer."},
    {"Truecolour", [] { return OfColourType(2, 8); }, PngReadCode::NotIndexed, "size 8 x 8, colour type 2, depth 8",
     "The PNG is a truecolour picture, not an indexed one: save it as an indexed PNG of 16 colours or fewer."},
    {"GreyWithAlpha", [] { return OfColourType(4, 8); }, PngReadCode::NotIndexed,
     "size 8 x 8, colour type 4, depth 8",
     "The PNG is a grey picture with alpha, not an indexed one: save it as an indexed PNG of 16 colours or fewer."},
    {"TruecolourWithAlpha", [] { return OfColourType(6, 8); }, PngReadCode::NotIndexed,
     "size 8 x 8, colour type 6, depth 8",
     "The PNG is a truecolour picture with alpha, not an indexed one: save it as an indexed PNG of 16 colours or "
     "fewer."},
    {"Truecolour16Bits", [] { return OfColourType(2, 16); }, PngReadCode::NotIndexed,
     "size 8 x 8, colour type 2, depth 16",
     "The PNG is a 16-bit truecolour picture, not an indexed one: save it as an indexed PNG of 16 colours or fewer."},
    {"Grey16Bits", [] { return OfColourType(0, 16); }, PngReadCode::NotIndexed, "size 8 x 8, colour type 0, depth 16",
     "The PNG is a 16-bit grey picture, not an indexed one: save it as an indexed PNG of 16 colours or fewer."},
    {"TruecolourWithAlpha16Bits", [] { return OfColourType(6, 16); }, PngReadCode::NotIndexed,
     "size 8 x 8, colour type 6, depth 16",
     "The PNG is a 16-bit truecolour picture with alpha, not an indexed one: save it as an indexed PNG of 16 "
     "colours or fewer."},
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
         return Edited(d, [](std::vector<PngChunk>& c) { c.erase(c.end() - 2); });
     },
     PngReadCode::BrokenStream, "", "The PNG's picture data is damaged (its zlib stream is broken)."},
    {"StreamOneByteShort",
     [] {
         PngDescription d = Indexed(16, 16, 4);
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
         d.paletteEntries = 1;
         d.extraRowBytes = 1 << 20;
         return MakePng(d);
     },
     PngReadCode::StreamTooLong, "", "The PNG's picture data is damaged (it goes on past the picture's last row)."},
    {"FilterType5",
     [] {
         PngDescription d = Indexed(16, 16, 4);
         d.filter = [](int row) { return row == 3 ? uint8_t{5} : uint8_t{0}; };
         return MakePng(d);
     },
     PngReadCode::BadFilter, "filter 5",
     "The PNG's picture data is damaged (a row has filter type 5, where the types are 0 to 4)."},
    {"FilterType255InTheLastPass",
     [] {
         // 30 rows in all: pass 7's eight from row 22 on.
         PngDescription d = Interlaced(Indexed(16, 16, 4));
         d.filter = [](int row) { return row == 25 ? uint8_t{255} : uint8_t{1}; };
         return MakePng(d);
     },
     PngReadCode::BadFilter, "filter 255",
     "The PNG's picture data is damaged (a row has filter type 255, where the types are 0 to 4)."},

    // The indices.
    {"Colour19", [] { return WithPixel(8, 256, false, [](int x, int y) { return x == 12 && y == 7 ? 19u : 2u; }); },
     PngReadCode::IndexOver15, "pixel 12, 7 index 19 of 256",
     "The pixel at 12, 7 has colour 19: the game's pictures have 16 colours, 0 to 15."},
    {"Colour16FirstInRowOrder",
     [] {
         return WithPixel(8, 256, false, [](int x, int y) { return (x == 15 && y == 2) || (x == 3 && y == 5) ? 16u : 0u; });
     },
     PngReadCode::IndexOver15, "pixel 15, 2 index 16 of 256",
     "The pixel at 15, 2 has colour 16: the game's pictures have 16 colours, 0 to 15."},
    // Pixel 0, 4 comes in pass 3, pixel 3, 0 in pass 6: the refusal names the
    // first in row order all the same.
    {"InterlacedFirstInRowOrderNotInPassOrder",
     [] {
         return WithPixel(8, 256, true, [](int x, int y) { return (x == 0 && y == 4) || (x == 3 && y == 0) ? 200u : 1u; });
     },
     PngReadCode::IndexOver15, "pixel 3, 0 index 200 of 256",
     "The pixel at 3, 0 has colour 200: the game's pictures have 16 colours, 0 to 15."},
    {"ColourOutsideAShortPalette",
     [] { return WithPixel(4, 8, false, [](int x, int y) { return x == 3 && y == 0 ? 9u : 7u; }); },
     PngReadCode::IndexOutsidePalette, "pixel 3, 0 index 9 of 8",
     "The pixel at 3, 0 has colour 9, but the PNG's palette has only 8 colours."},
    {"ColourOutsideAOneColourPalette",
     [] { return WithPixel(1, 1, true, [](int x, int y) { return x == 19 && y == 9 ? 1u : 0u; }); },
     PngReadCode::IndexOutsidePalette, "pixel 19, 9 index 1 of 1",
     "The pixel at 19, 9 has colour 1, but the PNG's palette has only 1 colour."},
    {"Over15WithAShortPalette",
     [] { return WithPixel(8, 8, false, [](int x, int y) { return x == 4 && y == 1 ? 17u : 0u; }); },
     PngReadCode::IndexOver15, "pixel 4, 1 index 17 of 8",
     "The pixel at 4, 1 has colour 17: the game's pictures have 16 colours, 0 to 15."},
    {"FirstFaultOfEitherKind",
     [] { return WithPixel(8, 8, false, [](int x, int y) { return y == 1 ? (x == 4 ? 12u : x == 9 ? 17u : 0u) : 0u; }); },
     PngReadCode::IndexOutsidePalette, "pixel 4, 1 index 12 of 8",
     "The pixel at 4, 1 has colour 12, but the PNG's palette has only 8 colours."},
};
// clang-format on

class PngRefusalTest : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(PngRefusalTest, RefusesWithItsDetailsAndTextAndLeavesTheCanvasClear)
{
    const RefusalCase& c = GetParam();
    const ReadPng read = Read(c.file());
    EXPECT_EQ(read.result.code, c.code);
    EXPECT_EQ(Details(read.result), c.details);
    EXPECT_EQ(PngRefusalText(read.result), c.text);
    int written = 0;
    for (uint8_t pixel : read.canvas->pixels)
        written += pixel != 0;
    EXPECT_EQ(written, 0) << "canvas bytes not 0";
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
    const ReadPng read = Read(file);
    ASSERT_EQ(read.result.code, PngReadCode::Ok) << PngRefusalText(read.result);
    EXPECT_EQ(CountWrongPixels(read, d), 0);
}

TEST(PngReaderTest, SignatureIsTheFirstEightBytes)
{
    const Bytes file = MakePng(Indexed(8, 8, 4));
    EXPECT_TRUE(HasPngSignature(file.data(), file.size()));
    EXPECT_TRUE(HasPngSignature(file.data(), 8));
    EXPECT_FALSE(HasPngSignature(file.data(), 7));
    Bytes other = file;
    other[7] = 0x0B;
    EXPECT_FALSE(HasPngSignature(other.data(), other.size()));
    EXPECT_FALSE(HasPngSignature(nullptr, 0));
}

} // namespace
