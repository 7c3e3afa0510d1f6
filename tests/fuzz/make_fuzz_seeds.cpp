// Writes the bitmap fuzzers' seed bitmaps into the first folder named on the
// command line: pictures the readers accept at every depth, each refusal,
// and files cut short; into the second when one is named, the stream fuzzer's seeds: the
// stream vectors' pictures and streams, and the edge cases' streams; and into
// the third when one is named, the PNG reader's seeds: every colour type at
// every bit depth, interlaced and not, every filter, several IDATs, a short
// palette, tRNS of each kind, extra chunks, and files it refuses; and into the fourth when one is named, the
// import target's cases (import_case.h): each placement into images with and
// without the copier header and the expansion, over shared, undecodable and
// free entries, at the tables, the internal header and past the end.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "import_case.h"
#include "support/bmp_file.h"
#include "support/png_file.h"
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

PngDescription SeedPng(uint32_t width, uint32_t height, uint8_t bitDepth, uint8_t interlace)
{
    PngDescription d;
    d.width = width;
    d.height = height;
    d.bitDepth = bitDepth;
    d.interlace = interlace;
    d.paletteEntries = bitDepth >= 4 ? 16 : 1 << bitDepth;
    const unsigned colours = static_cast<unsigned>(d.paletteEntries);
    d.pixel = [colours](int x, int y) { return static_cast<unsigned>(x * 5 + y * 3 + x * y) % colours; };
    d.filter = [](int row) { return static_cast<uint8_t>(row % 5); };
    return d;
}

void WritePngSeeds(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& name, const Bytes& contents) {
        WriteWholeFile((folder / name).string(), contents);
    };
    for (uint8_t depth : {1, 2, 4, 8})
        for (uint8_t interlace : {0, 1})
            write(std::to_string(depth) + "bit" + (interlace ? "-interlaced" : "") + ".png",
                  MakePng(SeedPng(19, 13, depth, interlace)));
    write("64x64.png", MakePng(SeedPng(64, 64, 4, 0)));
    write("128x128-interlaced.png", MakePng(SeedPng(128, 128, 4, 1)));

    PngDescription split = SeedPng(32, 32, 4, 0);
    split.idatChunks = 4;
    split.ancillaryChunks = true;
    write("four-idats-and-ancillary-chunks.png", MakePng(split));
    PngDescription shortPalette = SeedPng(16, 8, 4, 0);
    shortPalette.paletteEntries = 5;
    write("short-palette-index-outside.png", MakePng(shortPalette));
    PngDescription over15 = SeedPng(16, 8, 8, 1);
    over15.paletteEntries = 256;
    over15.pixel = [](int x, int y) { return static_cast<unsigned>(x * 16 + y); };
    over15.transparency = {0, 40, 80, 120, 160, 200, 255};
    write("8bit-256-colours-and-their-alphas.png", MakePng(over15));

    // Every colour type but indexed at every depth it allows, every other one
    // interlaced, the grey and truecolour ones with a colour key.
    struct ColourType
    {
        uint8_t colourType;
        uint8_t bitDepth;
        const char* name;
    };
    // clang-format off
    const ColourType colourTypes[] = {
        {0, 1, "grey-1bit"},
        {0, 2, "grey-2bit"},
        {0, 4, "grey-4bit"},
        {0, 8, "grey-8bit"},
        {0, 16, "grey-16bit"},
        {2, 8, "truecolour-8bit"},
        {2, 16, "truecolour-16bit"},
        {4, 8, "grey-with-alpha-8bit"},
        {4, 16, "grey-with-alpha-16bit"},
        {6, 8, "truecolour-with-alpha-8bit"},
        {6, 16, "truecolour-with-alpha-16bit"},
    };
    // clang-format on
    for (size_t i = 0; i < sizeof colourTypes / sizeof colourTypes[0]; ++i)
    {
        const ColourType& type = colourTypes[i];
        PngDescription d = SeedPng(11, 9, type.bitDepth, static_cast<uint8_t>(i % 2));
        d.colourType = type.colourType;
        d.paletteEntries = 0;
        const unsigned values = 1u << type.bitDepth;
        d.sample = [values](int x, int y, int channel) {
            return static_cast<unsigned>(x * 37 + y * 11 + channel * 101 + x * y) % values;
        };
        if (type.colourType == 0)
            d.transparency = {0, 1};
        else if (type.colourType == 2)
            d.transparency = {0, 1, 0, 2, 0, 3};
        write(std::string(type.name) + ".png", MakePng(d));
    }
    PngDescription badFilter = SeedPng(8, 8, 4, 0);
    badFilter.filter = [](int row) { return static_cast<uint8_t>(row == 5 ? 9 : 0); };
    write("bad-filter.png", MakePng(badFilter));
    PngDescription longStream = SeedPng(8, 8, 4, 0);
    longStream.extraRowBytes = 100;
    write("stream-too-long.png", MakePng(longStream));

    std::vector<PngChunk> critical = MakePngChunks(SeedPng(8, 8, 4, 0));
    critical.insert(critical.begin() + 1, PngChunk{"CgBI", {0, 0, 0, 0}});
    write("unknown-critical-chunk.png", AssemblePng(critical));
    Bytes truncated = MakePng(SeedPng(32, 32, 4, 0));
    truncated.resize(truncated.size() - 30);
    write("truncated.png", truncated);
}

// A case with a few streams in the game's bytes and entries showing them:
// entries 0 to 2 share stream 0 (a 64 x 64 picture), entry 3 shows stream 1
// (512 literal bytes, as a 32 x 32 picture), entry 4 shows a stream without
// its end, entry 5 raw bytes, entry 6 points inside stream 0 and entry 7 at
// the internal header; the others show nothing. The request: entry 3 in
// place, no palette, a 32 x 32 picture.
ImportCase BaseCase()
{
    ImportCase c;
    c.paletteSeed = 7;
    c.streams = {
        {StreamOfPicture, RegionCode, 0x1234, 1, {}},
        {StreamOfLiterals, RegionBetweenTables, 0x400, 511, {}},
        {StreamWithoutEnd, RegionBehindTables, 0x99, 0, {}},
        {StreamOfRawBytes, RegionCode, 0x77777, 0, {0x01, 0xAA, 0xBB, 0x81, 0x00, 0x05, 0xFF}},
    };
    c.entries.fill(CaseEntry(EntryWithNothing, 0));
    for (int entry = 0; entry < 3; ++entry)
        c.entries[static_cast<size_t>(entry)] = CaseEntry(EntryOfStream, 0);
    c.entries[3] = CaseEntry(EntryOfStream, 1);
    c.entries[4] = CaseEntry(EntryOfStream, 2);
    c.entries[5] = CaseEntry(EntryOfStream, 3);
    c.entries[6] = CaseEntry(EntryInsideStream, 4);
    c.entries[7] = CaseEntry(EntryOddPointer, 2);
    c.enemies = {{3, 4, 9}, {40, 4, 9}, {200, 1, 0x40}};
    c.entry = 3;
    c.placement = 0;
    c.palette = 0xFF;
    c.colourSeed = 3;
    for (int i = 0; i < 512; ++i)
        c.pixels.push_back(static_cast<uint8_t>(i % 16 < 4 ? 0 : i * 37 >> 2));
    return c;
}

void WriteImportSeeds(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& name, const ImportCase& c) {
        WriteWholeFile((folder / (name + ".case")).string(), WriteImportCase(c));
    };
    write("in-place", BaseCase());

    ImportCase shared = BaseCase();
    shared.copierHeader = true;
    shared.entry = 1;
    shared.palette = 5;
    shared.pictureSize = 1; // 64 x 32
    shared.entries[6] = CaseEntry(EntryWithNothing, 0);
    write("in-place-shared-with-a-palette", shared);

    ImportCase unreadable = BaseCase();
    unreadable.entry = 4;
    write("in-place-unreadable", unreadable);

    ImportCase code = BaseCase();
    code.placement = 1;
    code.addressChoice = AddressAnywhere;
    code.address = 0x20000;
    write("at-an-address-over-the-game", code);
    code.overwrite = true;
    code.copierHeader = true;
    code.pictureSize = 2; // 32 x 64
    write("at-an-address-over-the-game-with-overwrite", code);

    ImportCase own = BaseCase();
    own.placement = 1;
    own.addressChoice = AddressNearStream;
    own.address = 0x01000000; // stream 1, entry 3's own
    write("at-an-address-over-its-own-stream", own);

    for (uint32_t table = 0; table < 4; ++table)
    {
        ImportCase near = BaseCase();
        near.copierHeader = table % 2 == 1;
        near.placement = 1;
        near.overwrite = true;
        near.addressChoice = AddressNearTable;
        near.address = table << 24 | 0x7F0; // the stream's first bytes before the table
        write("at-an-address-into-table-" + std::to_string(table), near);
    }

    ImportCase end = BaseCase();
    end.placement = 1;
    end.addressChoice = AddressNearEnd;
    end.address = 0x800 + 0x40; // a gap of 64 zero bytes
    write("at-an-address-past-the-end", end);
    end.address = 0x800 - 0x20; // straddling the end
    end.overwrite = true;
    write("at-an-address-across-the-end", end);

    ImportCase expanded = BaseCase();
    expanded.expanded = true;
    expanded.expansionLength = 0x5000; // 80 KiB: bank F0 and part of F1
    expanded.streams.push_back({StreamOfPicture, RegionExpansion, 0, 0, {}});
    expanded.entries[8] = CaseEntry(EntryOfStream, 4);
    expanded.expansionBytes = {{0x900, 0x55}, {0x12000, 0x01}};
    expanded.placement = 2;
    expanded.palette = 31;
    write("free-space", expanded);
    expanded.copierHeader = true;
    expanded.placement = 1;
    expanded.addressChoice = AddressInExpansion;
    expanded.address = 0xFFF0; // across banks F0 and F1
    write("at-an-address-in-the-expansion", expanded);

    ImportCase noRoom = BaseCase();
    noRoom.placement = 2;
    write("free-space-without-an-expansion", noRoom);
    noRoom.expanded = true;
    noRoom.expand = true;
    write("free-space-after-expanding", noRoom);
    expanded.expand = true;
    write("at-an-address-expanding-the-image", expanded);

    ImportCase wrongSize = BaseCase();
    wrongSize.pictureSize = 3;
    write("a-picture-of-no-size-of-the-game", wrongSize);
    ImportCase badPalette = BaseCase();
    badPalette.palette = 32;
    write("palette-32", badPalette);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 5)
    {
        fprintf(stderr, "usage: make_fuzz_seeds BITMAP_FOLDER [STREAM_FOLDER [PNG_FOLDER [IMPORT_FOLDER]]]\n");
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
        eightBit.width = 13;
        eightBit.pixel = [](int x, int y) { return static_cast<uint8_t>((x + y) % 16); };
        write("8bpp.bmp", MakeBmp(eightBit));
        eightBit.pixel = [](int x, int y) { return static_cast<uint8_t>(x == 7 && y == 3 ? 16 : x); };
        write("8bpp-index-16.bmp", MakeBmp(eightBit));
        BmpDescription trueColour;
        trueColour.bitCount = 24;
        write("24bpp.bmp", MakeBmp(trueColour));

        // The other depths and masks, their pixels' values varied.
        const auto varied = [](int x, int y) { return static_cast<uint32_t>(x * 2654435761u ^ y * 40503u); };
        BmpDescription oneBit;
        oneBit.bitCount = 1;
        oneBit.width = 19;
        oneBit.colourCount = 2;
        oneBit.pixel = [](int x, int y) { return static_cast<uint8_t>((x + y) % 2); };
        write("1bpp.bmp", MakeBmp(oneBit));
        BmpDescription shortTable = eightBit;
        shortTable.colourCount = 5;
        write("8bpp-short-table.bmp", MakeBmp(shortTable));
        BmpDescription rgb555;
        rgb555.bitCount = 16;
        rgb555.value = varied;
        write("16bpp-555.bmp", MakeBmp(rgb555));
        BmpDescription rgb565 = rgb555;
        rgb565.compression = 3; // BI_BITFIELDS, the masks after a 40-byte header
        rgb565.masks = {0xF800, 0x07E0, 0x001F, 0};
        write("16bpp-565-bitfields.bmp", MakeBmp(rgb565));
        BmpDescription bgrx;
        bgrx.bitCount = 32;
        bgrx.value = varied;
        write("32bpp.bmp", MakeBmp(bgrx));
        BmpDescription bgra = bgrx;
        bgra.compression = 3;
        bgra.infoHeaderSize = 124; // V5
        bgra.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
        write("32bpp-v5-alpha.bmp", MakeBmp(bgra));
        bgra.infoHeaderSize = 108; // V4
        bgra.height = -8;
        bgra.masks = {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000};
        write("32bpp-v4-10-10-10-2-top-down.bmp", MakeBmp(bgra));
        Bytes cutTrueColour = MakeBmp(trueColour);
        cutTrueColour.resize(cutTrueColour.size() - 30);
        write("24bpp-cut-short.bmp", cutTrueColour);

        BmpDescription compressed;
        compressed.compression = 2; // BI_RLE4
        write("rle4.bmp", MakeBmp(compressed));

        Bytes truncated = Picture(64, 64);
        truncated.resize(truncated.size() / 2);
        write("64x64-truncated.bmp", truncated);

        if (argc >= 3)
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
        if (argc >= 4)
            WritePngSeeds(argv[3]);
        if (argc == 5)
            WriteImportSeeds(argv[4]);
    }
    catch (const std::exception& failure)
    {
        fprintf(stderr, "make_fuzz_seeds: %s\n", failure.what());
        return 1;
    }
    return 0;
}
