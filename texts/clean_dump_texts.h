// What the user reads when a ROM's contents are the clean dump's: `info`'s
// CRC-32 line and what making a patch says of its base.
#pragma once

#include <cstdint>

extern const char kCleanDumpText[];

// kCleanDumpText when `crc` is the clean dump's CRC-32, else null.
const char* CleanDumpTextOf(uint32_t crc);
