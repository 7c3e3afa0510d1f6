// Writes the bitmap fuzzers' seed bitmaps into the first folder named on the
// command line: pictures the reader accepts, each refusal, and a file cut
// short; and, into the second when one is named, the stream fuzzer's seeds:
// the stream vectors' pictures and streams, and the edge cases' streams.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "support/bmp_file.h"
#include "support/stream_vectors.h"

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
    if (argc != 2 && argc != 3)
    {
        fprintf(stderr, "usage: make_fuzz_seeds BITMAP_FOLDER [STREAM_FOLDER]\n");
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

        if (argc == 3)
        {
            const std::filesystem::path streams = argv[2];
            std::filesystem::create_directories(streams);
            for (const VectorPicture& picture : LoadVectorPictures(VORLIN_VECTORS_DIR))
            {
                WriteWholeFile((streams / (picture.name + ".raw")).string(), picture.raw);
                WriteWholeFile((streams / (picture.name + ".normal.hal")).string(), picture.normal);
                WriteWholeFile((streams / (picture.name + ".optimal.hal")).string(), picture.optimal);
            }
            for (const EdgeCase& edge : LoadEdgeCases(VORLIN_VECTORS_DIR))
                WriteWholeFile((streams / (edge.name + ".hal")).string(), edge.stream);
        }
    }
    catch (const std::exception& failure)
    {
        fprintf(stderr, "make_fuzz_seeds: %s\n", failure.what());
        return 1;
    }
    return 0;
}
