// libFuzzer target: any bytes as a bitmap for the converter's reader, read
// from a stream over the bytes in memory, so that an input costs no file and
// no system call; and as a picture file for the readers every other reader
// uses, into a picture (bitmaps of every depth, and PNGs), then onto the
// canvas today's operations take; and past a bitmap file's header, as the
// clipboard's DIB.
#include <cstdint>
#include <cstdio>

#include "canvas_check.h"
#include "picture_check.h"
#include "sprite/bitmap_reader.h"
#include "sprite/picture_file.h"
#include "sprite/picture_reader.h"

namespace {

// One canvas and one picture for the process: cleared for every input, and
// as a global the canvas still has ASan's redzones on both sides.
SpriteCanvas g_canvas;
Picture g_picture;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Read only: the stream never writes through the cast. Unlike a file, it
    // refuses a seek past its end, which the reader takes as the end of the file.
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    Require(file != nullptr, "fmemopen failed");

    ClearCanvas(g_canvas);
    int32_t width = 0;
    int32_t height = 0;
    const BitmapLoadResult result = LoadBitmap4bppFromStream(file, g_canvas, width, height);
    fclose(file);
    Require(result == BmpOk || result == BmpTooLarge || result == BmpNot16Color || result == BmpCompressed,
            "the reader returned a code a stream cannot give");
    if (result == BmpOk)
        CheckCanvas(g_canvas, width, height);

    // A bitmap file's seed, without its 14-byte file header, is a DIB.
    constexpr size_t kFileHeaderBytes = 14;
    if (size >= kFileHeaderBytes)
    {
        const PictureRead dib = ReadDibBytes(data + kFileHeaderBytes, size - kFileHeaderBytes, "fuzz", g_picture);
        if (dib.code == PictureReadCode::Ok)
            CheckPicture(g_picture);
        else
            CheckPictureEmpty(g_picture);
    }

    const PictureRead read = ReadPictureBytes(data, size, "fuzz", g_picture);
    Require(g_picture.source == "fuzz", "the picture lost its source");
    if (read.code != PictureReadCode::Ok)
    {
        CheckPictureEmpty(g_picture);
        return 0;
    }
    CheckPicture(g_picture);
    // The canvas is cleared by the conversion itself: it starts from the
    // 4-bit reader's leftovers.
    const PictureFileRead onCanvas = IndexedCanvasOf(g_picture, g_canvas);
    if (onCanvas.code == PictureFileCode::Ok)
        CheckCanvas(g_canvas, onCanvas.width, onCanvas.height);
    else
        CheckCanvasClear(g_canvas);
    return 0;
}
