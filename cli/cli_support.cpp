// What vorlin-cli's commands share.
#include "cli/cli_support.h"

#include "texts/file_texts.h"
#include "texts/rom_texts.h"

const char kNotAnEntry[] = "not an entry number from 0 to 109";
const char kNotAnEnemy[] = "not an enemy number from 0 to 230";
const char kNotAPalette[] = "not a palette number from 0 to 31";
const char kNotHexadecimal[] = "not a hexadecimal number";

ExitCode Complain(ExitCode code, const char* argument, const std::string& value, const std::string& text)
{
    fprintf(stderr, "vorlin-cli: %s \"%s\": %s\n", argument, value.c_str(), text.c_str());
    return code;
}

ExitCode ComplainOfFile(const char* argument, const FileFailure& failure)
{
    return Complain(ExitCodeOf(failure), argument, failure.path, FileFailureText(failure));
}

RomArgument::RomArgument(const std::string& path, bool forWriting, const char* argument)
{
    m_opened = forWriting ? OpenRom(path) : OpenRomForReading(path);
    const RomRefusal refusal = RomRefusalOf(m_opened);
    if (!refusal.text.empty())
        Complain(ExitRefused, argument, path, refusal.text);
    else if (m_opened.stream == nullptr)
        ComplainOfFile(argument, m_opened.failure);
    else
        m_input = {path, IdentityOfStream(m_opened.stream)};
}

RomArgument::~RomArgument()
{
    Close();
}

void RomArgument::Close()
{
    if (m_opened.stream != nullptr)
        fclose(m_opened.stream);
    m_opened.stream = nullptr;
}
