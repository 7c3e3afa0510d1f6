/*
 * Recognises a ROM's contents by their CRC-32: the lookup gives the dump's label or null, and
 * info's line tests for null before it makes a string of it.
 */
#include "texts/clean_dump_texts.h"

#include <cstdio>

#include "rom/clean_dump.h"

const char kCleanDumpText[] = "the clean EarthBound (USA) dump";

const char* CleanDumpTextOf(uint32_t crc)
{
    return IsCleanDumpCrc(crc) ? kCleanDumpText : nullptr;
}

std::string Crc32Text(uint32_t crc)
{
    char text[16];
    snprintf(text, sizeof text, "%.8X", static_cast<unsigned>(crc));
    return text;
}

std::string Crc32InfoText(uint32_t crc)
{
    const char* dump = CleanDumpTextOf(crc);
    return "crc32: " + Crc32Text(crc) + (dump != nullptr ? " (" + std::string(dump) + ")" : std::string());
}
