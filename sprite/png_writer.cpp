// The indexed-PNG writer.
#include "sprite/png_writer.h"

#define ZLIB_CONST
#include <zlib.h>

#include "io/whole_file.h"
#include "sprite/png_reader.h"

namespace {

constexpr int kCompressionLevel = 9;
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;

void PutBigEndian32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// Length, type, data, and the CRC-32 of type and data.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    PutBigEndian32(out, static_cast<uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(crc32(0, Z_NULL, 0), out.data() + typeStart, static_cast<uInt>(4 + data.size()));
    PutBigEndian32(out, static_cast<uint32_t>(crc));
}

// The rows as the IDAT's stream holds them: each a filter byte 0, then two
// pixels a byte, the left one in the high four bits, an odd width's last
// low four bits 0.
std::vector<uint8_t> PackedRows(const SpriteCanvas& canvas, int32_t width, int32_t height)
{
    const int32_t rowBytes = (width + 1) / 2;
    std::vector<uint8_t> rows;
    rows.reserve(static_cast<size_t>(height) * static_cast<size_t>(1 + rowBytes));
    for (int32_t y = 0; y < height; ++y)
    {
        const uint8_t* line = canvas.pixels + y * kCanvasSide;
        rows.push_back(0);
        for (int32_t k = 0; k < rowBytes; ++k)
        {
            const uint8_t high = line[2 * k] & 0x0F;
            const uint8_t low = 2 * k + 1 < width ? line[2 * k + 1] & 0x0F : 0;
            rows.push_back(static_cast<uint8_t>(high << 4 | low));
        }
    }
    return rows;
}

// The zlib stream of `rows`; empty when zlib cannot have its memory.
std::vector<uint8_t> Compress(const std::vector<uint8_t>& rows)
{
    z_stream stream{};
    if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    std::vector<uint8_t> compressed(deflateBound(&stream, static_cast<uLong>(rows.size())));
    stream.next_in = rows.data();
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    compressed.resize(finished ? stream.total_out : 0);
    deflateEnd(&stream);
    return compressed;
}

} // namespace

std::vector<uint8_t> EncodePng4bpp(const SpriteCanvas& canvas, int32_t width, int32_t height,
                                   const ColourTable& colours)
{
    if (width < 1 || width > kCanvasSide || height < 1 || height > kCanvasSide)
        return {};
    const std::vector<uint8_t> compressed = Compress(PackedRows(canvas, width, height));
    if (compressed.empty())
        return {};

    std::vector<uint8_t> header;
    PutBigEndian32(header, static_cast<uint32_t>(width));
    PutBigEndian32(header, static_cast<uint32_t>(height));
    header.push_back(4); // bit depth
    header.push_back(3); // colour type: indexed
    header.push_back(0); // compression method: zlib
    header.push_back(0); // filter method: the five row filters
    header.push_back(0); // not interlaced
    std::vector<uint8_t> palette;
    for (const Rgb8& colour : colours)
        palette.insert(palette.end(), {colour.red, colour.green, colour.blue});

    std::vector<uint8_t> out(kPngSignature, kPngSignature + kPngSignatureSize);
    PutChunk(out, "IHDR", header);
    PutChunk(out, "PLTE", palette);
    // Colour 0's alpha 0; the colours tRNS does not name stay opaque.
    PutChunk(out, "tRNS", {0});
    PutChunk(out, "IDAT", compressed);
    PutChunk(out, "IEND", {});
    return out;
}

FileFailure WritePng4bpp(const char* path, const SpriteCanvas& canvas, int32_t width, int32_t height,
                         const ColourTable& colours, const std::vector<InputFile>& inputs)
{
    const std::vector<uint8_t> bytes = EncodePng4bpp(canvas, width, height, colours);
    if (bytes.empty())
        return FailureOf(FileProblem::WriteFailed, path);
    return WriteFileWhole(path, bytes, inputs);
}
