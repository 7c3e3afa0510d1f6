// Windows bitmap files made by the tests.
#include "support/bmp_file.h"

#include <cstdlib>
#include <utility>

namespace {

// Bytes above `count` are dropped, which the callers use: a colour 0x00RRGGBB written with a count
// of 3 comes out as blue, green, red.
void PutLittleEndian(Bytes& out, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Rounds the row's bits up to whole 32-bit words. Nine pixels of 4 bits are 36 bits: (36 + 31) /
// 32 is 2 words, so 8 bytes.
int32_t StrideOf(const BmpDescription& d)
{
    return (d.width * d.bitCount + 31) / 32 * 4;
}

// One stored row of picture row `y`, padded to its stride.
Bytes BmpRow(const BmpDescription& d, int y)
{
    Bytes row;
    if (d.bitCount <= 8)
    {
        const int perByte = 8 / d.bitCount;
        const unsigned mask = (1u << d.bitCount) - 1;
        for (int32_t x = 0; x < d.width; x += perByte)
        {
            unsigned byte = 0;
            for (int k = 0; k < perByte; ++k)
            {
                // The bits past the width are the padding's.
                const unsigned value = x + k < d.width ? d.pixel(x + k, y) : d.padding;
                byte |= (value & mask) << (8 - d.bitCount * (k + 1));
            }
            row.push_back(static_cast<uint8_t>(byte));
        }
    }
    else
    {
        for (int32_t x = 0; x < d.width; ++x)
        {
            if (d.value && d.bitCount != 24)
            {
                PutLittleEndian(row, d.value(x, y), d.bitCount / 8);
                continue;
            }
            const uint32_t colour = d.colour(d.pixel(x, y));
            if (d.bitCount == 16)
            {
                const uint32_t word = (colour >> 19 & 0x1F) << 10 | (colour >> 11 & 0x1F) << 5 | (colour >> 3 & 0x1F);
                PutLittleEndian(row, word, 2);
                continue;
            }
            PutLittleEndian(row, colour, 3);
            if (d.bitCount == 32)
                row.push_back(0);
        }
    }
    row.resize(static_cast<size_t>(StrideOf(d)), d.padding);
    return row;
}

} // namespace

uint32_t Vivid(int i)
{
    return static_cast<uint32_t>((i * 16 + 5) << 16 | (250 - i * 13) << 8 | (i * 37 + 3) % 256);
}

uint8_t MixedColour(int x, int y)
{
    // The mask keeps the result a 4-bit index: column 3, row 2 gives 15 + 6 + 6 = 27, hence 11.
    return static_cast<uint8_t>((x * 5 + y * 3 + x * y) & 0x0F);
}

std::unique_ptr<SpriteCanvas> MixedCanvas()
{
    auto canvas = std::make_unique<SpriteCanvas>();
    for (int y = 0; y < kCanvasSide; ++y)
        for (int x = 0; x < kCanvasSide; ++x)
            canvas->pixels[y * kCanvasSide + x] = MixedColour(x, y);
    return canvas;
}

int32_t BmpStride(int32_t width)
{
    return (width * 4 + 31) / 32 * 4;
}

Bytes MakePicture(int32_t width, int32_t height, std::function<uint8_t(int x, int y)> pixel)
{
    BmpDescription d;
    d.width = width;
    d.height = height;
    d.pixel = std::move(pixel);
    return MakeBmp(d);
}

Bytes MakeBmp(const BmpDescription& d)
{
    const int32_t rows = std::abs(d.height);
    const int32_t stride = StrideOf(d);
    const int colours = d.bitCount <= 8 ? d.colourCount : 0;
    const bool masksAfterHeader = d.infoHeaderSize == 40 && d.compression == 3;
    const uint32_t headersSize =
        14 + d.infoHeaderSize + (masksAfterHeader ? 12 : 0) + 4 * static_cast<uint32_t>(colours);
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, headersSize + static_cast<uint32_t>(stride * rows), 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, headersSize, 4); // bfOffBits
    PutLittleEndian(out, d.infoHeaderSize, 4);
    PutLittleEndian(out, static_cast<uint32_t>(d.width), 4);
    PutLittleEndian(out, static_cast<uint32_t>(d.height), 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, d.bitCount, 2);
    PutLittleEndian(out, d.compression, 4);
    PutLittleEndian(out, static_cast<uint32_t>(stride * rows), 4);
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, static_cast<uint32_t>(colours), 4);
    PutLittleEndian(out, 0, 4);
    const size_t maskCount = masksAfterHeader ? 3 : d.infoHeaderSize >= 56 ? 4 : d.infoHeaderSize >= 52 ? 3 : 0;
    for (size_t i = 0; i < maskCount; ++i)
        PutLittleEndian(out, d.masks[i], 4);
    if (d.infoHeaderSize > 40 + 4 * maskCount)
        out.resize(out.size() + d.infoHeaderSize - 40 - 4 * maskCount, 0);
    for (int i = 0; i < colours; ++i)
        PutLittleEndian(out, d.colour(i), 4);

    for (int32_t fileRow = 0; fileRow < rows; ++fileRow)
    {
        const Bytes row = BmpRow(d, d.height > 0 ? rows - 1 - fileRow : fileRow);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}
