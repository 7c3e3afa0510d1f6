// The picture file: PNG or bitmap by the first bytes in, by the extension out.
#include "sprite/picture_file.h"

#include <cstdio>
#include <vector>

#include "io/whole_file.h"
#include "sprite/bitmap_writer.h"
#include "sprite/png_writer.h"

namespace {

PictureFileRead ReadPng(ByteStream file, SpriteCanvas& canvas)
{
    PictureFileRead read;
    read.format = PictureFormat::Png;
    std::vector<uint8_t> bytes;
    if (!ReadWholeStream(file, bytes))
        return read;
    read.png = ReadIndexedPng(bytes.data(), bytes.size(), canvas);
    if (read.png.code != PngReadCode::Ok)
    {
        read.code = PictureFileCode::PngRefused;
        return read;
    }
    read.code = PictureFileCode::Ok;
    read.width = static_cast<int32_t>(read.png.width);
    read.height = static_cast<int32_t>(read.png.height);
    read.colours = read.png.colours;
    return read;
}

// The first pixel of the picture, in row order, whose index is 16 or more;
// false when there is none.
bool FindIndexOver15(const SpriteCanvas& canvas, int32_t width, int32_t height, PictureFileRead& read)
{
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const uint8_t index = canvas.pixels[y * kCanvasSide + x];
            if (index >= kColourTableSize)
            {
                read.x = x;
                read.y = y;
                read.index = index;
                return true;
            }
        }
    }
    return false;
}

PictureFileRead ReadBitmap(ByteStream file, SpriteCanvas& canvas)
{
    PictureFileRead read;
    const BitmapHeader header = ReadBitmapHeader(file);
    read.bitCount = header.bitCount;
    read.bitmap = header.result;
    int bitsPerPixel = 4;
    if (header.result == BmpNot16Color)
    {
        switch (header.bitCount)
        {
        case 8:
            // The same checks as for 4 bits, in the same order: only the
            // compression is left.
            read.bitmap = header.compression == 0 ? BmpOk : BmpCompressed;
            bitsPerPixel = 8;
            break;
        case 16:
        case 24:
        case 32:
            read.code = PictureFileCode::BitmapWithoutColourTable;
            return read;
        default:
            break;
        }
    }
    if (read.bitmap != BmpOk)
    {
        read.code = PictureFileCode::BitmapRefused;
        return read;
    }
    ReadBitmapRows(file, header, bitsPerPixel, canvas);
    if (bitsPerPixel == 8 && FindIndexOver15(canvas, header.width, header.height, read))
    {
        ClearCanvas(canvas);
        read.code = PictureFileCode::BitmapIndexOver15;
        return read;
    }
    read.code = PictureFileCode::Ok;
    read.width = header.width;
    read.height = header.height;
    read.colours = ReadBitmapColours(file);
    return read;
}

} // namespace

bool HasPictureExtension(const std::string& name, PictureFormat format)
{
    const std::string extension = PictureFileExtension(format);
    if (name.size() < extension.size())
        return false;
    for (size_t i = 0; i < extension.size(); ++i)
    {
        char c = name[name.size() - extension.size() + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != extension[i])
            return false;
    }
    return true;
}

PictureFormat PictureFormatOfName(const std::string& name)
{
    return HasPictureExtension(name, PictureFormat::Png) ? PictureFormat::Png : PictureFormat::Bmp;
}

const char* PictureFileExtension(PictureFormat format)
{
    return format == PictureFormat::Png ? ".png" : ".bmp";
}

PictureFileRead ReadPicture(ByteStream file, SpriteCanvas& canvas)
{
    ClearCanvas(canvas);
    uint8_t start[kPngSignatureSize] = {};
    const size_t got = SeekTo(file, 0) ? file.Read(start, sizeof start) : 0;
    return HasPngSignature(start, got) ? ReadPng(file, canvas) : ReadBitmap(file, canvas);
}

PictureFileRead ReadPictureFile(const char* path, SpriteCanvas& canvas)
{
    MemoryFile file;
    const FileFailure failure = ReadFileWhole(path, kMostPictureFileBytes, file.bytes);
    if (failure.Failed())
    {
        ClearCanvas(canvas);
        PictureFileRead refused;
        refused.file = failure;
        return refused;
    }
    return ReadPicture(file, canvas);
}

FileFailure WritePictureFile(const char* path, PictureFormat format, const SpriteCanvas& canvas, int32_t width,
                             int32_t height, const ColourTable& colours, const std::vector<InputFile>& inputs)
{
    return format == PictureFormat::Png ? WritePng4bpp(path, canvas, width, height, colours, inputs)
                                        : WriteBitmap4bpp(path, canvas, width, height, colours, inputs);
}
