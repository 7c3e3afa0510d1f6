// What vorlin-cli's commands share.
#include "cli/cli_support.h"

#include "edit/kept_checksum.h"
#include "io/file_failure.h"
#include "texts/file_texts.h"
#include "texts/rom_texts.h"
#include "texts/words.h"

// The limits in these texts are written out by hand, while the parsers compare with
// kSpriteEntryCount, kEnemyCount and kPaletteCount. A change of one of those counts needs the same
// change here.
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

ExitCode ComplainOfRom(const std::string& path, const WriteResult& written)
{
    return Complain(ExitCodeOf(written), "ROM", path, WriteResultText(written));
}

void PrintRuns(const RomMap& map, const std::vector<PlannedRun>& runs, const WriteFlags& flags, bool json)
{
    if (!flags.verbose)
        return;
    for (const PlannedRun& run : runs)
        fprintf(json ? stderr : stdout, "%s\n", RunText(map, run.offset, run.bytes.size()).c_str());
}

void PrintDryRunEnd(const WriteFlags& flags, bool json)
{
    if (flags.dryRun)
        fprintf(json ? stderr : stdout, "%s\n", kDryRunEnd);
}

RomArgument::RomArgument(const std::string& path, bool forWriting, const char* argument)
{
    m_opened = forWriting ? OpenRom(path) : OpenRomForReading(path);
    // A refusal that has a text is told first and gives ExitRefused. Without one, a missing ROM is
    // a failure of the file, whose exit code ExitCodeOf chooses. For an open ROM m_refusal stays
    // ExitDone.
    const RomRefusal refusal = RomRefusalOf(m_opened);
    if (!refusal.text.empty())
        m_refusal = Complain(ExitRefused, argument, path, refusal.text);
    else if (!m_opened.rom)
        m_refusal = ComplainOfFile(argument, m_opened.failure);
    else
        m_input = m_opened.rom->AsInput();
}

ExitCode RomArgument::Sum(const std::string& path, const ContentsSum*& sum)
{
    // Only the first successful call reads the contents. A failed read leaves m_sum empty, so a
    // later call would read again.
    if (!m_sum)
    {
        ContentsSum read;
        // Cleared so that the reason given for a failed read is not left over from an earlier
        // call.
        ClearSystemError();
        if (!SumOfRom(Stream(), Map(), read))
            return ComplainOfRom(path, {WriteOutcome::ReadFailed, LastSystemReason()});
        m_sum = read;
    }
    // The pointer leads into this object, so it must not be used once the RomArgument is gone.
    sum = &*m_sum;
    return ExitDone;
}

void RomArgument::Close()
{
    // Only the file is closed: m_opened.rom keeps its value, so IsOpen() remains true and Map()
    // can still be read, but Stream() must no longer be used.
    if (m_opened.rom)
        m_opened.rom->file.Close();
}
