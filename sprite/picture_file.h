// A picture file as every import takes it and every export writes it: a PNG
// or a Windows bitmap, told apart by the file's first bytes when reading and
// by the name's extension when writing. Read once, it is a Picture, which
// the front ends hand to the operations; they put it on the 16-colour canvas
// below. The converter keeps its own 4-bit bitmap reader.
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

// Why a picture is refused: its file (ReadPictureFile), or what keeps it off
// the 16-colour canvas (IndexedCanvasOf).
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

// The picture in the file at `path` (UTF-8), read once, whole (a regular
// file of at most kMostPictureFileBytes), and closed before the picture is
// read from its bytes as ReadPictureBytes reads them, `path` its source: Ok,
// OpenFailed or ReaderRefused. On a refusal `picture` is empty but for its
// source.
PictureFileRead ReadPictureFile(const std::string& path, Picture& picture);

// Writes the canvas's top-left `width` x `height` pixels at `path` as
// `format` (EncodePng4bpp's or EncodeBitmap4bpp's file) in `colours`, whole
// or not at all and never over one of `inputs` (io/whole_file.h): what kept
// it from being written, no failure when it was.
FileFailure WritePictureFile(const char* path, PictureFormat format, const SpriteCanvas& canvas, int32_t width,
                             int32_t height, const ColourTable& colours, const std::vector<InputFile>& inputs = {});
