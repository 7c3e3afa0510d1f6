// The 16-colour bitmap writer.
#include "sprite/bitmap_writer.h"

#include "io/whole_file.h"
#include "sprite/bitmap_reader.h"

namespace {

// Builds a complete bitmap file in memory, then hands it over to be written in one piece.
// EncodeBitmap4bpp works out the stride and image size first, because header fields that come
// before the pixels depend on them, and then appends header, colours and rows in file order.
// WriteBitmap4bpp takes an empty result as the sign of a refused size.
constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kPaletteSize = 16 * 4;
constexpr uint32_t kPixelDataOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;
// 72 dots per inch, in dots per metre.
constexpr uint32_t kResolution = 2835;

// Shifts out the lowest byte first, so the result does not depend on the host's byte order: 118 in
// 4 bytes becomes 76 00 00 00 in hex.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<uint8_t> EncodeBitmap4bpp(const SpriteCanvas& canvas, int32_t width, int32_t height,
                                      const ColourTable& colours)
{
    std::vector<uint8_t> out;
    // Must come before the casts to unsigned and the row reads below, which rely on a positive
    // size that stays inside the canvas.
    if (width < 1 || width > kCanvasSide || height < 1 || height > kCanvasSide)
        return out;
    const uint32_t stride = static_cast<uint32_t>(BitmapRowStride4bpp(width));
    const uint32_t imageSize = stride * static_cast<uint32_t>(height);
    out.reserve(kPixelDataOffset + imageSize);

    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, kPixelDataOffset + imageSize, 4); // bfSize
    PutLittleEndian(out, 0, 4);                            // bfReserved1, bfReserved2
    PutLittleEndian(out, kPixelDataOffset, 4);             // bfOffBits
    PutLittleEndian(out, kInfoHeaderSize, 4);              // biSize
    PutLittleEndian(out, static_cast<uint32_t>(width), 4);
    PutLittleEndian(out, static_cast<uint32_t>(height), 4); // positive: bottom row first
    PutLittleEndian(out, 1, 2);                             // biPlanes
    PutLittleEndian(out, 4, 2);                             // biBitCount
    PutLittleEndian(out, 0, 4);                             // biCompression: none
    PutLittleEndian(out, imageSize, 4);
    PutLittleEndian(out, kResolution, 4);
    PutLittleEndian(out, kResolution, 4);
    PutLittleEndian(out, 16, 4); // biClrUsed
    PutLittleEndian(out, 0, 4);  // biClrImportant
    for (const Rgb8& colour : colours)
    {
        out.push_back(colour.blue); // blue, green, red, reserved
        out.push_back(colour.green);
        out.push_back(colour.red);
        out.push_back(0);
    }

    for (int32_t row = height - 1; row >= 0; --row)
    {
        const uint8_t* line = canvas.pixels + row * kCanvasSide;
        for (uint32_t k = 0; k < stride; ++k)
        {
            // At width 5 the stride is 4 bytes: k = 2 holds pixel 4 and a zero low nibble, and k =
            // 3 is padding. The width tests keep canvas pixels right of the picture out of the
            // file, and the masks keep a value above 15 out of its neighbour's nibble.
            const int32_t x = static_cast<int32_t>(2 * k);
            const uint8_t high = x < width ? line[x] & 0x0F : 0;
            const uint8_t low = x + 1 < width ? line[x + 1] & 0x0F : 0;
            out.push_back(static_cast<uint8_t>(high << 4 | low));
        }
    }
    return out;
}

FileFailure WriteBitmap4bpp(const char* path, const SpriteCanvas& canvas, int32_t width, int32_t height,
                            const ColourTable& colours, const std::vector<InputFile>& inputs)
{
    const std::vector<uint8_t> bytes = EncodeBitmap4bpp(canvas, width, height, colours);
    // An accepted size gives at least the 118 bytes before the pixels, so empty can only mean a
    // refused size, and nothing is written then.
    if (bytes.empty())
        return FailureOf(FileProblem::WriteFailed, path);
    return WriteFileWhole(path, bytes, inputs);
}
