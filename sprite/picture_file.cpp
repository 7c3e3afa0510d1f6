// The picture file: PNG or bitmap by the first bytes in, by the extension out.
#include "sprite/picture_file.h"

#include <cstdio>
#include <vector>

#include "io/whole_file.h"
#include "sprite/bitmap_writer.h"
#include "sprite/png_writer.h"

namespace {

// Reads a picture file into a Picture, puts an indexed Picture on the 16-colour canvas, and writes
// a canvas back out. ReadPictureFile fills the Picture that IndexedCanvasOf takes, and each
// reports through a PictureFileRead of its own. A picture can therefore be read well and still be
// refused by the canvas. Writing goes by the format passed in, which PictureFormatOfName can
// derive from a name.
PictureFileRead ReadOf(PictureFileCode code, const Picture& picture)
{
    PictureFileRead read;
    read.code = code;
    read.format = picture.format;
    read.source = picture.source;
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
        // Compares the tail of the name from its first character on: for "A.PNG", 5 - 4 + 0 starts
        // at the dot. Only A to Z are lowered, so the locale plays no part.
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

PictureFileRead IndexedCanvasOf(const Picture& picture, SpriteCanvas& canvas)
{
    ClearCanvas(canvas);
    if (!picture.IsIndexed())
    {
        PictureFileRead read = ReadOf(picture.format == PictureFormat::Png ? PictureFileCode::NotIndexed
                                                                           : PictureFileCode::BitmapWithoutColourTable,
                                      picture);
        read.pngColourType = picture.pngColourType;
        read.bitDepth = picture.bitDepth;
        return read;
    }
    // A 1-bit PNG is not stopped here: its indices, 0 and 1, fit the canvas.
    if (picture.format == PictureFormat::Bmp && picture.bitDepth == 1)
        return ReadOf(PictureFileCode::OneBitBitmap, picture);
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            const uint8_t index = picture.IndexAt(x, y);
            if (index >= kColourTableSize)
            {
                // The pixels before this one are already on the canvas, so it is cleared again to
                // keep a refusal all 0.
                ClearCanvas(canvas);
                PictureFileRead read = ReadOf(PictureFileCode::IndexOver15, picture);
                read.x = x;
                read.y = y;
                read.index = index;
                return read;
            }
            canvas.pixels[y * kCanvasSide + x] = index;
        }
    }
    PictureFileRead read = ReadOf(PictureFileCode::Ok, picture);
    read.width = picture.width;
    read.height = picture.height;
    // Bounded by both tables: one of 256 colours gives its first ones, one of 2 leaves the rest at
    // their initial black.
    for (size_t i = 0; i < picture.colourTable.size() && i < read.colours.size(); ++i)
        read.colours[i] = picture.colourTable[i];
    return read;
}

PictureFileRead ReadPictureFile(const std::string& path, Picture& picture)
{
    ClearPicture(picture);
    picture.source = path;
    PictureFileRead read;
    read.source = path;
    std::vector<uint8_t> bytes;
    read.file = ReadFileWhole(path, kMostPictureFileBytes, bytes);
    // The code is still OpenFailed, its initial value, so a failed read needs no code set.
    if (read.file.Failed())
        return read;
    read.reading = ReadPictureBytes(bytes.data(), bytes.size(), path, picture);
    // Taken on a refusal too, so that the caller can tell which format was refused.
    read.format = read.reading.format;
    read.code = read.reading.code == PictureReadCode::Ok ? PictureFileCode::Ok : PictureFileCode::ReaderRefused;
    return read;
}

FileFailure WritePictureFile(const char* path, PictureFormat format, const SpriteCanvas& canvas, int32_t width,
                             int32_t height, const ColourTable& colours, const std::vector<InputFile>& inputs)
{
    return format == PictureFormat::Png ? WritePng4bpp(path, canvas, width, height, colours, inputs)
                                        : WriteBitmap4bpp(path, canvas, width, height, colours, inputs);
}
