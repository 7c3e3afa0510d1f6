// What every command of vorlin-cli shares: how a refusal is told, the ROM
// named first opened with its map, and the refusals of arguments' values.
#pragma once

#include <cstdio>
#include <string>

#include "cli/exit_code.h"
#include "rom/rom_open.h"

// Why an argument's value is not taken, for every command that takes it.
extern const char kNotAnEntry[];
extern const char kNotAnEnemy[];
extern const char kNotAPalette[];
extern const char kNotHexadecimal[];

// Tells why `argument`'s `value` is refused, on standard error, and gives
// `code`: "vorlin-cli: --at "C1ZZ": not a hexadecimal number".
ExitCode Complain(ExitCode code, const char* argument, const std::string& value, const std::string& text);

// The ROM named on the command line, open for update or for reading only,
// with its map; closed when this goes. When it cannot be opened or is
// refused, the message is shown and IsOpen() is false: a file that can be
// read but not written is told apart from one that cannot be opened at all.
class RomArgument
{
public:
    RomArgument(const std::string& path, bool forWriting);
    ~RomArgument();
    RomArgument(const RomArgument&) = delete;
    RomArgument& operator=(const RomArgument&) = delete;

    bool IsOpen() const { return m_opened.stream != nullptr; }
    FILE* Stream() const { return m_opened.stream; }
    const RomMap& Map() const { return m_opened.map; }
    RomKind Kind() const { return m_opened.kind; }
    // Closes the file now, before what is printed after it.
    void Close();

private:
    RomOpenResult m_opened;
};
