// Windows bitmap files made by the tests.
#include "support/bmp_file.h"

#include <cstdlib>
#include <utility>

namespace {

void PutLittleEndian(Bytes& out, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

constexpr uint32_t kHeadersSize = 14 + 40 + 16 * 4;

} // namespace

uint8_t MixedColour(int x, int y)
{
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
    const int32_t stride = BmpStride(d.width);
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, kHeadersSize + static_cast<uint32_t>(stride * rows), 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, kHeadersSize, 4); // bfOffBits
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, static_cast<uint32_t>(d.width), 4);
    PutLittleEndian(out, static_cast<uint32_t>(d.height), 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, d.bitCount, 2);
    PutLittleEndian(out, d.compression, 4);
    PutLittleEndian(out, static_cast<uint32_t>(stride * rows), 4);
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 0, 4);
    for (int i = 0; i < 16; ++i)
        PutLittleEndian(out, d.colour(i), 4);

    for (int32_t fileRow = 0; fileRow < rows; ++fileRow)
    {
        const int y = d.height > 0 ? rows - 1 - fileRow : fileRow;
        for (int32_t k = 0; k < stride; ++k)
        {
            if (2 * k >= d.width)
            {
                out.push_back(d.padding);
                continue;
            }
            const uint8_t high = d.pixel(2 * k, y) & 0x0F;
            const uint8_t low = 2 * k + 1 < d.width ? d.pixel(2 * k + 1, y) & 0x0F : d.padding & 0x0F;
            out.push_back(static_cast<uint8_t>(high << 4 | low));
        }
    }
    return out;
}
