// What every command of vorlin-cli shares: how a refusal is told, the ROM
// named first opened with its map, and the refusals of arguments' values.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/exit_code.h"
#include "edit/edit_runs.h"
#include "edit/write_result.h"
#include "io/file_identity.h"
#include "rom/internal_checksum.h"
#include "rom/rom_open.h"

// Why an argument's value is not taken, for every command that takes it.
extern const char kNotAnEntry[];
extern const char kNotAnEnemy[];
extern const char kNotAPalette[];
extern const char kNotHexadecimal[];

// Tells why `argument`'s `value` is refused, on standard error, and gives
// `code`: "vorlin-cli: --at "C1ZZ": not a hexadecimal number". A text of
// several lines (the system's reason is the last) is printed as it is.
ExitCode Complain(ExitCode code, const char* argument, const std::string& value, const std::string& text);

// Tells why the file `argument` names was refused or failed, and gives its
// exit code (ExitCodeOf).
ExitCode ComplainOfFile(const char* argument, const FileFailure& failure);

// Tells that a read or a write of the ROM at `path` failed, with the
// system's reason, and gives ExitReadOrWriteFailed.
ExitCode ComplainOfRom(const std::string& path, const WriteResult& written);

// Behind a writing command's own lines: with --verbose, each run its edit
// writes (or would write), a line each; then, for a dry run, that nothing was
// written. Behind JSON, on standard error, so that standard output stays one
// document.
void PrintRuns(const RomMap& map, const std::vector<PlannedRun>& runs, const WriteFlags& flags, bool json = false);
void PrintDryRunEnd(const WriteFlags& flags, bool json = false);

// The ROM named on the command line, open for update (with Vorlin's editing
// lock, while the command edits it) or for reading only, with its map;
// closed when this goes. When it cannot be opened or is refused, the
// message is shown, naming the argument (ROM, or CLEAN for the clean ROM of
// a patch), and IsOpen() is false; the rest is asked only of an open one.
class RomArgument
{
public:
    RomArgument(const std::string& path, bool forWriting, const char* argument = "ROM");

    bool IsOpen() const { return m_opened.rom.has_value(); }
    // Not open: the exit code of why, ExitRefused or, when a read of it
    // failed, ExitReadOrWriteFailed.
    ExitCode Refusal() const { return m_refusal; }
    FILE* Stream() const { return m_opened.rom->Stream(); }
    const RomMap& Map() const { return m_opened.rom->map; }
    RomKind Kind() const { return m_opened.rom->kind; }
    // The ROM as a file the command reads, which none of its outputs may replace.
    std::vector<InputFile> AsInputs() const { return {m_input}; }
    // The sum of the contents, read once, for an edit that keeps the
    // internal checksum (edit/kept_checksum.h), in `sum`: ExitDone, or when
    // the read failed the exit code, the failure told.
    ExitCode Sum(const std::string& path, const ContentsSum*& sum);
    // Closes the file now, before what is printed after it; the map and the
    // kind stay.
    void Close();

private:
    RomOpenResult m_opened;
    InputFile m_input;
    std::optional<ContentsSum> m_sum;
    ExitCode m_refusal = ExitDone;
};
