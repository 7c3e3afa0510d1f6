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

// An entry's picture: its pointer, size value, stream and palette and the
// enemies that show it, as text or as one JSON object; or why it cannot be
// shown.
ExitCode RunShow(const std::string& rom, const std::string& entry, bool json);

// An entry's picture written as a 16-colour bitmap at `out`, in its own
// palette or in `palette`; the ROM is only read.
ExitCode RunExport(const std::string& rom, const std::string& entry, const std::string& out,
                   const std::string* palette);

// A bitmap compressed into an entry: in place (`at` null or "in-place"), in
// free space ("free") or at an address, with its colours written to
// `palette` when given; prints what was written, or with `dryRun` what would be.
ExitCode RunImport(const std::string& rom, const std::string& entry, const std::string& bmp, const std::string* at,
                   const std::string* palette, bool dryRun);

// Palette `number`'s 16 colours as #RRGGBB, one a line or as a JSON array;
// with `from` the bitmap's colour table is written into it first.
ExitCode RunPalette(const std::string& rom, const std::string& number, const std::string* from, bool dryRun,
                    bool json);

// The ROM expanded to 4 MiB with zero bytes.
ExitCode RunExpand(const std::string& rom, bool dryRun);
