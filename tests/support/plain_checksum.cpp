/*
 * Adds up the contents byte by byte, keeps the low 16 bits, and builds both the writing and the
 * checking of the pair on that sum.
 */
#include "support/plain_checksum.h"

namespace {

constexpr size_t kMiB = 0x100000;

} // namespace

uint16_t PlainChecksum(const Bytes& contents)
{
    uint32_t sum = 0;
    // In a 3 MiB image, index 0x300000 reads 0x200000 and so on up to the end.
    for (size_t i = 0; i < 4 * kMiB; ++i)
        sum += contents[i < contents.size() ? i : i - kMiB];
    return static_cast<uint16_t>(sum);
}

uint16_t PlainChecksumToWrite(Bytes contents)
{
    // The bytes of a 16-bit value and its complement add up to 0x1FE, as these four do, so the sum
    // holds for whichever pair is written.
    const uint8_t pair[] = {0x00, 0x00, 0xFF, 0xFF};
    for (size_t k = 0; k < 4; ++k)
        contents[0xFFDC + k] = pair[k];
    return PlainChecksum(contents);
}

Bytes WithPlainPair(Bytes file, size_t headerSize)
{
    const uint16_t checksum = PlainChecksumToWrite(Bytes(file.begin() + static_cast<long>(headerSize), file.end()));
    const uint16_t complement = static_cast<uint16_t>(~checksum);
    const uint8_t pair[] = {static_cast<uint8_t>(complement), static_cast<uint8_t>(complement >> 8),
                            static_cast<uint8_t>(checksum), static_cast<uint8_t>(checksum >> 8)};
    for (size_t k = 0; k < 4; ++k)
        file[headerSize + 0xFFDC + k] = pair[k];
    return file;
}

bool PlainPairIsRight(const Bytes& file, size_t headerSize)
{
    return WithPlainPair(file, headerSize) == file;
}
