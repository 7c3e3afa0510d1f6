// libFuzzer target: any bytes as a PNG for the reader, in a buffer of their
// exact size, read into a picture. Every whole chunk's CRC is rewritten to
// match before reading, so that a mutation inside a chunk reaches what the
// chunk says (the header, the palette, tRNS, the zlib stream, the filters)
// instead of stopping at its CRC.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "canvas_check.h"
#include "picture_check.h"
#include "sprite/png_reader.h"

namespace {

// One picture for the process, so that its room is taken once.
Picture g_picture;

uint32_t BigEndian32(const uint8_t* bytes)
{
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// From behind the signature, chunk by chunk while they are whole.
void RewriteCrcs(uint8_t* file, size_t size)
{
    for (size_t at = kPngSignatureSize; size - at >= 12;)
    {
        const uint32_t length = BigEndian32(file + at);
        if (length > size - at - 12)
            return;
        const uint32_t crc = static_cast<uint32_t>(crc32(0L, file + at + 4, 4 + length));
        uint8_t* stored = file + at + 8 + length;
        for (int i = 0; i < 4; ++i)
            stored[i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += 12 + size_t{length};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::unique_ptr<uint8_t[]> file(new uint8_t[size]);
    if (size > 0)
        memcpy(file.get(), data, size);
    if (size >= kPngSignatureSize)
        RewriteCrcs(file.get(), size);

    const PngReadResult result = ReadPngPicture(file.get(), size, g_picture);
    switch (result.code)
    {
    case PngReadCode::Ok:
        Require(g_picture.pngColourType == result.colourType && g_picture.bitDepth == result.bitDepth,
                "a picture of another colour type or depth than IHDR's");
        Require(g_picture.pngColourType != 3 ||
                    g_picture.colourTable.size() == static_cast<size_t>(result.paletteEntries),
                "a colour table of another length than PLTE's");
        CheckPicture(g_picture);
        return 0;
    case PngReadCode::BadCrc:
        Require(false, "a CRC refused after it was rewritten");
        break;
    case PngReadCode::IndexOutsidePalette:
        Require(result.x >= 0 && static_cast<uint32_t>(result.x) < result.width && result.y >= 0 &&
                    static_cast<uint32_t>(result.y) < result.height,
                "a refused pixel outside the picture");
        Require(result.index >= result.paletteEntries, "a pixel refused for an index its palette has");
        break;
    default:
        break;
    }
    CheckPictureEmpty(g_picture);
    return 0;
}
