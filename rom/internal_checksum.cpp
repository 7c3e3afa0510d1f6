/*
 * Sums cartridge contents into two 16-bit parts, split at 2 MiB, and turns them into the header's
 * checksum. SumContents builds the parts from a whole image, ChangeContentsSum carries them
 * through an edit, and ChecksumOf applies the weighting that the length asks for only when a
 * result is wanted. ChecksumToWrite then swaps the stored pair's share of the sum for that of a
 * matching pair, and ChecksumPairBytes lays the result out for writing.
 */
#include "rom/internal_checksum.h"

#include <algorithm>

namespace {

// A plain loop over bytes into a wide total, which the compilers vectorise:
// a 3 MiB image is summed in well under a millisecond.
uint16_t SumOfBytes(const uint8_t* bytes, size_t count)
{
    uint64_t total = 0;
    for (size_t i = 0; i < count; ++i)
        total += bytes[i];
    // Keeping the low 16 bits takes the total modulo 0x10000.
    return static_cast<uint16_t>(total);
}

// The sums of the part of [offset, offset + count) below 2 MiB and of the
// part from 2 MiB on.
void SumParts(size_t offset, ByteView bytes, uint16_t& below, uint16_t& from)
{
    // The test comes first because the unsigned subtraction would wrap for an offset past 2 MiB.
    // Five bytes at 0x1FFFFE split into two below and three from there on.
    const size_t belowCount = offset >= kChecksumTwoMiB ? 0 : std::min(bytes.size, kChecksumTwoMiB - offset);
    below = SumOfBytes(bytes.data, belowCount);
    from = SumOfBytes(bytes.data + belowCount, bytes.size - belowCount);
}

uint16_t SumOfPair(ChecksumPair pair)
{
    return static_cast<uint16_t>((pair.complement & 0xFF) + (pair.complement >> 8) + (pair.checksum & 0xFF) +
                                 (pair.checksum >> 8));
}

} // namespace

bool ChecksumIsComputed(size_t contentsLength)
{
    return contentsLength == kChecksumShortContents || contentsLength == kChecksumLongContents;
}

unsigned ChecksumWeight(size_t contentsLength, size_t cartridgeOffset)
{
    return contentsLength == kChecksumShortContents && cartridgeOffset >= kChecksumTwoMiB ? 2 : 1;
}

ContentsSum SumContents(ByteView contents)
{
    ContentsSum sum;
    sum.length = contents.size;
    SumParts(0, contents, sum.belowTwoMiB, sum.fromTwoMiB);
    return sum;
}

void ChangeContentsSum(ContentsSum& sum, size_t cartridgeOffset, ByteView before, ByteView after)
{
    uint16_t beforeBelow = 0;
    uint16_t beforeFrom = 0;
    uint16_t afterBelow = 0;
    uint16_t afterFrom = 0;
    SumParts(cartridgeOffset, before, beforeBelow, beforeFrom);
    SumParts(cartridgeOffset, after, afterBelow, afterFrom);
    // The difference may be negative; the cast wraps it modulo 0x10000, so 0x0001 + 0 - 0x0002
    // becomes 0xFFFF.
    sum.belowTwoMiB = static_cast<uint16_t>(sum.belowTwoMiB + afterBelow - beforeBelow);
    sum.fromTwoMiB = static_cast<uint16_t>(sum.fromTwoMiB + afterFrom - beforeFrom);
}

std::optional<uint16_t> ChecksumOf(const ContentsSum& sum)
{
    if (!ChecksumIsComputed(sum.length))
        return std::nullopt;
    // Every byte of the upper part has the same weight, so asking for the one at 2 MiB covers them
    // all.
    return static_cast<uint16_t>(sum.belowTwoMiB + ChecksumWeight(sum.length, kChecksumTwoMiB) * sum.fromTwoMiB);
}

std::optional<uint16_t> ComputedChecksum(ByteView contents)
{
    return ChecksumOf(SumContents(contents));
}

std::optional<ChecksumPair> StoredChecksumPair(ByteView contents)
{
    if (contents.size < kChecksumComplementCartridgeOffset + kChecksumPairBytes)
        return std::nullopt;
    return ChecksumPairOf(contents.data + kChecksumComplementCartridgeOffset);
}

ChecksumPair ChecksumPairOf(const uint8_t* bytes)
{
    return {static_cast<uint16_t>(bytes[0] | bytes[1] << 8), static_cast<uint16_t>(bytes[2] | bytes[3] << 8)};
}

// Takes the stored pair's four bytes out of the sum and puts a matching pair's in. For checksum
// 0x1234 and complement 0xEDCB these are 0x34 + 0x12 + 0xCB + 0xED = 0x1FE.
std::optional<uint16_t> ChecksumToWrite(const ContentsSum& sum, ChecksumPair stored)
{
    const std::optional<uint16_t> checksum = ChecksumOf(sum);
    if (!checksum)
        return std::nullopt;
    // The pair lies in the first 64 KiB, where every byte counts once; a
    // right pair's bytes always add up to 0xFF + 0xFF.
    return static_cast<uint16_t>(*checksum - SumOfPair(stored) + 0x1FE);
}

std::optional<uint16_t> ChecksumToWrite(ByteView contents)
{
    const std::optional<ChecksumPair> stored = StoredChecksumPair(contents);
    if (!stored)
        return std::nullopt;
    return ChecksumToWrite(SumContents(contents), *stored);
}

bool PairIsRight(ChecksumPair stored, uint16_t checksum)
{
    // Without the cast, ~ would work on a promoted int and give a negative value that no stored
    // complement equals.
    return stored.checksum == checksum && stored.complement == static_cast<uint16_t>(~checksum);
}

std::array<uint8_t, kChecksumPairBytes> ChecksumPairBytes(uint16_t checksum)
{
    const uint16_t complement = static_cast<uint16_t>(~checksum);
    return {static_cast<uint8_t>(complement & 0xFF), static_cast<uint8_t>(complement >> 8),
            static_cast<uint8_t>(checksum & 0xFF), static_cast<uint8_t>(checksum >> 8)};
}
