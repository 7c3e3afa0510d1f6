// The PNG reader. The format, as far as it takes it: the signature, then
// chunks of a length (4 bytes, big-endian, of the data alone), a type (4
// letters, a lower-case first letter marking an ancillary chunk), the data
// and a CRC-32 of type and data. IHDR comes first (width 4, height 4, bit
// depth, colour type, compression, filter and interlace methods: 13 bytes),
// an indexed picture's PLTE (3 bytes a colour) before the IDATs, the IDATs
// one after the other (their data together one zlib stream), IEND last. The
// stream inflates to rows, each a filter byte and then the row's pixels, each
// pixel its samples in turn (grey or an index; grey, alpha; red, green, blue;
// red, green, blue, alpha) packed into whole bytes: samples of 1, 2 or 4 bits
// with the leftmost in the high bits, 16-bit ones big-endian. An interlaced
// picture holds seven passes (Adam7), each the rows of a smaller picture of
// its own.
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
// The longest row: 256 pixels of four 16-bit samples.
constexpr size_t kMaxRowBytes = kMaxPictureSide * 8;
constexpr int kMaxFilterType = 4;

enum ColourType
{
    kGrey = 0,
    kTruecolour = 2,
    kIndexed = 3,
    kGreyWithAlpha = 4,
    kTruecolourWithAlpha = 6,
};

int SamplesAPixel(int colourType)
{
    switch (colourType)
    {
    case kTruecolour:
        return 3;
    case kGreyWithAlpha:
        return 2;
    case kTruecolourWithAlpha:
        return 4;
    default:
        return 1;
    }
}

bool BitDepthAllowed(int colourType, int bitDepth)
{
    switch (colourType)
    {
    case kGrey:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case kIndexed:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    default:
        return bitDepth == 8 || bitDepth == 16;
    }
}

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

bool SizeFits(uint32_t side)
{
    return side >= 1 && side <= kMaxPictureSide;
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
    if (!SizeFits(result.width) || !SizeFits(result.height))
        return PngReadCode::BadSize;
    switch (result.colourType)
    {
    case kGrey:
    case kTruecolour:
    case kIndexed:
    case kGreyWithAlpha:
    case kTruecolourWithAlpha:
        break;
    default:
        return PngReadCode::BadColourType;
    }
    if (!BitDepthAllowed(result.colourType, result.bitDepth))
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
    return PngReadCode::Ok;
}

// What the walk found beside IHDR: where the first IDAT starts, PLTE, and
// the first tRNS.
struct Chunks
{
    size_t firstIdat = 0;
    const uint8_t* palette = nullptr;
    const uint8_t* transparency = nullptr;
    uint32_t transparencyLength = 0;
};

// Walks every chunk from the signature to IEND, reading IHDR and PLTE into
// `result`.
PngReadCode WalkChunks(const uint8_t* data, size_t size, PngReadResult& result, Chunks& found)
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
        // Only an indexed picture's PLTE is read; another colour type's is a
        // suggestion for a display, skipped as an ancillary chunk is.
        const bool isPalette = chunk.Is("PLTE") && result.colourType == kIndexed;
        PngReadCode code = PngReadCode::Ok;
        if (first)
            code = chunk.Is("IHDR") ? ReadHeader(chunk, result) : Refuse(result, PngReadCode::HeaderNotFirst, chunk);
        else if (chunk.Is("IHDR") || (isPalette && havePalette) || (isIdat && idats == Idats::Done))
            code = Refuse(result, PngReadCode::ChunkOutOfOrder, chunk);
        else if (isPalette)
        {
            code = ReadPalette(chunk, result);
            found.palette = chunk.data;
            havePalette = true;
        }
        else if (isIdat || chunk.Is("IEND"))
        {
            if (!havePalette && result.colourType == kIndexed)
                return PngReadCode::NoPalette;
            if (!isIdat)
                return idats == Idats::NotYet ? PngReadCode::NoImageData : PngReadCode::Ok;
            if (idats == Idats::NotYet)
                found.firstIdat = position;
            idats = Idats::Reading;
        }
        else if (chunk.Is("tRNS"))
        {
            if (found.transparency == nullptr)
            {
                found.transparency = chunk.data;
                found.transparencyLength = chunk.length;
            }
        }
        else if ((chunk.type[0] < 'a' || chunk.type[0] > 'z') && !chunk.Is("PLTE"))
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
// (zeros above the pass's first row). "Left" is the same byte of the pixel
// before, `pixelBytes` back (a whole pixel's bytes, one for pixels of a byte
// or less); left of the first pixel is 0.
void Unfilter(int filter, uint8_t* row, const uint8_t* prior, size_t count, size_t pixelBytes)
{
    const size_t first = std::min(pixelBytes, count);
    switch (filter)
    {
    case 1: // sub: the byte to the left
        for (size_t i = first; i < count; ++i)
            row[i] = static_cast<uint8_t>(row[i] + row[i - pixelBytes]);
        break;
    case 2: // up: the byte above
        for (size_t i = 0; i < count; ++i)
            row[i] = static_cast<uint8_t>(row[i] + prior[i]);
        break;
    case 3: // average of left and up, rounded down
        for (size_t i = 0; i < first; ++i)
            row[i] = static_cast<uint8_t>(row[i] + prior[i] / 2);
        for (size_t i = first; i < count; ++i)
            row[i] = static_cast<uint8_t>(row[i] + (row[i - pixelBytes] + prior[i]) / 2);
        break;
    case 4: // Paeth: of left, up and up-left, the nearest to left + up - up-left
        // With left and up-left 0, that is up.
        for (size_t i = 0; i < first; ++i)
            row[i] = static_cast<uint8_t>(row[i] + prior[i]);
        for (size_t i = first; i < count; ++i)
            row[i] = static_cast<uint8_t>(row[i] + Paeth(row[i - pixelBytes], prior[i], prior[i - pixelBytes]));
        break;
    default: // none
        break;
    }
}

// How the rows' samples become the picture's pixels.
struct SampleLayout
{
    int colourType = 0;
    int bitDepth = 0;
    // A grey or truecolour picture's tRNS: the grey, or the red, green and
    // blue, that are transparent, at the file's bit depth.
    bool hasKey = false;
    uint16_t key[3] = {};
};

// Sample `i` of a row, counting every sample of every pixel in turn.
uint16_t SampleAt(const uint8_t* row, int bitDepth, int i)
{
    if (bitDepth == 16)
        return static_cast<uint16_t>(row[2 * i] << 8 | row[2 * i + 1]);
    if (bitDepth == 8)
        return row[i];
    const int bit = i * bitDepth;
    return static_cast<uint16_t>(row[bit / 8] >> (8 - bitDepth - bit % 8) & ((1 << bitDepth) - 1));
}

// A colour sample at 8 bits: scaled up from fewer as PNG says (v x 255 /
// (2^d - 1), whole numbers for 1, 2 and 4 bits), a 16-bit one's high byte.
uint8_t ColourOfSample(uint16_t sample, int bitDepth)
{
    switch (bitDepth)
    {
    case 1:
        return static_cast<uint8_t>(sample * 255);
    case 2:
        return static_cast<uint8_t>(sample * 85);
    case 4:
        return static_cast<uint8_t>(sample * 17);
    case 16:
        return static_cast<uint8_t>(sample >> 8);
    default:
        return static_cast<uint8_t>(sample);
    }
}

// An alpha sample (8 or 16 bits) at 8 bits: a 16-bit one's high byte, except
// that only none is 0 and only whole is 255, so that a pixel read as fully
// transparent or opaque is one.
uint8_t AlphaOfSample(uint16_t sample, int bitDepth)
{
    if (bitDepth == 8 || sample == 0)
        return static_cast<uint8_t>(sample);
    if (sample == 0xFFFF)
        return 255;
    return static_cast<uint8_t>(std::min(std::max(sample >> 8, 1), 254));
}

// Puts the `passWidth` pixels of `row` on the picture's row `y`, at the
// pass's columns: an indexed picture's indices, any other's colours.
void PlaceRow(const uint8_t* row, const SampleLayout& layout, const Pass& pass, int passWidth, int y, Picture& picture)
{
    const size_t start = static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(pass.x0);
    const size_t step = static_cast<size_t>(pass.dx);
    const int depth = layout.bitDepth;
    const auto keyed = [&layout](uint16_t grey) { return layout.hasKey && grey == layout.key[0] ? 0 : 255; };
    switch (layout.colourType)
    {
    case kIndexed:
        for (int i = 0; i < passWidth; ++i)
            picture.indices[start + static_cast<size_t>(i) * step] = static_cast<uint8_t>(SampleAt(row, depth, i));
        break;
    case kGrey:
        for (int i = 0; i < passWidth; ++i)
        {
            const uint16_t grey = SampleAt(row, depth, i);
            const uint8_t level = ColourOfSample(grey, depth);
            picture.pixels[start + static_cast<size_t>(i) * step] = {level, level, level,
                                                                     static_cast<uint8_t>(keyed(grey))};
        }
        break;
    case kGreyWithAlpha:
        for (int i = 0; i < passWidth; ++i)
        {
            const uint8_t level = ColourOfSample(SampleAt(row, depth, 2 * i), depth);
            picture.pixels[start + static_cast<size_t>(i) * step] = {
                level, level, level, AlphaOfSample(SampleAt(row, depth, 2 * i + 1), depth)};
        }
        break;
    case kTruecolour:
        for (int i = 0; i < passWidth; ++i)
        {
            const uint16_t red = SampleAt(row, depth, 3 * i);
            const uint16_t green = SampleAt(row, depth, 3 * i + 1);
            const uint16_t blue = SampleAt(row, depth, 3 * i + 2);
            const bool transparent =
                layout.hasKey && red == layout.key[0] && green == layout.key[1] && blue == layout.key[2];
            picture.pixels[start + static_cast<size_t>(i) * step] = {
                ColourOfSample(red, depth), ColourOfSample(green, depth), ColourOfSample(blue, depth),
                static_cast<uint8_t>(transparent ? 0 : 255)};
        }
        break;
    default: // truecolour with alpha
        for (int i = 0; i < passWidth; ++i)
            picture.pixels[start + static_cast<size_t>(i) * step] = {
                ColourOfSample(SampleAt(row, depth, 4 * i), depth),
                ColourOfSample(SampleAt(row, depth, 4 * i + 1), depth),
                ColourOfSample(SampleAt(row, depth, 4 * i + 2), depth),
                AlphaOfSample(SampleAt(row, depth, 4 * i + 3), depth)};
        break;
    }
}

// Inflates the picture data row by row, pass by pass, into the picture.
PngReadCode ReadRows(const uint8_t* data, size_t size, size_t firstIdat, PngReadResult& result,
                     const SampleLayout& layout, Picture& picture)
{
    IdatStream stream(data, size, firstIdat);
    // The row being read (its filter byte, then its bytes) and the one above it.
    uint8_t lines[2][1 + kMaxRowBytes];
    const Pass* passes = result.interlaced ? kAdam7 : kWholePicture;
    const int passCount = result.interlaced ? 7 : 1;
    const size_t pixelBits = static_cast<size_t>(SamplesAPixel(result.colourType) * result.bitDepth);
    const size_t pixelBytes = std::max<size_t>(1, pixelBits / 8);
    for (int p = 0; p < passCount; ++p)
    {
        const Pass& pass = passes[p];
        const int passWidth = PassSide(result.width, pass.x0, pass.dx);
        const int passHeight = PassSide(result.height, pass.y0, pass.dy);
        // A pass without pixels has no rows, not even filter bytes.
        if (passWidth == 0 || passHeight == 0)
            continue;
        const size_t rowBytes = (static_cast<size_t>(passWidth) * pixelBits + 7) / 8;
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
            Unfilter(line[0], line + 1, above + 1, rowBytes, pixelBytes);
            PlaceRow(line + 1, layout, pass, passWidth, pass.y0 + r * pass.dy, picture);
            std::swap(line, above);
        }
    }
    return stream.Finish();
}

uint16_t BigEndian16(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

// The layout IHDR gives, with a grey or truecolour picture's colour key. A
// tRNS of the wrong length for its colour type, or of a colour type that has
// an alpha channel, is not used.
SampleLayout LayoutOf(const PngReadResult& result, const Chunks& found)
{
    SampleLayout layout;
    layout.colourType = result.colourType;
    layout.bitDepth = result.bitDepth;
    const uint8_t* key = found.transparency;
    if (result.colourType == kGrey && key != nullptr && found.transparencyLength == 2)
    {
        layout.hasKey = true;
        layout.key[0] = BigEndian16(key);
    }
    else if (result.colourType == kTruecolour && key != nullptr && found.transparencyLength == 6)
    {
        layout.hasKey = true;
        for (int c = 0; c < 3; ++c)
            layout.key[c] = BigEndian16(key + 2 * c);
    }
    return layout;
}

// The first pixel in row order whose index has no colour in PLTE.
PngReadCode CheckIndices(const Picture& picture, PngReadResult& result)
{
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            const int index = picture.IndexAt(x, y);
            if (index < result.paletteEntries)
                continue;
            result.x = x;
            result.y = y;
            result.index = index;
            return PngReadCode::IndexOutsidePalette;
        }
    }
    return PngReadCode::Ok;
}

// An indexed picture's colour table from PLTE, its alphas from tRNS (an
// entry it does not reach is opaque; bytes past PLTE's entries are not
// used), and each pixel's colour from its entry.
void TakeColourTable(const Chunks& found, int entries, Picture& picture)
{
    picture.colourTable.resize(static_cast<size_t>(entries));
    picture.tableAlphas.assign(static_cast<size_t>(entries), 255);
    for (size_t i = 0; i < picture.colourTable.size(); ++i)
    {
        const uint8_t* colour = found.palette + 3 * i;
        picture.colourTable[i] = {colour[0], colour[1], colour[2]};
        if (i < found.transparencyLength)
            picture.tableAlphas[i] = found.transparency[i];
    }
    for (size_t i = 0; i < picture.pixels.size(); ++i)
    {
        const uint8_t index = picture.indices[i];
        const Rgb8& colour = picture.colourTable[index];
        picture.pixels[i] = {colour.red, colour.green, colour.blue, picture.tableAlphas[index]};
    }
}

} // namespace

bool HasPngSignature(const uint8_t* data, size_t size)
{
    return size >= kPngSignatureSize && memcmp(data, kPngSignature, kPngSignatureSize) == 0;
}

PngReadResult ReadPngPicture(const uint8_t* data, size_t size, Picture& picture)
{
    PngReadResult result;
    ClearPicture(picture);
    Chunks found;
    result.code = HasPngSignature(data, size) ? WalkChunks(data, size, result, found) : PngReadCode::NotPng;
    if (result.code != PngReadCode::Ok)
        return result;
    picture.format = PictureFormat::Png;
    picture.pngColourType = result.colourType;
    picture.bitDepth = result.bitDepth;
    picture.width = static_cast<int32_t>(result.width);
    picture.height = static_cast<int32_t>(result.height);
    const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    picture.pixels.resize(pixels);
    if (result.colourType == kIndexed)
        picture.indices.resize(pixels);
    const SampleLayout layout = LayoutOf(result, found);
    result.code = ReadRows(data, size, found.firstIdat, result, layout, picture);
    if (result.code == PngReadCode::Ok && picture.IsIndexed())
    {
        result.code = CheckIndices(picture, result);
        if (result.code == PngReadCode::Ok)
            TakeColourTable(found, result.paletteEntries, picture);
    }
    if (result.code != PngReadCode::Ok)
        ClearPicture(picture);
    return result;
}
