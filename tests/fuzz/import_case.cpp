// The import fuzz target's inputs: one field after another from the front,
// numbers least significant byte first.
#include "import_case.h"

#include <algorithm>

namespace {

// Reads fields from the front through one shared cursor. Running out of input is no error: numbers
// read as 0 and byte runs come back short, so even an empty input gives a complete case.
class CaseReader
{
public:
    CaseReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
    uint32_t Long() { return Word() | uint32_t{Word()} << 16; }
    std::vector<uint8_t> Bytes(size_t count)
    {
        // Grows only as bytes are found, so a count larger than what is left returns just the
        // remainder.
        std::vector<uint8_t> bytes;
        while (bytes.size() < count && m_at < m_size)
            bytes.push_back(m_data[m_at++]);
        return bytes;
    }
    std::vector<uint8_t> Rest() { return Bytes(m_size - std::min(m_at, m_size)); }

private:
    // Borrowed, not copied: the input must outlive the reader.
    const uint8_t* m_data;
    size_t m_size;
    // Never passes m_size, since Byte and Bytes test it before each step.
    size_t m_at = 0;
};

// Builds the bytes that CaseReader takes apart; a Long of 0x12345678 goes out as 78 56 34 12.
class CaseWriter
{
public:
    void Byte(uint8_t value) { m_bytes.push_back(value); }
    void Word(uint16_t value)
    {
        Byte(static_cast<uint8_t>(value));
        Byte(static_cast<uint8_t>(value >> 8));
    }
    void Long(uint32_t value)
    {
        Word(static_cast<uint16_t>(value));
        Word(static_cast<uint16_t>(value >> 16));
    }
    void Bytes(const std::vector<uint8_t>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    std::vector<uint8_t> Written() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Bit 0 of the form byte: the copier header; bit 1: the expansion.
constexpr uint8_t kCopierHeaderBit = 1;
constexpr uint8_t kExpandedBit = 2;

} // namespace

// Takes the fields in the order WriteImportCase puts them out. A field added, dropped or moved in
// one must change in the other, or everything behind it shifts.
ImportCase ReadImportCase(const uint8_t* data, size_t size)
{
    CaseReader in(data, size);
    ImportCase c;
    const uint8_t form = in.Byte();
    c.copierHeader = (form & kCopierHeaderBit) != 0;
    c.expanded = (form & kExpandedBit) != 0;
    c.expansionLength = in.Word();
    c.paletteSeed = in.Byte();

    // The remainder by limit plus one allows 0 up to the limit itself: were the limit 3, a byte of
    // 9 would give 1. Counts within the limit stay as they are, so written ones read back
    // unchanged.
    const size_t streams = in.Byte() % (kCaseMostStreams + 1);
    for (size_t k = 0; k < streams; ++k)
    {
        CaseStream stream;
        stream.kind = in.Byte();
        stream.region = in.Byte();
        stream.where = in.Long();
        // Kept unreduced even for raw bytes, where only the number of bytes read is limited.
        stream.length = in.Word();
        if (stream.kind % 4 == StreamOfRawBytes)
            stream.raw = in.Bytes(stream.length % (kCaseMostRawBytes + 1));
        c.streams.push_back(stream);
    }
    const size_t expansionBytes = in.Byte() % (kCaseMostExpansionBytes + 1);
    for (size_t k = 0; k < expansionBytes; ++k)
    {
        CaseExpansionByte byte;
        byte.where = in.Long();
        byte.value = in.Byte();
        c.expansionBytes.push_back(byte);
    }
    // No count is stored for these; both directions walk whatever c.entries holds.
    for (uint8_t& entry : c.entries)
        entry = in.Byte();
    const size_t enemies = in.Byte() % (kCaseMostEnemies + 1);
    for (size_t k = 0; k < enemies; ++k)
    {
        CaseEnemy enemy;
        enemy.number = in.Byte();
        enemy.picture = in.Word();
        enemy.palette = in.Byte();
        c.enemies.push_back(enemy);
    }

    c.entry = in.Byte();
    c.placement = in.Byte();
    c.addressChoice = in.Byte();
    c.address = in.Long();
    c.palette = in.Byte();
    const uint8_t flags = in.Byte();
    c.overwrite = (flags & 1) != 0;
    c.expand = (flags & 2) != 0;
    c.pictureSize = in.Byte();
    c.colourSeed = in.Byte();
    // Must stay last: it takes all that remains, so a field read after it would get 0.
    c.pixels = in.Rest();
    return c;
}

std::vector<uint8_t> WriteImportCase(const ImportCase& c)
{
    CaseWriter out;
    out.Byte(static_cast<uint8_t>((c.copierHeader ? kCopierHeaderBit : 0) | (c.expanded ? kExpandedBit : 0)));
    out.Word(c.expansionLength);
    out.Byte(c.paletteSeed);

    // Entries beyond the limit are dropped, as the reader's remainder would turn a larger count
    // into a smaller, wrong one.
    const size_t streams = std::min(c.streams.size(), kCaseMostStreams);
    out.Byte(static_cast<uint8_t>(streams));
    for (size_t k = 0; k < streams; ++k)
    {
        const CaseStream& stream = c.streams[k];
        out.Byte(stream.kind);
        out.Byte(stream.region);
        out.Long(stream.where);
        if (stream.kind % 4 == StreamOfRawBytes)
        {
            // Writes the number of bytes really held, not stream.length, which may ask for more
            // than the input had. The reader then takes exactly these bytes and finds the next
            // field behind them.
            const size_t count = std::min(stream.raw.size(), kCaseMostRawBytes);
            out.Word(static_cast<uint16_t>(count));
            out.Bytes(std::vector<uint8_t>(stream.raw.begin(), stream.raw.begin() + static_cast<long>(count)));
        }
        else
        {
            out.Word(stream.length);
        }
    }
    const size_t expansionBytes = std::min(c.expansionBytes.size(), kCaseMostExpansionBytes);
    out.Byte(static_cast<uint8_t>(expansionBytes));
    for (size_t k = 0; k < expansionBytes; ++k)
    {
        out.Long(c.expansionBytes[k].where);
        out.Byte(c.expansionBytes[k].value);
    }
    for (uint8_t entry : c.entries)
        out.Byte(entry);
    const size_t enemies = std::min(c.enemies.size(), kCaseMostEnemies);
    out.Byte(static_cast<uint8_t>(enemies));
    for (size_t k = 0; k < enemies; ++k)
    {
        out.Byte(c.enemies[k].number);
        out.Word(c.enemies[k].picture);
        out.Byte(c.enemies[k].palette);
    }

    out.Byte(c.entry);
    out.Byte(c.placement);
    out.Byte(c.addressChoice);
    out.Long(c.address);
    out.Byte(c.palette);
    // Bit 0 is overwrite and bit 1 expand, as the reader tests them; a flags byte of 7 comes back
    // as 3.
    out.Byte(static_cast<uint8_t>((c.overwrite ? 1 : 0) | (c.expand ? 2 : 0)));
    out.Byte(c.pictureSize);
    out.Byte(c.colourSeed);
    out.Bytes(c.pixels);
    return out.Written();
}
