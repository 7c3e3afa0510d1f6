// libFuzzer target: any bytes as a bitmap for the reader and, when it
// accepts them and they could hold its pixels, the picture's tiles inserted
// into a small ROM image, both held in memory behind the byte stream; the
// image is then checked byte for byte against the run the returned size
// implies.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas_check.h"
#include "io/byte_stream.h"
#include "sprite/bitmap_reader.h"
#include "sprite/tile_writer.h"
#include "support/tile_decoder.h"

namespace {

constexpr uint8_t kFiller = 0xA5;
constexpr size_t kRomLength = 0x1000;

// bfReserved1, a header byte the reader never looks at: it chooses where the
// run starts, so that mutating it moves the run without changing the picture.
constexpr size_t kStartSelectorOffset = 6;

uint32_t RunStart(const uint8_t* data, size_t size)
{
    const uint8_t selector = size > kStartSelectorOffset ? data[kStartSelectorOffset] : 0;
    switch (selector & 3)
    {
    case 0:
        return 0x200;
    case 1:
        return kRomLength - 24; // straddles the old end
    case 2:
        return kRomLength; // grows the file with no gap
    default:
        return kRomLength + 1 + (selector >> 2); // opens a gap of 1 to 64 zero bytes
    }
}

// One canvas for the process, cleared for every input.
SpriteCanvas g_canvas;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryFile bitmap;
    bitmap.bytes.assign(data, data + size);
    ClearCanvas(g_canvas);
    int32_t width = 0;
    int32_t height = 0;
    const BitmapLoadResult result = LoadBitmap4bppFromStream(bitmap, g_canvas, width, height);
    Require(result == BmpOk || result == BmpTooLarge || result == BmpNot16Color || result == BmpCompressed,
            "the reader returned a code a stream cannot give");
    if (result != BmpOk)
        return 0;
    CheckCanvas(g_canvas, width, height);
    // A header may claim 256 x 256 pixels in a file of a few bytes, which
    // the reader accepts as a picture cut short. Inserted are the pictures
    // whose pixels, half a byte each, the input could hold: the cost of an
    // input then grows with its length, which a run may cap.
    if (int64_t{width} * height > 2 * static_cast<int64_t>(size))
        return 0;

    const Bytes before(kRomLength, kFiller);
    MemoryFile rom;
    rom.bytes = before;
    const uint32_t start = RunStart(data, size);
    Require(InsertTiles(rom, start, g_canvas, width, height), "InsertTiles refused a size the reader accepted");
    const std::string wrong = CheckTileRun(before, rom.bytes, start, width / 8, height / 8, CanvasPixels(g_canvas));
    Require(wrong.empty(), wrong.c_str());
    return 0;
}
