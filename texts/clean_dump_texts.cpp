#include "texts/clean_dump_texts.h"

#include "rom/clean_dump.h"

const char kCleanDumpText[] = "the clean EarthBound (USA) dump";

const char* CleanDumpTextOf(uint32_t crc)
{
    return IsCleanDumpCrc(crc) ? kCleanDumpText : nullptr;
}
