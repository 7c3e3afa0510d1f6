// Taking a picture back out of the ROM: the command line's extract, which
// reads tile records as the insertion writes them and saves them as a
// bitmap that the converter loads to the same records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "edit/insert_picture.h"
#include "io/byte_stream.h"
#include "io/file_failure.h"
#include "io/file_identity.h"
#include "rom/rom_map.h"

enum class ExtractOutcome
{
    Done,
    // Not whole tiles, or more than 256 pixels in a direction.
    BadSize,
    // The run would not lie between $C00000 and $FFFFFF.
    OutOfRange,
    // A record runs past the end of the ROM file.
    PastEnd,
    // A record's 0x01 bytes are not in place.
    Malformed,
    // A read of the ROM failed (`reason`).
    RomReadFailed,
    // The bitmap file was refused before a byte was written (`file` says why).
    OutputRefused,
    // Writing the bitmap file failed (`file`); the old file, if any, is as it was.
    WriteFailed,
};

struct Extraction
{
    ExtractOutcome outcome = ExtractOutcome::BadSize;
    // The run that was read: what inserting a picture of this size at the
    // address writes.
    InsertionPlan run;
    // For PastEnd and Malformed: the address of the record refused.
    uint32_t recordAddress = 0;
    // OutputRefused and WriteFailed: why.
    FileFailure file;
    // RomReadFailed: the system's words for it.
    std::string reason;
};

// Whether a picture of this size can be taken out: a multiple of 8 from 8 to
// 256 pixels in each direction.
bool ExtractSizeAllowed(int32_t width, int32_t height);

// Reads the (width / 8) x (height / 8) records from `address` in `rom`,
// checked in this order: the size, the run inside the banks, the output
// (io/whole_file.h), each record inside the file and well formed; then
// writes them as a 16-colour bitmap at `bmpPath`, whole or not at all and
// never over one of `inputs`. Nothing is written unless every record was
// read. The ROM is only read.
Extraction ExtractPicture(ByteStream rom, const RomMap& map, uint32_t address, int32_t width, int32_t height,
                          const char* bmpPath, const std::vector<InputFile>& inputs = {});
