// The BPS patch format: "BPS1"; the source size, the target size and the
// metadata size as numbers, then the metadata; then actions, each a number
// ((length - 1) << 2 | kind) and what the kind takes; last, the CRC-32s of
// the source, of the target and of the patch before these 4 bytes, each
// little-endian.
//
// A number is written 7 bits a byte, the low group first, the top bit set on
// its last byte; 1 is taken off what is left after each byte that is not
// the last, so that every number has one spelling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "io/byte_view.h"

constexpr char kBpsSignature[] = "BPS1";
constexpr size_t kBpsSignatureBytes = 4;
constexpr size_t kBpsFooterBytes = 12;

// A target longer than any ROM the game's cartridges hold, and than what an
// expansion makes, is refused before anything is allocated for it.
constexpr uint64_t kBpsMostTargetBytes = 0x800000;

enum class BpsAction : uint8_t
{
    // `length` bytes of the source, from the output's own position.
    SourceRead = 0,
    // `length` bytes that follow in the patch.
    TargetRead = 1,
    // A signed offset moves the source cursor, then `length` bytes from it.
    SourceCopy = 2,
    // A signed offset moves the target cursor, then `length` bytes from it,
    // one at a time: a copy may read the bytes it writes.
    TargetCopy = 3,
};

// Appends `value` as a number.
void AppendBpsNumber(std::vector<uint8_t>& patch, uint64_t value);

// An action's number.
uint64_t BpsActionNumber(BpsAction action, uint64_t length);

// A cursor's move as a number: its size shifted up, the low bit set when it
// moves back.
uint64_t BpsOffsetNumber(int64_t move);

enum class BpsNumberRead
{
    Done,
    // The bytes ended before the number's last byte.
    Truncated,
    // It does not fit in 64 bits.
    TooLarge,
};

// Reads the number at `at` from bytes [at, end) of `patch`, moving `at`
// past it.
BpsNumberRead ReadBpsNumber(ByteView patch, size_t end, size_t& at, uint64_t& value);
