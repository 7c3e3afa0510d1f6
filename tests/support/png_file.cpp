// PNG files made by the tests.
#include "support/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

void PutBigEndian(Bytes& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// Samples in one pixel; grey (0), palette (3) and unknown colour types all count as one, so rows
// can be made even for a colour type that PNG does not define.
int Channels(uint8_t colourType)
{
    switch (colourType)
    {
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 1;
    }
}

// One pass over the image: it takes columns x0, x0 + dx, ... of rows y0, y0 + dy, ....
struct Pass
{
    int x0;
    int y0;
    int dx;
    int dy;
};

std::vector<Pass> Passes(const PngDescription& d)
{
    // Any interlace value but 0 gives the seven passes, so a header with an undefined value still
    // comes with complete rows.
    if (d.interlace == 0)
        return {{0, 0, 1, 1}};
    // The rows are stored in this order, and together the passes take each pixel once.
    return {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
}

// The row's samples packed as PNG stores them, before filtering.
Bytes PackRow(const PngDescription& d, const Pass& pass, int y, int passWidth)
{
    const int depth = d.bitDepth;
    const int channels = Channels(d.colourType);
    // Rounded up to whole bytes below: 5 pixels of one 4-bit sample make 20 bits, so 3 bytes, with
    // the last four bits left 0.
    const int bits = passWidth * channels * depth;
    Bytes row(static_cast<size_t>((bits + 7) / 8), 0);
    int bit = 0;
    for (int i = 0; i < passWidth; ++i)
    {
        const int x = pass.x0 + i * pass.dx;
        const unsigned pixel = d.pixel(x, y);
        for (int c = 0; c < channels; ++c, bit += depth)
        {
            const unsigned value = d.sample ? d.sample(x, y, c) : pixel;
            if (depth == 16)
            {
                // Samples of 16 bits are stored high byte first.
                row[static_cast<size_t>(bit / 8)] = static_cast<uint8_t>(value >> 8);
                row[static_cast<size_t>(bit / 8 + 1)] = static_cast<uint8_t>(value);
            }
            else
            {
                const unsigned sample = value & ((1u << depth) - 1);
                // The first sample takes the highest bits: at depth 2 with bit = 4, the shift is 8
                // - 2 - 4 = 2. The OR relies on the row starting as zeros.
                row[static_cast<size_t>(bit / 8)] |= static_cast<uint8_t>(sample << (8 - depth - bit % 8));
            }
        }
    }
    return row;
}

// Takes unfiltered neighbour bytes, 0 where there is none. A filter byte outside 1 to 4 predicts
// 0, so the row's bytes are stored unchanged behind it.
int Predict(int filter, int left, int up, int upLeft)
{
    switch (filter)
    {
    case 1:
        return left;
    case 2:
        return up;
    case 3:
        return (left + up) >> 1;
    case 4:
    {
        // Paeth: the neighbour nearest to left + up - upLeft wins, ties going to left, then up.
        // With left 10, up 20 and upLeft 12, p is 18, the distances are 8, 2 and 6, and up is
        // taken.
        const int p = left + up - upLeft;
        const int pa = std::abs(p - left);
        const int pb = std::abs(p - up);
        const int pc = std::abs(p - upLeft);
        return pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
    }
    default:
        return 0;
    }
}

Bytes Compress(const Bytes& rows)
{
    // Goes in as the room available, enough for the worst case, and comes back as the stream's
    // real length, hence the resize after the call.
    uLongf length = compressBound(static_cast<uLong>(rows.size()));
    Bytes stream(length);
    if (compress2(stream.data(), &length, rows.data(), static_cast<uLong>(rows.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("png_file: compress2 failed");
    stream.resize(length);
    return stream;
}

// A chunk's CRC covers its type and data but not its length field.
uint32_t Crc(const std::string& type, const Bytes& data)
{
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    return static_cast<uint32_t>(crc32(0L, typed.data(), static_cast<uInt>(typed.size())));
}

} // namespace

Bytes PngRows(const PngDescription& d)
{
    // Bytes a whole pixel takes, at least one: how far back "left" is.
    const int pixelBytes = std::max(1, Channels(d.colourType) * d.bitDepth / 8);
    Bytes rows;
    int stored = 0;
    for (const Pass& pass : Passes(d))
    {
        const int width = static_cast<int>(d.width);
        const int height = static_cast<int>(d.height);
        // Columns of the pass, rounded up: for width 13, x0 4 and dx 8, (13 - 4 + 7) / 8 = 2,
        // columns 4 and 12.
        const int passWidth = width > pass.x0 ? (width - pass.x0 + pass.dx - 1) / pass.dx : 0;
        // A pass without columns stores nothing, not even filter bytes; one without rows simply
        // skips the loop below.
        if (passWidth == 0)
            continue;
        // Fresh for each pass, so a pass's first row is predicted from zeros and not from the
        // previous pass's last row.
        Bytes above;
        for (int y = pass.y0; y < height; y += pass.dy)
        {
            const Bytes row = PackRow(d, pass, y, passWidth);
            if (above.empty())
                above.assign(row.size(), 0);
            const uint8_t filter = d.filter(stored++);
            rows.push_back(filter);
            for (size_t i = 0; i < row.size(); ++i)
            {
                const size_t back = static_cast<size_t>(pixelBytes);
                const int left = i >= back ? row[i - back] : 0;
                const int upLeft = i >= back ? above[i - back] : 0;
                // The difference wraps modulo 256: a byte of 5 predicted as 10 is stored as 251,
                // and a reader's addition wraps back to 5.
                rows.push_back(static_cast<uint8_t>(row[i] - Predict(filter, left, above[i], upLeft)));
            }
            // Keeps the unfiltered row, since prediction works on the original bytes.
            above = row;
        }
    }
    // Taking off more bytes than there are leaves the rows empty.
    if (d.extraRowBytes >= 0)
        rows.insert(rows.end(), static_cast<size_t>(d.extraRowBytes), 0);
    else
        rows.resize(rows.size() - std::min(rows.size(), static_cast<size_t>(-d.extraRowBytes)));
    return rows;
}

std::vector<PngChunk> MakePngChunks(const PngDescription& d)
{
    std::vector<PngChunk> chunks;
    Bytes header;
    PutBigEndian(header, d.width);
    PutBigEndian(header, d.height);
    // The fields go in unchecked, so a description can ask for a header that readers should
    // refuse.
    header.insert(header.end(), {d.bitDepth, d.colourType, d.compressionMethod, d.filterMethod, d.interlace});
    chunks.push_back({"IHDR", header});
    if (d.ancillaryChunks)
        chunks.push_back({"gAMA", {0x00, 0x00, 0xB1, 0x8F}});
    if (d.paletteEntries > 0)
    {
        Bytes palette;
        for (int i = 0; i < d.paletteEntries; ++i)
        {
            const uint32_t colour = d.colour(i);
            palette.insert(palette.end(), {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                                           static_cast<uint8_t>(colour)});
        }
        chunks.push_back({"PLTE", palette});
        // Explicit transparency data takes the place of this byte, so at most one tRNS is written.
        if (d.transparentColour0 && d.transparency.empty())
            chunks.push_back({"tRNS", {0}});
    }
    if (!d.transparency.empty())
        chunks.push_back({"tRNS", d.transparency});
    if (d.ancillaryChunks)
    {
        const std::string text = std::string("Comment") + '\0' + "made by the tests";
        chunks.push_back({"tEXt", Bytes(text.begin(), text.end())});
    }
    const Bytes stream = Compress(PngRows(d));
    const size_t parts = static_cast<size_t>(std::max(1, d.idatChunks));
    for (size_t i = 0; i < parts; ++i)
    {
        // Multiplying before dividing makes each part start where the last one ended: 10 bytes in
        // 3 parts are cut at 0, 3, 6 and 10, and 2 bytes in 3 parts at 0, 0, 1 and 2, the first
        // being empty.
        const size_t from = stream.size() * i / parts;
        const size_t to = stream.size() * (i + 1) / parts;
        chunks.push_back({"IDAT", Bytes(stream.begin() + static_cast<std::ptrdiff_t>(from),
                                        stream.begin() + static_cast<std::ptrdiff_t>(to))});
    }
    if (d.ancillaryChunks)
        chunks.push_back({"tIME", {0x07, 0xE8, 1, 2, 3, 4, 5}});
    chunks.push_back({"IEND", {}});
    return chunks;
}

Bytes AssemblePng(const std::vector<PngChunk>& chunks)
{
    Bytes out(kSignature, kSignature + 8);
    for (const PngChunk& chunk : chunks)
    {
        PutBigEndian(out, static_cast<uint32_t>(chunk.data.size()));
        out.insert(out.end(), chunk.type.begin(), chunk.type.end());
        out.insert(out.end(), chunk.data.begin(), chunk.data.end());
        const uint32_t crc = Crc(chunk.type, chunk.data);
        // Flipping the lowest bit always gives a wrong CRC.
        PutBigEndian(out, chunk.badCrc ? crc ^ 1u : crc);
    }
    return out;
}

Bytes MakePng(const PngDescription& description)
{
    return AssemblePng(MakePngChunks(description));
}

std::vector<PngChunk> SplitPngChunks(const Bytes& file)
{
    const auto bigEndian = [&](size_t at) {
        // Widened before shifting, because a byte of 0x80 or more moved up 24 bits would not fit a
        // signed int.
        return uint32_t{file[at]} << 24 | uint32_t{file[at + 1]} << 16 | uint32_t{file[at + 2]} << 8 | file[at + 3];
    };
    if (file.size() < 8 || !std::equal(file.begin(), file.begin() + 8, kSignature))
        throw std::runtime_error("png_file: no PNG signature");
    std::vector<PngChunk> chunks;
    for (size_t at = 8; at < file.size();)
    {
        // The 12 bytes are the length, type and CRC around the data. Testing for them first keeps
        // the length read inside the file and the subtraction from wrapping below zero.
        if (file.size() - at < 12 || bigEndian(at) > file.size() - at - 12)
            throw std::runtime_error("png_file: the file ends inside a chunk");
        const size_t length = bigEndian(at);
        PngChunk chunk;
        chunk.type.assign(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                          file.begin() + static_cast<std::ptrdiff_t>(at + 8));
        chunk.data.assign(file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                          file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        // A mismatch is recorded, not thrown. The stored value itself is not kept: assembling the
        // chunk again writes the right CRC with its lowest bit flipped.
        chunk.badCrc = bigEndian(at + 8 + length) != Crc(chunk.type, chunk.data);
        chunks.push_back(chunk);
        at += 12 + length;
    }
    return chunks;
}

size_t FindChunk(const std::vector<PngChunk>& chunks, const std::string& type)
{
    for (size_t i = 0; i < chunks.size(); ++i)
        if (chunks[i].type == type)
            return i;
    throw std::runtime_error("png_file: no " + type + " chunk");
}
