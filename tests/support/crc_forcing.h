// Four bytes set so that a file's CRC-32 comes to a value chosen: the CRC of
// a file is linear over GF(2) in its bits, so the 32 bits are solved for.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/scratch_file.h"

// Sets bytes [at, at + 4) of `bytes` so that Crc32(bytes) == crc.
void ForceCrc32(Bytes& bytes, size_t at, uint32_t crc);
