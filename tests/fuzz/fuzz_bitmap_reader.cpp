// libFuzzer target: any bytes as a bitmap for the reader, and as a picture
// file for the reader every import uses (8-bit bitmaps among them), read
// from a stream over the bytes in memory, so that an input costs no file
// and no system call.
#include <cstdint>
#include <cstdio>

#include "canvas_check.h"
#include "sprite/bitmap_reader.h"
#include "sprite/picture_file.h"

namespace {

// One canvas for the process: cleared for every input, and as a global it
// still has ASan's redzones on both sides.
SpriteCanvas g_canvas;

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
    Require(result == BmpOk || result == BmpTooLarge || result == BmpNot16Color || result == BmpCompressed,
            "the reader returned a code a stream cannot give");
    if (result == BmpOk)
        CheckCanvas(g_canvas, width, height);

    // The picture reader clears the canvas itself: it starts from the 4-bit
    // reader's leftovers.
    const PictureFileRead read = ReadPicture(file, g_canvas);
    fclose(file);
    Require(read.code != PictureFileCode::OpenFailed, "a file in memory could not be read");
    if (read.code == PictureFileCode::Ok)
        CheckCanvas(g_canvas, read.width, read.height);
    else
        CheckCanvasClear(g_canvas);
    return 0;
}
