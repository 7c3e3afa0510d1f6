// The internal header's checksum: the sum of the cartridge contents modulo
// 0x10000, taken as if they were a power of two long, and its complement.
// Kept only for contents of 3 MiB (the first 2 MiB once, the last 1 MiB
// twice: the smaller part repeated up to 4 MiB) and of 4 MiB (every byte
// once); for another length it is not computed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "io/byte_view.h"

// Cartridge offsets of the pair, both little-endian: the complement at
// $C0FFDC, the checksum at $C0FFDE.
constexpr uint32_t kChecksumComplementCartridgeOffset = 0xFFDC;
constexpr uint32_t kChecksumCartridgeOffset = 0xFFDE;
constexpr uint32_t kChecksumPairBytes = 4;

// The two lengths of contents the checksum is kept for, and where the part
// a 3 MiB image counts twice starts.
constexpr size_t kChecksumShortContents = 0x300000;
constexpr size_t kChecksumLongContents = 0x400000;
constexpr size_t kChecksumTwoMiB = 0x200000;

struct ChecksumPair
{
    uint16_t complement = 0;
    uint16_t checksum = 0;
};

// True for contents of 3 or 4 MiB.
bool ChecksumIsComputed(size_t contentsLength);

// How many times the byte at `cartridgeOffset` counts in the checksum of
// contents `contentsLength` long: 2 in the last 1 MiB of 3 MiB, 1 elsewhere.
unsigned ChecksumWeight(size_t contentsLength, size_t cartridgeOffset);

// The sum of the contents in two parts, below 2 MiB and from there on, so
// that it can be kept with each edit without summing the image again: a
// run's bytes change one part or both, whatever the length; the length
// alone says how the parts add up. An expansion from 3 to 4 MiB therefore
// only sets the length (its zero bytes add nothing), and so does its Undo.
struct ContentsSum
{
    size_t length = 0;
    uint16_t belowTwoMiB = 0;
    uint16_t fromTwoMiB = 0;
};

ContentsSum SumContents(ByteView contents);

// The sum after the bytes from `cartridgeOffset` on were `before` and are now
// `after`. Where one is shorter than the other (a write that grew the file,
// an Undo that cut it) the bytes it lacks count as zero; the caller sets
// `length` to the contents' new length.
void ChangeContentsSum(ContentsSum& sum, size_t cartridgeOffset, ByteView before, ByteView after);

// The checksum of contents of that sum as they are, the pair's own bytes
// included; none for a length it is not kept for.
std::optional<uint16_t> ChecksumOf(const ContentsSum& sum);
std::optional<uint16_t> ComputedChecksum(ByteView contents);

// The pair of its four bytes as they lie at $C0FFDC.
ChecksumPair ChecksumPairOf(const uint8_t* bytes);

// The pair the contents hold; none when they are too short to hold one.
std::optional<ChecksumPair> StoredChecksumPair(ByteView contents);

// The checksum the contents should hold: their sum with the pair's four
// bytes taken as 00 00 FF FF, so that once the pair is written as this
// checksum and its complement the contents sum to it again. `stored` is the
// pair the sum was taken with.
std::optional<uint16_t> ChecksumToWrite(const ContentsSum& sum, ChecksumPair stored);
std::optional<uint16_t> ChecksumToWrite(ByteView contents);

// True when the stored pair is `checksum` and its complement.
bool PairIsRight(ChecksumPair stored, uint16_t checksum);

// The four bytes to write at kChecksumComplementCartridgeOffset for
// `checksum`: its complement, then itself, each little-endian.
std::array<uint8_t, kChecksumPairBytes> ChecksumPairBytes(uint16_t checksum);
