// The clean dump of EarthBound (USA) people make their patches from and
// apply them to: 3,145,728 bytes without a copier header.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kCleanDumpCrc32 = 0xDC9BB451;
constexpr size_t kCleanDumpBytes = 0x300000;
constexpr uint16_t kCleanDumpChecksum = 0x4048;

// True when `crc` (the CRC-32 of an image's cartridge contents) is the
// clean dump's.
inline bool IsCleanDumpCrc(uint32_t crc)
{
    return crc == kCleanDumpCrc32;
}
