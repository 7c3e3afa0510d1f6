// The indexed-PNG reader. The format, as far as it takes it: the signature,
// then chunks of a length (4 bytes, big-endian, of the data alone), a type
// (4 letters, a lower-case first letter marking an ancillary chunk), the data
// and a CRC-32 of type and data. IHDR comes first (width 4, height 4, bit
// depth, colour type, compression, filter and interlace methods: 13 bytes),
// PLTE (3 bytes a colour) before the IDATs, the IDATs one after the other
// (their data together one zlib stream), IEND last. The stream inflates to
// rows, each a filter byte and then the row's indices packed into whole
// bytes, the leftmost pixel in the high bits; an interlaced picture holds
// seven passes (Adam7), each the rows of a smaller picture of its own.
#include "sprite/png_reader.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

const uint8_t kPngSignature[kPngSignatureSize] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

namespace {

constexpr uint32_t kHeaderLength = 13;
// A chunk's length and type before its data, its CRC after.
constexpr size_t kChunkFraming = 12;
// The longest row: 256 pixels of 8 bits.
constexpr size_t kMaxRowBytes = kCanvasSide;
constexpr int kMaxFilterType = 4;

uint32_t BigEndian32(const uint8_t* bytes)
{
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

struct Chunk
{
    const uint8_t* type = nullptr;
    const uint8_t* data = nullptr;
    uint32_t length = 0;
    // Where the chunk after it starts.
    size_t next = 0;

    bool Is(const char* name) const { return memcmp(type, name, 4) == 0; }
};

// The chunk at `position` (at most `size`), when it lies wholly inside the file.
bool ChunkAt(const uint8_t* data, size_t size, size_t position, Chunk& chunk)
{
    if (size - position < kChunkFraming)
        return false;
    chunk.length = BigEndian32(data + position);
    if (chunk.length > size - position - kChunkFraming)
        return false;
    chunk.type = data + position + 4;
    chunk.data = chunk.type + 4;
    chunk.next = position + kChunkFraming + chunk.length;
    return true;
}

bool CrcMatches(const Chunk& chunk)
{
    const uLong crc = crc32_z(crc32(0, Z_NULL, 0), chunk.type, 4 + size_t{chunk.length});
    return crc == BigEndian32(chunk.data + chunk.length);
}

PngReadCode Refuse(PngReadResult& result, PngReadCode code, const Chunk& chunk)
{
    memcpy(result.chunk, chunk.type, 4);
    result.chunk[4] = '\0';
    return code;
}

bool SizeFitsCanvas(uint32_t side)
{
    return side >= 1 && side <= kCanvasSide;
}

PngReadCode ReadHeader(const Chunk& chunk, PngReadResult& result)
{
    if (chunk.length != kHeaderLength)
    {
        result.length = chunk.length;
        return PngReadCode::BadHeaderLength;
    }
    const uint8_t* fields = chunk.data;
    result.width = BigEndian32(fields);
    result.height = BigEndian32(fields + 4);
    result.bitDepth = fields[8];
    result.colourType = fields[9];
    if (!SizeFitsCanvas(result.width) || !SizeFitsCanvas(result.height))
        return PngReadCode::BadSize;
    switch (result.colourType)
    {
    case 0: // grey
    case 2: // truecolour
    case 4: // grey with alpha
    case 6: // truecolour with alpha
        return PngReadCode::NotIndexed;
    case 3:
        break;
    default:
        return PngReadCode::BadColourType;
    }
    if (result.bitDepth != 1 && result.bitDepth != 2 && result.bitDepth != 4 && result.bitDepth != 8)
        return PngReadCode::BadBitDepth;
    const uint8_t compression = fields[10];
    const uint8_t filter = fields[11];
    const uint8_t interlace = fields[12];
    if (compression != 0)
    {
        result.method = compression;
        return PngReadCode::UnknownCompressionMethod;
    }
    if (filter != 0)
    {
        result.method = filter;
        return PngReadCode::UnknownFilterMethod;
    }
    if (interlace > 1)
    {
        result.method = interlace;
        return PngReadCode::UnknownInterlaceMethod;
    }
    result.interlaced = interlace == 1;
    return PngReadCode::Ok;
}

PngReadCode ReadPalette(const Chunk& chunk, PngReadResult& result)
{
    if (chunk.length == 0 || chunk.length > 3 * 256 || chunk.length % 3 != 0)
    {
        result.length = chunk.length;
        return PngReadCode::BadPaletteLength;
    }
    result.paletteEntries = static_cast<int>(chunk.length / 3);
    for (int i = 0; i < std::min(result.paletteEntries, kColourTableSize); ++i)
        result.colours[static_cast<size_t>(i)] = {chunk.data[3 * i], chunk.data[3 * i + 1], chunk.data[3 * i + 2]};
    return PngReadCode::Ok;
}

// Walks every chunk from the signature to IEND, reading IHDR and PLTE into
// `result`; `firstIdat` is where the first IDAT starts.
PngReadCode WalkChunks(const uint8_t* data, size_t size, PngReadResult& result, size_t& firstIdat)
{
    enum class Idats
    {
        NotYet,
        Reading,
        Done,
    };
    Idats idats = Idats::NotYet;
    bool havePalette = false;
    size_t position = kPngSignatureSize;
    for (bool first = true;; first = false)
    {
        if (position == size)
            return first ? PngReadCode::Truncated : PngReadCode::NoEnd;
        Chunk chunk;
        if (!ChunkAt(data, size, position, chunk))
            return PngReadCode::Truncated;
        if (!CrcMatches(chunk))
            return Refuse(result, PngReadCode::BadCrc, chunk);

        const bool isIdat = chunk.Is("IDAT");
        if (idats == Idats::Reading && !isIdat)
            idats = Idats::Done;
        PngReadCode code = PngReadCode::Ok;
        if (first)
            code = chunk.Is("IHDR") ? ReadHeader(chunk, result) : Refuse(result, PngReadCode::HeaderNotFirst, chunk);
        else if (chunk.Is("IHDR") || (chunk.Is("PLTE") && havePalette) || (isIdat && idats == Idats::Done))
            code = Refuse(result, PngReadCode::ChunkOutOfOrder, chunk);
        else if (chunk.Is("PLTE"))
        {
            code = ReadPalette(chunk, result);
            havePalette = true;
        }
        else if (isIdat || chunk.Is("IEND"))
        {
            if (!havePalette)
                return PngReadCode::NoPalette;
            if (!isIdat)
                return idats == Idats::NotYet ? PngReadCode::NoImageData : PngReadCode::Ok;
            if (idats == Idats::NotYet)
                firstIdat = position;
            idats = Idats::Reading;
        }
        else if (chunk.type[0] < 'a' || chunk.type[0] > 'z')
            code = Refuse(result, PngReadCode::UnknownCriticalChunk, chunk);
        if (code != PngReadCode::Ok)
            return code;
        position = chunk.next;
    }
}

// The IDATs' data as one zlib stream, inflated on demand.
class IdatStream
{
public:
    enum class Fill
    {
        Whole,
        // The stream ended first.
        StreamEnded,
        Broken,
    };

    IdatStream(const uint8_t* data, size_t size, size_t firstIdat) : m_data(data), m_size(size), m_next(firstIdat)
    {
        m_started = inflateInit(&m_stream) == Z_OK;
    }
    ~IdatStream()
    {
        if (m_started)
            inflateEnd(&m_stream);
    }
    IdatStream(const IdatStream&) = delete;
    IdatStream& operator=(const IdatStream&) = delete;

    // Inflates exactly `count` bytes into `out`, unless the stream ends or
    // breaks first.
    Fill Read(uint8_t* out, size_t count)
    {
        if (!m_started)
            return Fill::Broken;
        m_stream.next_out = out;
        m_stream.avail_out = static_cast<uInt>(count);
        while (m_stream.avail_out > 0)
        {
            if (m_ended)
                return Fill::StreamEnded;
            if (m_stream.avail_in == 0 && !TakeNextIdat())
                return Fill::Broken;
            const int status = inflate(&m_stream, Z_NO_FLUSH);
            if (status == Z_STREAM_END)
                m_ended = true;
            // Z_NEED_DICT among them: PNG allows no preset dictionary. With
            // input and room for output, zlib always makes progress, so
            // Z_BUF_ERROR cannot stand for "call again".
            else if (status != Z_OK)
                return Fill::Broken;
        }
        return Fill::Whole;
    }

    // Once the rows are read: Ok when the stream ends there too. Data after
    // the stream's end is ignored.
    PngReadCode Finish()
    {
        if (m_ended)
            return PngReadCode::Ok;
        uint8_t extra;
        switch (Read(&extra, 1))
        {
        case Fill::StreamEnded:
            return PngReadCode::Ok;
        case Fill::Whole:
            return PngReadCode::StreamTooLong;
        default:
            return PngReadCode::BrokenStream;
        }
    }

private:
    // Gives zlib the next IDAT's data, skipping empty ones; false after the last.
    bool TakeNextIdat()
    {
        Chunk chunk;
        while (ChunkAt(m_data, m_size, m_next, chunk) && chunk.Is("IDAT"))
        {
            m_next = chunk.next;
            if (chunk.length > 0)
            {
                m_stream.next_in = chunk.data;
                m_stream.avail_in = chunk.length;
                return true;
            }
        }
        return false;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_next;
    z_stream m_stream{};
    bool m_started = false;
    bool m_ended = false;
};

// Where a pass's pixels lie: from column x0, row y0, every dx-th column of
// every dy-th row.
struct Pass
{
    int x0;
    int y0;
    int dx;
    int dy;
};

constexpr Pass kWholePicture[] = {{0, 0, 1, 1}};
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

// Pixels of `side` that fall on a pass starting at `start` every `step`th.
int PassSide(uint32_t side, int start, int step)
{
    const int whole = static_cast<int>(side);
    return whole > start ? (whole - start + step - 1) / step : 0;
}

uint8_t Paeth(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes filter type `filter` (0 to 4) on the `count` bytes of `row` (at
// least one), given the pass's row above it as it was before filtering
// (zeros above the pass's first row). A pixel of an indexed PNG takes a byte
// or less, so the byte a filter takes for "left" is the one just before, and
// left of the first byte is 0.
void Unfilter(int filter, uint8_t* row, const uint8_t* prior, size_t count)
{
    switch (filter)
    {
    case 1: // sub: the byte to the left
        for (size_t i = 1; i < count; ++i)
            row[i] = static_cast<uint8_t>(row[i] + row[i - 1]);
        break;
    case 2: // up: the byte above
        for (size_t i = 0; i < count; ++i)
            row[i] = static_cast<uint8_t>(row[i] + prior[i]);
        break;
    case 3: // average of left and up, rounded down
        row[0] = static_cast<uint8_t>(row[0] + prior[0] / 2);
        for (size_t i = 1; i < count; ++i)
            row[i] = static_cast<uint8_t>(row[i] + (row[i - 1] + prior[i]) / 2);
        break;
    case 4: // Paeth: of left, up and up-left, the nearest to left + up - up-left
        // With left and up-left 0, that is up.
        row[0] = static_cast<uint8_t>(row[0] + prior[0]);
        for (size_t i = 1; i < count; ++i)
            row[i] = static_cast<uint8_t>(row[i] + Paeth(row[i - 1], prior[i], prior[i - 1]));
        break;
    default: // none
        break;
    }
}

// Puts the `passWidth` packed indices of `row` on the canvas's row `y`, at the pass's columns.
void PlaceRow(const uint8_t* row, int bitDepth, const Pass& pass, int passWidth, int y, SpriteCanvas& canvas)
{
    uint8_t* line = canvas.pixels + y * kCanvasSide;
    const int mask = (1 << bitDepth) - 1;
    for (int i = 0; i < passWidth; ++i)
    {
        const int bit = i * bitDepth;
        line[pass.x0 + i * pass.dx] = static_cast<uint8_t>(row[bit / 8] >> (8 - bitDepth - bit % 8) & mask);
    }
}

// Inflates the picture data row by row, pass by pass, onto the canvas.
PngReadCode ReadRows(const uint8_t* data, size_t size, size_t firstIdat, PngReadResult& result, SpriteCanvas& canvas)
{
    IdatStream stream(data, size, firstIdat);
    // The row being read (its filter byte, then its bytes) and the one above it.
    uint8_t lines[2][1 + kMaxRowBytes];
    const Pass* passes = result.interlaced ? kAdam7 : kWholePicture;
    const int passCount = result.interlaced ? 7 : 1;
    for (int p = 0; p < passCount; ++p)
    {
        const Pass& pass = passes[p];
        const int passWidth = PassSide(result.width, pass.x0, pass.dx);
        const int passHeight = PassSide(result.height, pass.y0, pass.dy);
        // A pass without pixels has no rows, not even filter bytes.
        if (passWidth == 0 || passHeight == 0)
            continue;
        const size_t rowBytes = (static_cast<size_t>(passWidth) * static_cast<size_t>(result.bitDepth) + 7) / 8;
        uint8_t* line = lines[0];
        uint8_t* above = lines[1];
        memset(above, 0, 1 + rowBytes);
        for (int r = 0; r < passHeight; ++r)
        {
            const IdatStream::Fill fill = stream.Read(line, 1 + rowBytes);
            if (fill == IdatStream::Fill::StreamEnded)
                return PngReadCode::StreamTooShort;
            if (fill == IdatStream::Fill::Broken)
                return PngReadCode::BrokenStream;
            if (line[0] > kMaxFilterType)
            {
                result.filter = line[0];
                return PngReadCode::BadFilter;
            }
            Unfilter(line[0], line + 1, above + 1, rowBytes);
            PlaceRow(line + 1, result.bitDepth, pass, passWidth, pass.y0 + r * pass.dy, canvas);
            std::swap(line, above);
        }
    }
    return stream.Finish();
}

// The first pixel in row order whose index is 16 or more or has no colour in PLTE.
PngReadCode CheckIndices(const SpriteCanvas& canvas, PngReadResult& result)
{
    const int colours = std::min(result.paletteEntries, kColourTableSize);
    for (int y = 0; y < static_cast<int>(result.height); ++y)
    {
        for (int x = 0; x < static_cast<int>(result.width); ++x)
        {
            const int index = canvas.pixels[y * kCanvasSide + x];
            if (index < colours)
                continue;
            result.x = x;
            result.y = y;
            result.index = index;
            return index >= kColourTableSize ? PngReadCode::IndexOver15 : PngReadCode::IndexOutsidePalette;
        }
    }
    return PngReadCode::Ok;
}

} // namespace

bool HasPngSignature(const uint8_t* data, size_t size)
{
    return size >= kPngSignatureSize && memcmp(data, kPngSignature, kPngSignatureSize) == 0;
}

PngReadResult ReadIndexedPng(const uint8_t* data, size_t size, SpriteCanvas& canvas)
{
    PngReadResult result;
    ClearCanvas(canvas);
    size_t firstIdat = 0;
    result.code = HasPngSignature(data, size) ? WalkChunks(data, size, result, firstIdat) : PngReadCode::NotPng;
    if (result.code != PngReadCode::Ok)
        return result;
    result.code = ReadRows(data, size, firstIdat, result, canvas);
    if (result.code == PngReadCode::Ok)
        result.code = CheckIndices(canvas, result);
    // Only the picture's rows were written.
    if (result.code != PngReadCode::Ok)
        memset(canvas.pixels, 0, result.height * kCanvasSide);
    return result;
}
