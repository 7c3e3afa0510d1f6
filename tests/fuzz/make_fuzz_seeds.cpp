// Writes the fuzzer's seed bitmaps into the folder named on the command line:
// pictures the reader accepts, each refusal, and a file cut short.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "support/bmp_file.h"

namespace {

// Byte 6 (bfReserved1) chooses where the fuzzer starts the run; see
// fuzz_bitmap_insert.cpp.
enum RunStartChoice : uint8_t
{
    InsideTheRom = 0,
    StraddlingTheEnd = 1,
    AtTheEnd = 2,
    OnePastTheEnd = 3,
};

Bytes Picture(int32_t width, int32_t height, RunStartChoice start = InsideTheRom)
{
    BmpDescription description;
    description.width = width;
    description.height = height;
    description.pixel = MixedColour;
    // Not zero, so that a reader taking padding for pixels leaves colours on the canvas.
    description.padding = 0xEE;
    Bytes file = MakeBmp(description);
    file[6] = start;
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: make_fuzz_seeds FOLDER\n");
        return 2;
    }
    try
    {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        const auto write = [&](const char* name, const Bytes& contents) {
            WriteWholeFile((folder / name).string(), contents);
        };

        write("8x8.bmp", Picture(8, 8));
        write("16x8-straddling-the-end.bmp", Picture(16, 8, StraddlingTheEnd));
        write("12x3-no-whole-tile.bmp", Picture(12, 3));
        write("24x16-top-down-at-the-end.bmp", Picture(24, -16, AtTheEnd));
        write("256x256-one-past-the-end.bmp", Picture(256, 256, OnePastTheEnd));

        BmpDescription eightBit;
        eightBit.bitCount = 8;
        write("8bpp.bmp", MakeBmp(eightBit));

        BmpDescription compressed;
        compressed.compression = 2; // BI_RLE4
        write("rle4.bmp", MakeBmp(compressed));

        Bytes truncated = Picture(64, 64);
        truncated.resize(truncated.size() / 2);
        write("64x64-truncated.bmp", truncated);
    }
    catch (const std::exception& failure)
    {
        fprintf(stderr, "make_fuzz_seeds: %s\n", failure.what());
        return 1;
    }
    return 0;
}
