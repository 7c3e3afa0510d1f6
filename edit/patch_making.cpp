// Making a patch file of a ROM against the clean ROM.
#include "edit/patch_making.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "io/crc32.h"
#include "io/whole_file.h"
#include "patch/bps_make.h"
#include "patch/changed_runs.h"
#include "patch/ips_make.h"
#include "rom/cartridge_contents.h"

namespace {

// Makes a patch that turns one ROM's contents into another's, and picks a patch format from a file
// name. MakePatchFile checks the output path and the format before it reads either ROM, then takes
// the contents of both without their copier headers, records their lengths and checksums, and has
// MakePatch build the patch in memory. The file is written only when that gives Done. The helpers
// put their failures into the PatchMade that the caller gets back.
bool EndsWithInAnyCase(const std::string& text, const char* ending)
{
    const std::string end(ending);
    // The length is compared first, since a shorter text would put the start of the comparison
    // before its beginning. Only the text is lowered, so the ending must be given in lower case:
    // "a.BPS" matches ".bps".
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<long>(end.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Reads the whole file behind `stream`; false, with the system's words in
// `made`, when it cannot be.
bool ReadWhole(ByteStream stream, bool clean, std::vector<uint8_t>& file, PatchMade& made)
{
    // Cleared so that the reason taken after a failure belongs to this read and not to an earlier
    // call.
    ClearSystemError();
    if (ReadWholeStream(stream, file))
        return true;
    made.outcome = PatchMakeOutcome::ReadFailed;
    made.cleanFailed = clean;
    made.reason = LastSystemReason();
    return false;
}

// The patch of the format, or the outcome that refuses it.
PatchMakeOutcome MakePatch(PatchFormat format, ByteView clean, ByteView rom, std::vector<uint8_t>& patch)
{
    if (format == PatchFormat::Bps)
    {
        BpsMade made = MakeBpsPatch(clean, rom);
        patch = std::move(made.patch);
        switch (made.code)
        {
        case BpsMakeCode::Done:
            return PatchMakeOutcome::Done;
        case BpsMakeCode::TargetTooLarge:
            return PatchMakeOutcome::TooLarge;
        // Any code not named above becomes CheckFailed, so a code added later would refuse the
        // patch and not write it.
        default:
            return PatchMakeOutcome::CheckFailed;
        }
    }
    IpsMade made = MakeIpsPatch(clean, rom);
    patch = std::move(made.patch);
    switch (made.code)
    {
    case IpsMakeCode::Done:
        return PatchMakeOutcome::Done;
    case IpsMakeCode::TargetShorter:
        return PatchMakeOutcome::IpsShorter;
    case IpsMakeCode::TargetTooLarge:
        return PatchMakeOutcome::TooLarge;
    default:
        return PatchMakeOutcome::CheckFailed;
    }
}

} // namespace

PatchFormat PatchFormatOfName(const std::string& path)
{
    if (EndsWithInAnyCase(path, ".bps"))
        return PatchFormat::Bps;
    if (EndsWithInAnyCase(path, ".ips"))
        return PatchFormat::Ips;
    return PatchFormat::Unknown;
}

PatchMade MakePatchFile(ByteStream clean, const RomMap& cleanMap, ByteStream rom, const RomMap& romMap,
                        PatchFormat format, const std::string& path, const std::vector<InputFile>& inputs)
{
    PatchMade made;
    made.format = format;
    // A name over one of the ROMs is said first: it matters more than the name's extension.
    made.file = CheckOutputFile(path, inputs);
    if (made.file.Failed())
    {
        made.outcome = PatchMakeOutcome::OutputRefused;
        return made;
    }
    if (format == PatchFormat::Unknown)
    {
        made.outcome = PatchMakeOutcome::UnknownFormat;
        return made;
    }
    std::vector<uint8_t> cleanFile;
    std::vector<uint8_t> romFile;
    // The second read is skipped when the first fails, so `cleanFailed` and `reason` describe the
    // one read that stopped the work.
    if (!ReadWhole(clean, true, cleanFile, made) || !ReadWhole(rom, false, romFile, made))
        return made;

    const ByteView cleanContents = CartridgeContents(cleanFile, cleanMap);
    const ByteView romContents = CartridgeContents(romFile, romMap);
    made.cleanBytes = cleanContents.size;
    made.romBytes = romContents.size;
    made.baseCrc = Crc32(cleanContents);
    // These facts are filled in before the patch is made, so a refusal such as IpsShorter still
    // reports both lengths.
    made.changedRuns = ChangedRuns(cleanContents, romContents).size();
    made.romChecksum = ChecksumStateOf(romContents);

    std::vector<uint8_t> patch;
    made.outcome = MakePatch(format, cleanContents, romContents, patch);
    if (made.outcome != PatchMakeOutcome::Done)
        return made;
    // The inputs are passed again, so the write can still end in a refusal after the first check
    // passed; that is told apart from a failed write below.
    made.file = WriteFileWhole(path, patch, inputs);
    if (made.file.Failed())
        made.outcome = IsRefusal(made.file) ? PatchMakeOutcome::OutputRefused : PatchMakeOutcome::WriteFailed;
    else
        made.patchBytes = patch.size();
    return made;
}
