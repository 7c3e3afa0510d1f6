// libFuzzer target: any bytes as a bitmap file for the reader and, when it
// accepts them, the picture's tiles inserted into a scratch ROM that is then
// checked byte for byte against the run the returned size implies.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "canvas_check.h"
#include "sprite/bitmap_reader.h"
#include "sprite/tile_writer.h"
#include "support/scratch_file.h"
#include "support/tile_decoder.h"

namespace {

constexpr uint8_t kFiller = 0xA5;
constexpr size_t kRomLength = 0x1000;

// bfReserved1, a header byte the reader never looks at: it chooses where the
// run starts, so that mutating it moves the run without changing the picture.
constexpr size_t kStartSelectorOffset = 6;

// The bitmap and the ROM, one pair per process and rewritten for every input;
// in memory when /dev/shm is there, as each tile costs sixteen flushes.
struct ScratchPaths
{
    std::string bitmap;
    std::string rom;

    ScratchPaths()
    {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::is_directory("/dev/shm", error)
                                                 ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
        const std::string stem = "vorlin-fuzz-" + std::to_string(getpid());
        bitmap = (folder / (stem + ".bmp")).string();
        rom = (folder / (stem + ".smc")).string();
    }

    ~ScratchPaths()
    {
        std::error_code ignored;
        std::filesystem::remove(bitmap, ignored);
        std::filesystem::remove(rom, ignored);
    }
};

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const ScratchPaths paths;
    WriteWholeFile(paths.bitmap, Bytes(data, data + size));

    const auto canvas = std::make_unique<SpriteCanvas>();
    ClearCanvas(*canvas);
    int32_t width = 0;
    int32_t height = 0;
    const BitmapLoadResult result = LoadBitmap4bpp(paths.bitmap.c_str(), *canvas, width, height);
    // The file is there: failing to open it means an earlier load kept its stream.
    Require(result != BmpOpenFailed, "the reader could not open an existing file");
    if (result != BmpOk)
        return 0;
    CheckCanvas(*canvas, width, height);

    WriteWholeFile(paths.rom, Bytes(kRomLength, kFiller));
    const uint32_t start = RunStart(data, size);
    FILE* rom = fopen(paths.rom.c_str(), "rb+");
    Require(rom != nullptr, "cannot open the scratch ROM");
    const bool inserted = InsertTiles(rom, start, *canvas, width, height);
    fclose(rom);
    Require(inserted, "InsertTiles refused a size the reader accepted");
    const std::string wrong = CheckTileRun(Bytes(kRomLength, kFiller), ReadWholeFile(paths.rom),
                                           start, width / 8, height / 8, CanvasPixels(*canvas));
    Require(wrong.empty(), wrong.c_str());
    return 0;
}
