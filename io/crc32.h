// The CRC-32 of bytes (zlib's crc32: the one of PNG chunks, of patches and
// of the checksums people quote for ROM dumps).
#pragma once

#include <cstdint>

#include "io/byte_view.h"

// The CRC-32 of `bytes`; `crc` the CRC-32 of the bytes before them, so that
// a file's CRC can be taken over its pieces in order (0 for the first).
uint32_t Crc32(ByteView bytes, uint32_t crc = 0);
