// A picture file as every import takes it and every export writes it: an
// indexed PNG or a Windows bitmap, told apart by the file's first bytes when
// reading and by the name's extension when writing. The converter keeps its
// own 4-bit bitmap reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/byte_stream.h"
#include "io/file_failure.h"
#include "io/file_identity.h"
#include "sprite/bitmap_reader.h"
#include "sprite/colour_table.h"
#include "sprite/png_reader.h"
#include "sprite/sprite_canvas.h"

enum class PictureFormat
{
    Bmp,
    Png,
};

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
    // A PNG the PNG reader refused (`png` says why).
    PngRefused,
    // A bitmap the bitmap reader refused (`bitmap` says why), in its order:
    // the size, the bit count, the compression.
    BitmapRefused,
    // A bitmap of `bitCount` 16, 24 or 32: colours, no colour table.
    BitmapWithoutColourTable,
    // An 8-bit bitmap whose pixel at `x`, `y` (from the top left) has
    // colour `index`, 16 or more: the first such pixel in row order.
    BitmapIndexOver15,
};

struct PictureFileRead
{
    PictureFileCode code = PictureFileCode::OpenFailed;
    // OpenFailed: why the file was refused, or its read failed.
    FileFailure file;
    // As the file's first bytes say: PNG's signature, anything else a bitmap.
    PictureFormat format = PictureFormat::Bmp;
    // PngRefused, and on Ok for a PNG: what the PNG reader found.
    PngReadResult png;
    // BitmapRefused: the bitmap reader's result.
    BitmapLoadResult bitmap = BmpOk;
    // A bitmap's biBitCount, once its header has been read.
    uint32_t bitCount = 0;
    // BitmapIndexOver15: the pixel and its colour.
    int x = 0;
    int y = 0;
    int index = 0;
    // On Ok: the picture's size and its colour table's first 16 colours
    // (black where the table has fewer).
    int32_t width = 0;
    int32_t height = 0;
    ColourTable colours{};
};

// Reads the picture in `file`, open for reading, from its start: a PNG as
// ReadIndexedPng reads it; a bitmap of 4 bits a pixel as the bitmap reader
// loads it (its checks in its order), one of 8 bits when it is uncompressed
// and every pixel's index is below 16. On Ok the canvas holds the picture at
// its top left, each pixel's index below 16, and 0 everywhere else; on a
// refusal it is all 0. Moves the position.
PictureFileRead ReadPicture(ByteStream file, SpriteCanvas& canvas);

// ReadPicture of the file at `path`, read whole (a regular file of at most
// kMostPictureFileBytes) and closed before the picture is read from it.
PictureFileRead ReadPictureFile(const char* path, SpriteCanvas& canvas);

// Writes the canvas's top-left `width` x `height` pixels at `path` as
// `format` (EncodePng4bpp's or EncodeBitmap4bpp's file) in `colours`, whole
// or not at all and never over one of `inputs` (io/whole_file.h): what kept
// it from being written, no failure when it was.
FileFailure WritePictureFile(const char* path, PictureFormat format, const SpriteCanvas& canvas, int32_t width,
                             int32_t height, const ColourTable& colours, const std::vector<InputFile>& inputs = {});
