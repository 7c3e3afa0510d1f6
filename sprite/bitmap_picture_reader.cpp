// The bitmap reader of every depth, of a file and of a packed bitmap alike.
// A file is the file header (14 bytes) then the info header; a packed
// bitmap (the clipboard's) the info header alone. The info header is biSize
// bytes (from 40), little-endian; for BI_BITFIELDS the channels' masks (red,
// green, blue at its offsets 40, 44 and 48, inside a header of 52 bytes or
// more, else the three DWORDs after a 40-byte one; alpha at 52 inside one of
// 56 or more); the colour table behind the info header; the rows, each
// padded to a multiple of four bytes, bottom row first unless the height is
// negative, at bfOffBits in a file and right behind the colour table in a
// packed bitmap.
#include "sprite/bitmap_picture_reader.h"

#include <algorithm>

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr size_t kPixelDataOffsetField = 10; // bfOffBits, in the file header
// In the info header:
constexpr size_t kInfoHeaderSizeField = 0; // biSize: the colour table follows the info header
constexpr size_t kWidthField = 4;          // biWidth, signed; biHeight, signed, at 8
constexpr size_t kBitCountField = 14;      // biBitCount, then biCompression at 16
constexpr size_t kColoursUsedField = 32;   // biClrUsed
constexpr size_t kMasksField = 40;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kCoreHeaderSize = 12; // the old header, with 3-byte colour entries
constexpr uint32_t kHeaderSizeWithAlphaMask = 56;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitfields = 3;

uint32_t Field(const uint8_t* data, size_t size, size_t offset, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
    {
        const size_t at = offset + static_cast<size_t>(i);
        value |= uint32_t{at < size ? data[at] : uint8_t{0xFF}} << (8 * i);
    }
    return value;
}

// The bitmap's bytes and where its info header starts in them.
struct BitmapBytes
{
    const uint8_t* data;
    size_t size;
    size_t info;

    uint32_t InfoField(size_t offset, int count) const { return Field(data, size, info + offset, count); }
    uint32_t HeaderSize() const { return InfoField(kInfoHeaderSizeField, 4); }
};

bool BitCountTaken(uint32_t bitCount)
{
    switch (bitCount)
    {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

// One channel of a 16- or 32-bit pixel, as its mask picks it out.
struct Channel
{
    uint32_t mask = 0;
    int shift = 0;
    // The channel's value with every bit of its mask set, and how many bits
    // that takes.
    uint32_t most = 0;
    int bits = 0;

    explicit Channel(uint32_t channelMask) : mask(channelMask)
    {
        if (mask == 0)
            return;
        while ((mask >> shift & 1) == 0)
            ++shift;
        most = mask >> shift;
        while (bits < 32 && most >> bits != 0)
            ++bits;
    }

    uint32_t ValueIn(uint32_t pixel) const { return (pixel & mask) >> shift; }

    // At 8 bits: scaled up from fewer (v x 255 / most, rounded), the top 8
    // of more, so that the top 5 bits are the channel's own either way.
    uint8_t Colour(uint32_t pixel) const
    {
        if (most == 0)
            return 0;
        const uint32_t value = ValueIn(pixel);
        if (bits > 8)
            return static_cast<uint8_t>(value >> (bits - 8));
        return static_cast<uint8_t>((value * 255 + most / 2) / most);
    }

    // As Colour, except that only none is 0 and only whole is 255; opaque
    // without a mask.
    uint8_t Alpha(uint32_t pixel) const
    {
        if (most == 0)
            return 255;
        const uint32_t value = ValueIn(pixel);
        if (value == 0 || value == most)
            return value == 0 ? 0 : 255;
        return std::min<uint8_t>(std::max<uint8_t>(Colour(pixel), 1), 254);
    }
};

struct Masks
{
    Channel red;
    Channel green;
    Channel blue;
    Channel alpha;
};

Masks MasksOf(const BitmapBytes& bitmap, uint32_t bitCount, uint32_t compression)
{
    if (compression == kBitfields)
    {
        const bool hasAlpha = bitmap.HeaderSize() >= kHeaderSizeWithAlphaMask;
        return {Channel(bitmap.InfoField(kMasksField, 4)), Channel(bitmap.InfoField(kMasksField + 4, 4)),
                Channel(bitmap.InfoField(kMasksField + 8, 4)),
                Channel(hasAlpha ? bitmap.InfoField(kMasksField + 12, 4) : 0)};
    }
    if (bitCount == 16)
        return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F), Channel(0)};
    return {Channel(0xFF0000), Channel(0xFF00), Channel(0xFF), Channel(0)};
}

size_t ColourEntryBytes(const BitmapBytes& bitmap)
{
    return bitmap.HeaderSize() == kCoreHeaderSize ? 3 : 4;
}

// The colour table's entries: up to 8 bits a pixel biClrUsed, 2^bits when
// it says 0 or more than that (always, in the old header); above 8 bits
// biClrUsed, a table no pixel uses.
uint32_t ColourEntries(const BitmapBytes& bitmap, uint32_t bitCount)
{
    const bool core = bitmap.HeaderSize() == kCoreHeaderSize;
    const uint32_t used = core ? 0 : bitmap.InfoField(kColoursUsedField, 4);
    if (bitCount > 8)
        return used;
    const uint32_t most = 1u << bitCount;
    return used != 0 && used < most ? used : most;
}

uint64_t ColourTableOffset(const BitmapBytes& bitmap)
{
    return uint64_t{bitmap.info} + bitmap.HeaderSize();
}

void ReadColourTable(const BitmapBytes& bitmap, uint32_t bitCount, Picture& picture)
{
    const size_t entryBytes = ColourEntryBytes(bitmap);
    const uint32_t count = ColourEntries(bitmap, bitCount);
    const uint64_t table = ColourTableOffset(bitmap);
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint64_t at = table + uint64_t{i} * entryBytes;
        if (at + entryBytes > bitmap.size)
            break;
        const uint8_t* entry = bitmap.data + at;
        picture.colourTable.push_back({entry[2], entry[1], entry[0]});
    }
    picture.tableAlphas.assign(picture.colourTable.size(), 255);
}

// Row `y` of the picture from its bytes in the file.
void PlaceRow(const uint8_t* row, uint32_t bitCount, const Masks& masks, int32_t y, Picture& picture)
{
    const size_t start = static_cast<size_t>(y) * static_cast<size_t>(picture.width);
    Rgba8* pixels = picture.pixels.data() + start;
    const int32_t width = picture.width;
    switch (bitCount)
    {
    case 24:
        for (int32_t x = 0; x < width; ++x)
            pixels[x] = {row[3 * x + 2], row[3 * x + 1], row[3 * x], 255};
        return;
    case 16:
    case 32:
        for (int32_t x = 0; x < width; ++x)
        {
            const uint8_t* bytes = row + x * static_cast<int32_t>(bitCount / 8);
            uint32_t value = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8;
            if (bitCount == 32)
                value |= uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
            pixels[x] = {masks.red.Colour(value), masks.green.Colour(value), masks.blue.Colour(value),
                         masks.alpha.Alpha(value)};
        }
        return;
    default: // 1, 4 or 8: indices, the leftmost pixel in the high bits
    {
        const uint32_t mask = (1u << bitCount) - 1;
        uint8_t* indices = picture.indices.data() + start;
        for (int32_t x = 0; x < width; ++x)
        {
            const uint32_t bit = static_cast<uint32_t>(x) * bitCount;
            const uint8_t index = static_cast<uint8_t>(row[bit / 8] >> (8 - bitCount - bit % 8) & mask);
            indices[x] = index;
            const Rgb8 colour = index < picture.colourTable.size() ? picture.colourTable[index] : Rgb8{};
            pixels[x] = {colour.red, colour.green, colour.blue, 255};
        }
        return;
    }
    }
}

// The header checked, then the rows at `pixelData` (from the start of the
// bytes) read.
BitmapRead ReadBitmapAt(const BitmapBytes& bitmap, uint64_t pixelData, Picture& picture)
{
    ClearPicture(picture);
    BitmapRead read;
    const int32_t storedWidth = static_cast<int32_t>(bitmap.InfoField(kWidthField, 4));
    // Held in 64 bits so that the absolute value of the most negative 32-bit
    // height is still compared. A negative height is a top-down bitmap.
    const int64_t storedHeight = static_cast<int32_t>(bitmap.InfoField(kWidthField + 4, 4));
    read.bitCount = bitmap.InfoField(kBitCountField, 2);
    read.compression = bitmap.InfoField(kBitCountField + 2, 4);
    const int64_t rows = storedHeight < 0 ? -storedHeight : storedHeight;
    if (storedWidth <= 0 || storedWidth > kMaxPictureSide || rows == 0 || rows > kMaxPictureSide)
    {
        read.header = BmpTooLarge;
        return read;
    }
    if (!BitCountTaken(read.bitCount))
    {
        read.header = BmpNot16Color;
        return read;
    }
    const bool bitfieldsTaken = read.bitCount == 16 || read.bitCount == 32;
    if (read.compression != kRgb && !(read.compression == kBitfields && bitfieldsTaken))
    {
        read.header = BmpCompressed;
        return read;
    }

    read.rows = static_cast<int32_t>(rows);
    const uint64_t rowBits = uint64_t{read.bitCount} * static_cast<uint32_t>(storedWidth);
    const uint64_t rowBytes = (rowBits + 7) / 8;
    const uint64_t stride = (rowBits + 31) / 32 * 4;
    for (int32_t fileRow = 0; fileRow < read.rows; ++fileRow)
    {
        if (pixelData + fileRow * stride + rowBytes > bitmap.size)
        {
            read.cutInRow = fileRow + 1;
            return read;
        }
    }

    picture.format = PictureFormat::Bmp;
    picture.bitDepth = static_cast<int>(read.bitCount);
    picture.width = storedWidth;
    picture.height = read.rows;
    picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    if (read.bitCount <= 8)
    {
        ReadColourTable(bitmap, read.bitCount, picture);
        picture.indices.resize(picture.pixels.size());
    }
    const Masks masks = MasksOf(bitmap, read.bitCount, read.compression);
    for (int32_t fileRow = 0; fileRow < read.rows; ++fileRow)
    {
        const int32_t y = storedHeight > 0 ? read.rows - 1 - fileRow : fileRow;
        PlaceRow(bitmap.data + pixelData + fileRow * stride, read.bitCount, masks, y, picture);
    }
    return read;
}

} // namespace

BitmapRead ReadBitmapPicture(const uint8_t* data, size_t size, Picture& picture)
{
    return ReadBitmapAt({data, size, kFileHeaderBytes}, Field(data, size, kPixelDataOffsetField, 4), picture);
}

BitmapRead ReadDibPicture(const uint8_t* data, size_t size, Picture& picture)
{
    const BitmapBytes bitmap{data, size, 0};
    const uint32_t bitCount = bitmap.InfoField(kBitCountField, 2);
    const bool masksBehind =
        bitmap.HeaderSize() == kInfoHeaderSize && bitmap.InfoField(kBitCountField + 2, 4) == kBitfields;
    const uint64_t pixelData = ColourTableOffset(bitmap) + (masksBehind ? 12 : 0) +
                               uint64_t{ColourEntries(bitmap, bitCount)} * ColourEntryBytes(bitmap);
    return ReadBitmapAt(bitmap, pixelData, picture);
}
