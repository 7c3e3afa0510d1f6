// What every command of vorlin-cli shares: how a refusal is told, the ROM
// named first opened with its map, and the refusals of arguments' values.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/exit_code.h"
#include "io/file_identity.h"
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

// The ROM named on the command line, open for update (with Vorlin's editing
// lock, while the command edits it) or for reading only, with its map;
// closed when this goes. When it cannot be opened or is refused, the
// message is shown, naming the argument (ROM, or CLEAN for the clean ROM of
// a patch), and IsOpen() is false.
class RomArgument
{
public:
    RomArgument(const std::string& path, bool forWriting, const char* argument = "ROM");
    ~RomArgument();
    RomArgument(const RomArgument&) = delete;
    RomArgument& operator=(const RomArgument&) = delete;

    bool IsOpen() const { return m_opened.stream != nullptr; }
    FILE* Stream() const { return m_opened.stream; }
    const RomMap& Map() const { return m_opened.map; }
    RomKind Kind() const { return m_opened.kind; }
    // The ROM as a file the command reads, which none of its outputs may replace.
    std::vector<InputFile> AsInputs() const { return {m_input}; }
    // Closes the file now, before what is printed after it.
    void Close();

private:
    RomOpenResult m_opened;
    InputFile m_input;
};
