// A picture file as every import takes it and every export writes it: a PNG
// or a Windows bitmap, told apart by the file's first bytes when reading and
// by the name's extension when writing. Read, it is a Picture; the
// operations take it, for now, as the 16-colour canvas below. The converter
// keeps its own 4-bit bitmap reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/byte_stream.h"
#include "io/file_failure.h"
#include "io/file_identity.h"
#include "sprite/colour_table.h"
#include "sprite/picture.h"
#include "sprite/picture_reader.h"
#include "sprite/sprite_canvas.h"

// The format a picture written under `name` takes: PNG when the name ends in
// ".png" (in any case), a 16-colour BMP otherwise.
PictureFormat PictureFormatOfName(const std::string& name);

// ".png" or ".bmp".
const char* PictureFileExtension(PictureFormat format);

// True when `name` ends in `format`'s extension, in any case.
bool HasPictureExtension(const std::string& name, PictureFormat format);

// The most of a picture file that is read: far more than any picture of 256
// x 256 pixels takes, and little enough to be read whole into memory.
constexpr int64_t kMostPictureFileBytes = int64_t{16} << 20;

// Why a picture file is refused.
enum class PictureFileCode
{
    Ok,
    // The file cannot be opened, or read to its end (`file` says why).
    OpenFailed,
    // The picture readers refused it: `reading` says why.
    ReaderRefused,
    // A grey or truecolour PNG (`pngColourType` at `bitDepth`): no colour
    // table.
    NotIndexed,
    // A bitmap of `bitDepth` 16, 24 or 32 bits a pixel: colours, no colour
    // table.
    BitmapWithoutColourTable,
    // A bitmap of 1 bit a pixel, which the canvas does not take; refused as
    // the bitmap reader's BmpNot16Color.
    OneBitBitmap,
    // The pixel at `x`, `y` (from the top left) has colour `index`, 16 or
    // more: the first such pixel in row order.
    IndexOver15,
};

struct PictureFileRead
{
    PictureFileCode code = PictureFileCode::OpenFailed;
    // OpenFailed: why the file was refused, or its read failed.
    FileFailure file;
    // As the file's first bytes say: PNG's signature, anything else a bitmap.
    PictureFormat format = PictureFormat::Bmp;
    // What the texts call the picture (Picture::source).
    std::string source;
    // ReaderRefused: the readers' refusal.
    PictureRead reading;
    // NotIndexed, BitmapWithoutColourTable: what the file's header says.
    int pngColourType = 0;
    int bitDepth = 0;
    // IndexOver15: the pixel and its colour.
    int x = 0;
    int y = 0;
    int index = 0;
    // On Ok: the picture's size and its colour table's first 16 colours
    // (black where the table has fewer).
    int32_t width = 0;
    int32_t height = 0;
    ColourTable colours{};
};

// `picture` as today's operations take it: an indexed PNG, or a bitmap of 4
// or 8 bits a pixel, whose every pixel's index is below 16; tRNS is not
// used. On Ok the canvas holds the picture at its top left, each pixel's
// index, and 0 everywhere else; on a refusal it is all 0.
PictureFileRead IndexedCanvasOf(const Picture& picture, SpriteCanvas& canvas);

// Reads the picture in `file`, open for reading, from its start, as
// ReadPictureBytes reads it, onto the canvas as IndexedCanvasOf puts it.
// `source` names it in the texts. A file that does not start as a picture
// does is refused from its first bytes alone. Moves the position.
PictureFileRead ReadPicture(ByteStream file, const std::string& source, SpriteCanvas& canvas);

// ReadPicture of the file at `path`, read whole (a regular file of at most
// kMostPictureFileBytes) and closed before the picture is read from it.
PictureFileRead ReadPictureFile(const char* path, SpriteCanvas& canvas);

// Writes the canvas's top-left `width` x `height` pixels at `path` as
// `format` (EncodePng4bpp's or EncodeBitmap4bpp's file) in `colours`, whole
// or not at all and never over one of `inputs` (io/whole_file.h): what kept
// it from being written, no failure when it was.
FileFailure WritePictureFile(const char* path, PictureFormat format, const SpriteCanvas& canvas, int32_t width,
                             int32_t height, const ColourTable& colours, const std::vector<InputFile>& inputs = {});
