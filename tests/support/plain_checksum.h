// The internal checksum as a plain sum, written apart from the program's:
// every byte of 4 MiB of contents once, a 3 MiB image's last 1 MiB twice.
#pragma once

#include <cstdint>

#include "support/scratch_file.h"

// The sum of `contents` (3 or 4 MiB) as they are, the pair's bytes included.
uint16_t PlainChecksum(const Bytes& contents);

// The checksum the contents should hold: their sum with the pair's four
// bytes at 0xFFDC taken as 00 00 FF FF, as a right pair sums.
uint16_t PlainChecksumToWrite(Bytes contents);

// `file` (its copier header of `headerSize` bytes, then 3 or 4 MiB of
// contents) with the pair at 0xFFDC written as the plain sum says.
Bytes WithPlainPair(Bytes file, size_t headerSize);

// True when the pair `file` holds is what the plain sum says.
bool PlainPairIsRight(const Bytes& file, size_t headerSize);
