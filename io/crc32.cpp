/*
 * Carries a running CRC-32 over one more piece, through zlib.
 */
#include "io/crc32.h"

#include <zlib.h>

uint32_t Crc32(ByteView bytes, uint32_t crc)
{
    // An empty view may hold a null pointer, for which zlib returns 0 and the running value would
    // be lost.
    if (bytes.size == 0)
        return crc;
    return static_cast<uint32_t>(crc32_z(crc, bytes.data, bytes.size));
}
