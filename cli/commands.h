// vorlin-cli's commands, each on the ROM file named first. Results go to
// standard output, messages to standard error, each message naming the
// argument it is about; a command that fails writes nothing.
#pragma once

#include <string>

#include "cli/exit_code.h"

// The kind found by the header title, and the file's length.
ExitCode RunInfo(const std::string& rom);

// The 110 entries: index, description, file offset, pointer and size, one a
// line; or one JSON array of objects with those fields.
ExitCode RunList(const std::string& rom, bool json);

// The main window's Apply for one entry; `size` null keeps the entry's size
// as the file holds it. Prints the entry as it then reads from the file.
ExitCode RunSet(const std::string& rom, const std::string& entry, const std::string& pointer,
                const std::string* size);

// The converter's Convert and Insert; prints the run it wrote, or with
// `dryRun` the run it would write, writing nothing.
ExitCode RunInsert(const std::string& rom, const std::string& bmp, const std::string& address,
                   bool dryRun);

// Reads the records of a picture of `size` ("WxH") from `address` and writes
// them as a 16-colour bitmap at `out`; prints the run it read.
ExitCode RunExtract(const std::string& rom, const std::string& address, const std::string& size,
                    const std::string& out);
