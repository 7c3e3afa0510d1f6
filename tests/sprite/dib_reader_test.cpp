// The clipboard's bitmaps: a DIB (a bitmap file without its 14-byte file
// header) read to the very picture its file reads to, at every depth and in
// every header, its pixels found behind the masks and the colour table; the
// same refusals as a file's, cut short or of a size the game has not; and
// the clipboard's picture bounded and named as a picture file is.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "sprite/bitmap_picture_reader.h"
#include "sprite/pasted_picture.h"
#include "support/bmp_file.h"
#include "support/png_file.h"
#include "texts/picture_file_texts.h"

namespace {

constexpr size_t kFileHeaderBytes = 14;

// The bytes in a buffer of their exact size, so that the sanitizer sees any
// access outside them.
struct Exact
{
    explicit Exact(const Bytes& bytes) : data(new uint8_t[std::max<size_t>(bytes.size(), 1)]), size(bytes.size())
    {
        std::copy(bytes.begin(), bytes.end(), data.get());
    }
    std::unique_ptr<uint8_t[]> data;
    size_t size;
};

Bytes DibOf(const Bytes& file)
{
    return Bytes(file.begin() + kFileHeaderBytes, file.end());
}

void PutField(Bytes& bytes, size_t at, uint32_t value)
{
    if (at + 4 > bytes.size())
    {
        ADD_FAILURE() << "no field at " << at << " of " << bytes.size() << " bytes";
        return;
    }
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Empty when the two pictures are the same in every field.
std::string Difference(const Picture& read, const Picture& expected)
{
    if (read.source != expected.source)
        return "source " + read.source;
    if (read.format != expected.format || read.bitDepth != expected.bitDepth)
        return "format or depth";
    if (read.width != expected.width || read.height != expected.height)
        return "size " + std::to_string(read.width) + " x " + std::to_string(read.height);
    if (read.pixels != expected.pixels)
        return "other pixels";
    if (read.indices != expected.indices)
        return "other indices";
    if (read.colourTable != expected.colourTable || read.tableAlphas != expected.tableAlphas)
        return "another colour table";
    return "";
}

uint8_t EveryIndex(int x, int y)
{
    return static_cast<uint8_t>(x * 7 + y * 31 + x * y);
}

uint32_t Varied(int x, int y)
{
    return static_cast<uint32_t>(x * 2654435761u ^ y * 40503u ^ 0x9E3779B9u);
}

// A 24-bit file with a colour table of `entries` that no pixel uses, which
// some programs write: the rows behind it.
Bytes WithUnusedTable(Bytes file, uint32_t entries)
{
    file.insert(file.begin() + 14 + 40, entries * 4, 0x5A);
    PutField(file, 46, entries); // biClrUsed
    PutField(file, 10, 14 + 40 + entries * 4);
    PutField(file, 2, static_cast<uint32_t>(file.size()));
    return file;
}

struct DibCase
{
    const char* name;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t infoHeaderSize;
    int32_t height;
    int colourCount;
    std::array<uint32_t, 4> masks;
    uint32_t unusedEntries;
};

constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitfields = 3;

// clang-format off
const DibCase kDibCases[] = {
    {"4 bits, as Copy puts it", 4, kRgb, 40, 24, 16, {}, 0},
    {"4 bits, top-down, a table of 5", 4, kRgb, 40, -9, 5, {}, 0},
    {"4 bits in a V5 header", 4, kRgb, 124, 16, 16, {}, 0},
    {"1 bit", 1, kRgb, 40, 7, 2, {}, 0},
    {"8 bits, every index", 8, kRgb, 40, 17, 256, {}, 0},
    {"8 bits, a table of 16", 8, kRgb, 40, -5, 16, {}, 0},
    {"16 bits, 5-5-5", 16, kRgb, 40, 6, 0, {}, 0},
    {"16 bits, 5-6-5 in three DWORDs behind a 40-byte header", 16, kBitfields, 40, 6, 0, {0xF800, 0x07E0, 0x001F, 0}, 0},
    {"24 bits", 24, kRgb, 40, 11, 0, {}, 0},
    {"24 bits, top-down", 24, kRgb, 40, -11, 0, {}, 0},
    {"24 bits behind a colour table that no pixel uses", 24, kRgb, 40, 11, 0, {}, 3},
    {"32 bits, BI_BITFIELDS behind a 40-byte header", 32, kBitfields, 40, 8, 0, {0xFF0000, 0xFF00, 0xFF, 0}, 0},
    {"32 bits, a V5 header's alpha mask", 32, kBitfields, 124, 8, 0, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, 0},
    {"32 bits, a V5 header, BI_RGB: the fourth byte not alpha", 32, kRgb, 124, -8, 0,
     {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, 0},
    {"32 bits, a V4 header's masks in another order", 32, kBitfields, 108, 8, 0, {0xFF, 0xFF00, 0xFF0000, 0xFF000000},
     0},
};
// clang-format on

TEST(DibReaderTest, ReadsADibToThePictureItsFileReadsTo)
{
    for (const DibCase& c : kDibCases)
    {
        SCOPED_TRACE(c.name);
        BmpDescription d;
        d.bitCount = c.bitCount;
        d.compression = c.compression;
        d.infoHeaderSize = c.infoHeaderSize;
        d.masks = c.masks;
        d.width = 13;
        d.height = c.height;
        d.colourCount = c.colourCount;
        d.pixel = EveryIndex;
        d.colour = [](int index) { return 0x030507u * static_cast<uint32_t>(index) + 0x102030u; };
        if (c.bitCount == 16 || c.bitCount == 32)
            d.value = Varied;
        d.padding = 0xEE;
        Bytes file = MakeBmp(d);
        if (c.unusedEntries != 0)
            file = WithUnusedTable(file, c.unusedEntries);
        Picture fromFile;
        const Exact exactFile(file);
        ASSERT_TRUE(ReadBitmapPicture(exactFile.data.get(), exactFile.size, fromFile).Ok());
        ASSERT_EQ(fromFile.height, std::abs(c.height));

        // Into a picture left from another, so that a reader keeping any of it shows.
        Picture fromDib;
        fromDib.pixels.assign(300, Rgba8{1, 2, 3, 4});
        fromDib.indices.assign(300, 0xAB);
        const Exact dib(DibOf(file));
        const BitmapRead read = ReadDibPicture(dib.data.get(), dib.size, fromDib);
        ASSERT_TRUE(read.Ok()) << "header " << read.header << ", cut in row " << read.cutInRow;
        EXPECT_EQ(Difference(fromDib, fromFile), "");
    }
}

// A DIB is refused as its file is: the size, the bit count, the
// compression in that order; then the rows it does not hold, counted as a
// file's are, wherever the header says they start.
TEST(DibReaderTest, RefusesADibAsItsFileIsRefused)
{
    struct Case
    {
        const char* name;
        // The DIB of a 4-bit 8 x 4 picture (40 + 64 + 16 bytes) changed so.
        void (*change)(Bytes& dib);
        BitmapLoadResult header;
        int32_t cutInRow;
    };
    // clang-format off
    const Case cases[] = {
        {"no byte at all", [](Bytes& dib) { dib.clear(); }, BmpTooLarge, 0},
        {"cut inside its header", [](Bytes& dib) { dib.resize(15); }, BmpNot16Color, 0},
        {"no width", [](Bytes& dib) { PutField(dib, 4, 0); }, BmpTooLarge, 0},
        {"257 wide", [](Bytes& dib) { PutField(dib, 4, 257); }, BmpTooLarge, 0},
        {"257 high, top-down", [](Bytes& dib) { PutField(dib, 8, static_cast<uint32_t>(-257)); }, BmpTooLarge, 0},
        {"the most negative height", [](Bytes& dib) { PutField(dib, 8, static_cast<uint32_t>(INT32_MIN)); },
         BmpTooLarge, 0},
        {"2 bits a pixel", [](Bytes& dib) { dib[14] = 2; }, BmpNot16Color, 0},
        {"run-length", [](Bytes& dib) { dib[16] = 2; }, BmpCompressed, 0},
        {"one byte of the last row missing", [](Bytes& dib) { dib.pop_back(); }, BmpOk, 4},
        {"no row at all", [](Bytes& dib) { dib.resize(40 + 64); }, BmpOk, 1},
        {"a colour table said to be larger than the DIB", [](Bytes& dib) { PutField(dib, 0, 0xFFFFFF00); }, BmpOk,
         1},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bytes bytes = DibOf(MakePicture(8, 4));
        ASSERT_EQ(bytes.size(), 40u + 64u + 16u);
        c.change(bytes);
        const Exact dib(bytes);
        Picture picture;
        const BitmapRead read = ReadDibPicture(dib.data.get(), dib.size, picture);
        EXPECT_EQ(read.header, c.header);
        EXPECT_EQ(read.cutInRow, c.cutInRow);
        EXPECT_FALSE(read.Ok());
        EXPECT_TRUE(picture.pixels.empty() && picture.indices.empty() && picture.colourTable.empty());
    }

    // A 24-bit DIB whose colour table is said to have nearly 2^32 entries:
    // rows past its end, not a read outside it.
    BmpDescription d;
    d.bitCount = 24;
    Bytes huge = DibOf(MakeBmp(d));
    PutField(huge, 32, 0xFFFFFFF0);
    const Exact dib(huge);
    Picture picture;
    EXPECT_EQ(ReadDibPicture(dib.data.get(), dib.size, picture).cutInRow, 1);
}

// What the dialog is handed for each of the clipboard's formats: the
// "PNG"'s bytes read as a file's, a DIB read as above, each named as the
// texts name a pasted picture, and more bytes than a picture file may have
// refused before any is read.
TEST(PastedPictureTest, ReadsTheClipboardsBytesAsAFilesAreRead)
{
    const std::string source = kPastedPictureSource;
    EXPECT_EQ(source, "(pasted picture)");
    const Bytes png = MakePng(PngDescription());
    const Bytes bitmap = MakePicture(16, 8);
    Picture fromPngFile;
    ASSERT_EQ(ReadPictureBytes(png.data(), png.size(), source, fromPngFile).code, PictureReadCode::Ok);
    Picture fromBitmapFile;
    ASSERT_EQ(ReadPictureBytes(bitmap.data(), bitmap.size(), source, fromBitmapFile).code, PictureReadCode::Ok);

    struct Case
    {
        const char* name;
        PastedFormat format;
        Bytes bytes;
        PictureFileCode code;
        const Picture* expected;
        std::string text;
    };
    Bytes cut = DibOf(bitmap);
    cut.resize(cut.size() - 8 * 4);
    const Case cases[] = {
        {"a PNG", PastedFormat::Png, png, PictureFileCode::Ok, &fromPngFile, ""},
        {"a DIB", PastedFormat::Dib, DibOf(bitmap), PictureFileCode::Ok, &fromBitmapFile, ""},
        {"a PNG that is none", PastedFormat::Png, Bytes(40, 7), PictureFileCode::ReaderRefused, nullptr,
         "(pasted picture) is neither a PNG nor a BMP picture."},
        {"a DIB cut short", PastedFormat::Dib, cut, PictureFileCode::ReaderRefused, nullptr,
         "The bitmap file is cut short: it ends in row 5 of 8."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Exact bytes(c.bytes);
        Picture picture;
        picture.pixels.assign(10, Rgba8{});
        const PictureFileRead read = ReadPastedPicture(c.format, bytes.data.get(), bytes.size, source, picture);
        EXPECT_EQ(read.code, c.code);
        EXPECT_EQ(read.source, source);
        EXPECT_EQ(PictureFileRefusalText(read), c.text);
        EXPECT_EQ(picture.source, source);
        if (c.expected != nullptr)
            EXPECT_EQ(Difference(picture, *c.expected), "");
        else
            EXPECT_TRUE(picture.pixels.empty());
    }

    // Only the size is looked at: the bytes are not read, so none are made.
    for (PastedFormat format : {PastedFormat::Png, PastedFormat::Dib})
    {
        const uint8_t first = 0;
        Picture picture;
        const size_t over = static_cast<size_t>(kMostPictureFileBytes) + 1;
        const PictureFileRead read = ReadPastedPicture(format, &first, over, source, picture);
        EXPECT_EQ(read.code, PictureFileCode::OpenFailed);
        EXPECT_EQ(PictureFileRefusalText(read),
                  "(pasted picture) is too large: 16,777,217 bytes, where at most 16,777,216 are read");
        EXPECT_TRUE(picture.pixels.empty());
    }
}

} // namespace
