// Reads a PNG of every colour type and bit depth PNG defines (grey, grey
// with alpha, truecolour, truecolour with alpha, indexed), interlaced or not,
// of up to 256 x 256 pixels, held in memory, into a Picture. It never reads
// outside the bytes it is given, whatever they hold, and holds no more than
// the picture's rows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sprite/picture.h"

// Why a PNG is refused. The reader walks the chunks first, to IEND (each
// chunk's extent and CRC, then what it says), inflates the picture data only
// once the whole file has been walked (the first fault in it, row by row),
// and checks an indexed picture's indices last.
enum class PngReadCode
{
    Ok,
    // The first eight bytes are not the PNG signature (or there are fewer).
    NotPng,
    // The file ends inside a chunk, or straight after the signature.
    Truncated,
    // `chunk`'s CRC does not match its type and data.
    BadCrc,
    // The first chunk is `chunk`, not IHDR.
    HeaderNotFirst,
    // IHDR's data is `length` bytes, not 13.
    BadHeaderLength,
    // `width` or `height` is 0 or over 256.
    BadSize,
    // `colourType` is none of PNG's (1, 5, 7 and up).
    BadColourType,
    // A `bitDepth` that `colourType` does not allow: indexed 1, 2, 4 or 8;
    // grey 1, 2, 4, 8 or 16; the others 8 or 16.
    BadBitDepth,
    // IHDR's compression method (`method`) is not 0.
    UnknownCompressionMethod,
    // IHDR's filter method (`method`) is not 0.
    UnknownFilterMethod,
    // IHDR's interlace method (`method`) is neither 0 (none) nor 1 (Adam7).
    UnknownInterlaceMethod,
    // `chunk` where it cannot be: a second IHDR, an indexed picture's second
    // PLTE, or an IDAT after another chunk has followed the IDATs.
    ChunkOutOfOrder,
    // An indexed picture's IDAT (or IEND, when there is no IDAT) before any
    // PLTE. The other colour types need none, and a PLTE of theirs is
    // skipped unread.
    NoPalette,
    // PLTE's data is `length` bytes: not 3 to 768, or not a multiple of 3.
    BadPaletteLength,
    // `chunk` is critical (its first letter is not lower case) and none of
    // IHDR, PLTE, IDAT and IEND.
    UnknownCriticalChunk,
    // The file ends after a whole chunk, before IEND.
    NoEnd,
    // IEND comes with no IDAT before it.
    NoImageData,
    // The IDATs' zlib stream is not one (a bad header, a preset dictionary,
    // bad data, a bad check value) or their data ends before the stream does.
    BrokenStream,
    // The stream ends before the picture's rows do.
    StreamTooShort,
    // The stream holds more than the picture's rows.
    StreamTooLong,
    // A row's filter byte is `filter`, not 0 to 4.
    BadFilter,
    // The pixel at `x`, `y` (from the top left) has colour `index`, not below
    // the `paletteEntries` PLTE holds: the first such pixel in row order,
    // interlaced or not.
    IndexOutsidePalette,
};

// What the reader found; each field is set from the point the reader has
// read it on, so that a refusal's text can name what it is about.
struct PngReadResult
{
    PngReadCode code = PngReadCode::NotPng;
    // The chunk a refusal names, as its four type bytes and a zero.
    char chunk[5] = {};
    // BadHeaderLength, BadPaletteLength: the chunk's data length.
    uint32_t length = 0;
    // From IHDR on: what it says.
    uint32_t width = 0;
    uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
    // The Unknown*Method refusals: the method found.
    int method = 0;
    // From an indexed picture's PLTE on: its number of colours, 1 to 256.
    int paletteEntries = 0;
    // BadFilter: the filter byte found.
    int filter = 0;
    // IndexOutsidePalette: the pixel and its colour.
    int x = 0;
    int y = 0;
    int index = 0;
};

// The eight bytes every PNG starts with.
constexpr size_t kPngSignatureSize = 8;
extern const uint8_t kPngSignature[kPngSignatureSize];

// True when `data` starts with the PNG signature.
bool HasPngSignature(const uint8_t* data, size_t size);

// Reads the PNG in `data` (`size` bytes) into `picture`, every field but
// its source. CRCs are checked for every chunk; of the ancillary chunks only
// tRNS is read (an indexed picture's alphas, a grey or truecolour picture's
// colour key, compared at the file's own bit depth), the others are skipped.
// Inflating stops at the exact size of the picture's rows, so that a small
// file that inflates to a huge one costs no more than the picture. On a
// refusal the picture is left empty (ClearPicture).
PngReadResult ReadPngPicture(const uint8_t* data, size_t size, Picture& picture);
