// The 16-colour bitmap reader.
#include "sprite/bitmap_reader.h"

#include <cstdio>

#include "io/byte_stream.h"
#include "io/whole_file.h"
#include "sprite/picture.h"

namespace {

// Header fields, file offsets (little-endian). A file too short for them
// reads 0xFF for the missing bytes, which lands in one of the refusals.
constexpr long kPixelDataOffsetField = 10; // bfOffBits
constexpr long kWidthField = 18;           // biWidth, signed
constexpr long kBitCountField = 28;        // biBitCount, then biCompression at 30
constexpr long kInfoHeaderSizeField = 14;  // biSize: the colour table follows the info header
constexpr long kColoursUsedField = 46;     // biClrUsed
constexpr uint32_t kCoreHeaderSize = 12;   // the old header, with 3-byte colour entries

// Reads the pixel rows of a bitmap whose header passed, from the pixel-data
// offset on: `height` rows of the 4-bit stride, two pixels a byte, high nibble
// first, bottom row first unless the header says top-down. Stops quietly at
// the end of the file, leaving the rest of the canvas as it was.
void ReadBitmapRows(ByteStream file, const BitmapHeader& header, SpriteCanvas& canvas)
{
    const uint32_t pixelData = SeekTo(file, kPixelDataOffsetField) ? ReadLittleEndian(file, 4) : 0xFFFFFFFFu;
    // Pixel data the file cannot be positioned at is treated as a file that ends there.
    if (!SeekTo(file, pixelData))
        return;
    const int32_t width = header.width;
    const int32_t stride = BitmapRowStride4bpp(width);
    for (int32_t fileRow = 0; fileRow < header.height; ++fileRow)
    {
        const int32_t row = header.bottomUp ? header.height - 1 - fileRow : fileRow;
        uint8_t* line = canvas.pixels + row * kCanvasSide;
        for (int32_t k = 0; k < stride; ++k)
        {
            const int c = ReadStreamByte(file);
            if (c == EOF)
                return;
            if (2 * k < width)
                line[2 * k] = static_cast<uint8_t>(c >> 4);
            if (2 * k + 1 < width)
                line[2 * k + 1] = static_cast<uint8_t>(c & 0x0F);
        }
    }
}

} // namespace

BitmapHeader ReadBitmapHeader(ByteStream file)
{
    // A failed seek leaves the fields reading 0xFF, as a file too short would.
    const bool headerSeek = SeekTo(file, kWidthField);
    const int32_t storedWidth = static_cast<int32_t>(headerSeek ? ReadLittleEndian(file, 4) : 0xFFFFFFFFu);
    const int64_t storedHeight = static_cast<int32_t>(headerSeek ? ReadLittleEndian(file, 4) : 0xFFFFFFFFu);
    const bool fieldSeek = SeekTo(file, kBitCountField);
    const uint32_t bitCount = fieldSeek ? ReadLittleEndian(file, 2) : 0xFFFFu;
    const uint32_t compression = fieldSeek ? ReadLittleEndian(file, 4) : 0xFFFFFFFFu;

    // A negative height is a top-down bitmap. Held in 64 bits so that the
    // absolute value of the most negative 32-bit height is still compared.
    BitmapHeader header;
    header.bottomUp = storedHeight > 0;
    header.bitCount = bitCount;
    header.compression = compression;
    const int64_t rows = header.bottomUp ? storedHeight : -storedHeight;
    if (storedWidth <= 0 || storedWidth > kCanvasSide || rows == 0 || rows > kCanvasSide)
    {
        header.result = BmpTooLarge;
        return header;
    }
    header.width = storedWidth;
    header.height = static_cast<int32_t>(rows);
    if (bitCount != 4)
        header.result = BmpNot16Color;
    else if (compression != 0)
        header.result = BmpCompressed;
    else
        header.result = BmpOk;
    return header;
}

BitmapLoadResult LoadBitmap4bppFromStream(ByteStream file, SpriteCanvas& canvas, int32_t& width, int32_t& height)
{
    const BitmapHeader header = ReadBitmapHeader(file);
    if (header.result != BmpOk)
        return header.result;
    width = header.width;
    height = header.height;

    ReadBitmapRows(file, header, canvas);
    return BmpOk;
}

ColourTable ReadBitmapColours(ByteStream file)
{
    ColourTable colours{};
    if (!SeekTo(file, kInfoHeaderSizeField))
        return colours;
    const uint32_t headerSize = ReadLittleEndian(file, 4);
    const int entryBytes = headerSize == kCoreHeaderSize ? 3 : 4;
    uint32_t count = kColourTableSize;
    if (headerSize != kCoreHeaderSize && SeekTo(file, kColoursUsedField))
    {
        const uint32_t used = ReadLittleEndian(file, 4);
        if (used != 0 && used < count)
            count = used;
    }
    const int64_t table = int64_t{kInfoHeaderSizeField} + headerSize;
    for (uint32_t i = 0; i < count; ++i)
    {
        uint8_t entry[4];
        if (!SeekTo(file, table + int64_t{i} * entryBytes) || !ReadBytes(file, entry, entryBytes))
            break;
        colours[i] = {entry[2], entry[1], entry[0]};
    }
    return colours;
}

BitmapLoadResult LoadBitmap4bppWithColours(const char* path, SpriteCanvas& canvas, int32_t& width, int32_t& height,
                                           ColourTable& colours)
{
    MemoryFile file;
    if (ReadFileWhole(path, kMostPictureFileBytes, file.bytes).Failed())
        return BmpOpenFailed;
    const BitmapLoadResult result = LoadBitmap4bppFromStream(file, canvas, width, height);
    if (result == BmpOk)
        colours = ReadBitmapColours(file);
    return result;
}

BitmapLoadResult LoadBitmap4bpp(const char* path, SpriteCanvas& canvas, int32_t& width, int32_t& height)
{
    ColourTable unused;
    return LoadBitmap4bppWithColours(path, canvas, width, height, unused);
}

LoadedBitmap LoadBitmapFile(const std::string& path)
{
    LoadedBitmap bitmap;
    bitmap.canvas = std::make_unique<SpriteCanvas>();
    ClearCanvas(*bitmap.canvas);
    bitmap.result = LoadBitmap4bpp(path.c_str(), *bitmap.canvas, bitmap.width, bitmap.height);
    return bitmap;
}
