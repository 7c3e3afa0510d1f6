// What the user reads when a ROM's contents are the clean dump's: `info`'s
// CRC-32 line and what making a patch says of its base.
#pragma once

#include <cstdint>
#include <string>

extern const char kCleanDumpText[];

// kCleanDumpText when `crc` is the clean dump's CRC-32, else null.
const char* CleanDumpTextOf(uint32_t crc);

// A CRC-32 as dumps are known by it: "DC9BB451".
std::string Crc32Text(uint32_t crc);

// info's line: "crc32: DC9BB451 (the clean EarthBound (USA) dump)", or
// "crc32: 0A1B2C3D" for other contents.
std::string Crc32InfoText(uint32_t crc);
