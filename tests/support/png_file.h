// PNG files made by the tests and the fuzz seeds, written here from the
// format's own rules rather than by the program's PNG code: every colour type
// at every bit depth, interlaced or not, with a filter of the test's choosing
// on each row, and every kind of fault a reader must refuse.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/scratch_file.h"

struct PngChunk
{
    std::string type;
    Bytes data;
    // The CRC written is one off the right one.
    bool badCrc = false;
};

struct PngDescription
{
    uint32_t width = 8;
    uint32_t height = 8;
    uint8_t bitDepth = 4;
    uint8_t colourType = 3;
    uint8_t compressionMethod = 0;
    uint8_t filterMethod = 0;
    uint8_t interlace = 0; // 1: Adam7
    // The colour index of the pixel at x, y (from the top left); for the
    // other colour types, the value of each of its samples. Masked to the
    // bit depth.
    std::function<unsigned(int x, int y)> pixel = [](int, int) { return 0u; };
    // When set, each sample of its own in place of `pixel`'s one value:
    // sample `channel` of the pixel at x, y, in the colour type's order
    // (grey, alpha; red, green, blue, alpha).
    std::function<unsigned(int x, int y, int channel)> sample;
    // PLTE's number of colours (0: no PLTE), the colour of entry i as 0xRRGGBB.
    int paletteEntries = 16;
    std::function<uint32_t(int index)> colour = [](int index) { return 0x0F1F2Fu * static_cast<uint32_t>(index); };
    // A tRNS of one byte 0 after PLTE: colour 0 transparent.
    bool transparentColour0 = true;
    // When not empty, tRNS's data in place of that one byte, after PLTE or,
    // without one, after IHDR.
    Bytes transparency;
    // The filter type (0 to 4, or any byte to spoil it) of the n-th row
    // stored, counting the rows of every pass in turn.
    std::function<uint8_t(int row)> filter = [](int) { return uint8_t{0}; };
    // The zlib stream split into this many IDAT chunks, as evenly as it goes
    // (some empty when the stream is shorter).
    int idatChunks = 1;
    // Ancillary chunks: gAMA after IHDR, tEXt after PLTE, tIME after the IDATs.
    bool ancillaryChunks = false;
    // Bytes added to the end of the stored rows (zeros) or, negative, taken
    // off, before they are compressed.
    int extraRowBytes = 0;
};

// The rows as the IDATs' stream holds them: per pass, each row's filter
// byte, then its filtered bytes.
Bytes PngRows(const PngDescription& description);

// IHDR, PLTE, tRNS, the IDATs, IEND, and the ancillary chunks asked for.
std::vector<PngChunk> MakePngChunks(const PngDescription& description);

// The signature, then each chunk with its length and CRC.
Bytes AssemblePng(const std::vector<PngChunk>& chunks);

// AssemblePng(MakePngChunks(description)).
Bytes MakePng(const PngDescription& description);

// The chunks of a file that starts with the signature, each marked
// `badCrc` when its CRC does not match; throws when the file does not
// divide into whole chunks.
std::vector<PngChunk> SplitPngChunks(const Bytes& file);

// The index of the first chunk of `type` in `chunks`; throws when there is none.
size_t FindChunk(const std::vector<PngChunk>& chunks, const std::string& type);
