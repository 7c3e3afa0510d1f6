#include "support/crc_forcing.h"

#include <stdexcept>
#include <utility>
#include <zlib.h>

#include "io/crc32.h"

namespace {

// The CRC-32 of `bytes` with `x` (little-endian) in place of [at, at + 4):
// the prefix's CRC taken once, the suffix's joined on by zlib.
struct CrcWithFourBytes
{
    uint32_t prefix = 0;
    uint32_t suffix = 0;
    size_t suffixLength = 0;

    uint32_t operator()(uint32_t x) const
    {
        const uint8_t four[4] = {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x >> 16),
                                 static_cast<uint8_t>(x >> 24)};
        const uint32_t withFour = Crc32(ByteView(four, 4), prefix);
        return static_cast<uint32_t>(crc32_combine(withFour, suffix, static_cast<z_off_t>(suffixLength)));
    }
};

} // namespace

void ForceCrc32(Bytes& bytes, size_t at, uint32_t crc)
{
    if (at + 4 > bytes.size())
        throw std::invalid_argument("ForceCrc32: the four bytes lie past the end");
    CrcWithFourBytes crcOf;
    crcOf.prefix = Crc32(ByteView(bytes.data(), at));
    crcOf.suffixLength = bytes.size() - at - 4;
    crcOf.suffix = Crc32(ByteView(bytes.data() + at + 4, crcOf.suffixLength));

    // crcOf(x) = crcOf(0) ^ M x: the rows of [M | wanted] as 64-bit words, the
    // column of bit i of x being crcOf(1 << i) ^ crcOf(0).
    const uint32_t base = crcOf(0);
    uint32_t columns[32];
    for (int i = 0; i < 32; ++i)
        columns[i] = crcOf(uint32_t{1} << i) ^ base;
    const uint32_t wanted = crc ^ base;
    uint64_t rows[32];
    for (int r = 0; r < 32; ++r)
    {
        uint64_t row = uint64_t{(wanted >> r) & 1} << 32;
        for (int c = 0; c < 32; ++c)
            row |= uint64_t{(columns[c] >> r) & 1} << c;
        rows[r] = row;
    }
    // Gauss-Jordan elimination over GF(2). M is invertible: a CRC-32 tells
    // apart any two files that differ only inside 32 consecutive bits.
    for (int c = 0; c < 32; ++c)
    {
        int pivot = c;
        while (pivot < 32 && !((rows[pivot] >> c) & 1))
            ++pivot;
        if (pivot == 32)
            throw std::logic_error("ForceCrc32: the bits do not decide the CRC");
        std::swap(rows[c], rows[pivot]);
        for (int r = 0; r < 32; ++r)
            if (r != c && ((rows[r] >> c) & 1))
                rows[r] ^= rows[c];
    }
    uint32_t x = 0;
    for (int c = 0; c < 32; ++c)
        x |= static_cast<uint32_t>((rows[c] >> 32) & 1) << c;
    for (int k = 0; k < 4; ++k)
        bytes[at + k] = static_cast<uint8_t>(x >> (8 * k));
}
