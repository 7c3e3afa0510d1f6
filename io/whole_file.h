// Files read or written whole: a picture read into memory up to a bound
// checked before anything is allocated; and every file Vorlin writes other
// than the ROM, written whole or not at all, never over a file the command
// reads nor over a ROM another Vorlin is editing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/file_failure.h"
#include "io/file_identity.h"

// Reads the regular file at `path` whole into `bytes`; refused (TooLarge)
// when it is longer than `bound` bytes, before its bytes are read.
FileFailure ReadFileWhole(const std::string& path, int64_t bound, std::vector<uint8_t>& bytes);

// Whether a file may be written at `path`, as every writer of a file asks
// before it writes: not when it is one of `inputs` (whatever link leads to
// it), a ROM another Vorlin is editing, something other than a regular
// file, or a file that may not be written.
FileFailure CheckOutputFile(const std::string& path, const std::vector<InputFile>& inputs);

// Writes `bytes` as the whole file at `path`, after CheckOutputFile: into a
// temporary file in the folder of the file `path` leads to (through a
// symbolic link, which stays as it is), flushed to the disk, given the old
// file's permission bits, then renamed over it. On any failure the old file
// is left as it was (or no file is there), and no temporary file.
FileFailure WriteFileWhole(const std::string& path, const std::vector<uint8_t>& bytes,
                           const std::vector<InputFile>& inputs);
