// What vorlin-cli's commands share.
#include "cli/cli_support.h"

#include <cerrno>
#include <cstring>

#include "texts/rom_texts.h"

// These texts repeat the ranges that the parsers in argument_values.cpp take from count constants,
// so a changed count needs its text changed too.
const char kNotAnEntry[] = "not an entry number from 0 to 109";
const char kNotAnEnemy[] = "not an enemy number from 0 to 230";
const char kNotAPalette[] = "not a palette number from 0 to 31";
const char kNotHexadecimal[] = "not a hexadecimal number";

ExitCode Complain(ExitCode code, const char* argument, const std::string& value, const std::string& text)
{
    fprintf(stderr, "vorlin-cli: %s \"%s\": %s\n", argument, value.c_str(), text.c_str());
    return code;
}

namespace {

bool CanBeRead(const std::string& path)
{
    FILE* stream = fopen(path.c_str(), "rb");
    if (stream == nullptr)
        return false;
    fclose(stream);
    return true;
}

} // namespace

RomArgument::RomArgument(const std::string& path, bool forWriting)
{
    errno = 0;
    m_opened = forWriting ? OpenRom(path.c_str()) : OpenRomForReading(path.c_str());
    // Kept at once, because the calls that follow, such as the trial fopen in CanBeRead, may
    // overwrite errno. It was cleared before the open so that an older error is not told as the
    // reason.
    const int openError = errno;
    if (const RomRefusal* refusal = RomRefusalOf(m_opened))
        Complain(ExitRefused, "ROM", path, refusal->text);
    else if (m_opened.stream == nullptr && forWriting && CanBeRead(path))
        Complain(ExitRefused, "ROM", path, "cannot be opened for writing (read-only, or in use by another program)");
    else if (m_opened.stream == nullptr)
        Complain(ExitRefused, "ROM", path,
                 std::string("cannot be opened") + (openError != 0 ? std::string(": ") + strerror(openError) : ""));
}

RomArgument::~RomArgument()
{
    Close();
}

void RomArgument::Close()
{
    if (m_opened.stream != nullptr)
        fclose(m_opened.stream);
    // Null marks the file as closed, so the destructor does nothing after an explicit Close(), and
    // IsOpen() turns false. Map() and Kind() still answer, since the rest of m_opened stays.
    m_opened.stream = nullptr;
}
