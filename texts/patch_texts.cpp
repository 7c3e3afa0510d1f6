// The texts of patches.
#include "texts/patch_texts.h"

#include "rom/rom_map.h"
#include "texts/checksum_texts.h"
#include "texts/clean_dump_texts.h"
#include "texts/file_texts.h"
#include "texts/rom_texts.h"
#include "texts/words.h"

namespace {

// Every format but Bps reads as IPS, so this is asked only where the format is settled;
// PatchMadeText answers UnknownFormat without it.
const char* FormatName(PatchFormat format)
{
    return format == PatchFormat::Bps ? "BPS" : "IPS";
}

// "CRC-32 DC9BB451, the clean EarthBound (USA) dump", or with the dump's
// name in brackets; "CRC-32 0A1B2C3D" for other contents.
std::string CrcOfContentsText(uint32_t crc, bool bracketed = false)
{
    std::string text = "CRC-32 " + Crc32Text(crc);
    // CleanDumpTextOf gives null for contents it does not know, and then the CRC-32 stands alone.
    // The bracketed form is for use in the middle of a sentence, where a comma would run into the
    // words that follow.
    if (const char* dump = CleanDumpTextOf(crc))
        text += bracketed ? " (" + std::string(dump) + ")" : ", " + std::string(dump);
    return text;
}

std::string ChangedRunsText(size_t runs)
{
    // No difference is a result and not a failure, and it is spelled out so that a zero is not
    // taken for one.
    if (runs == 0)
        return "0 changed runs (no difference)";
    return GroupedDigits(static_cast<int64_t>(runs)) + (runs == 1 ? " changed run" : " changed runs");
}

std::string MalformedText(const char* what)
{
    // Callers pass only the clause in the middle: the opening words and the full stop are added
    // here, so `what` must have neither.
    return std::string("The patch is malformed: ") + what + ".";
}

std::string BpsRefusalText(const PatchApplied& applied)
{
    const BpsApplied& bps = applied.bps;
    // The codes fall into four kinds of answer: the wrong base ROM, a damaged patch, a patch cut
    // short and a malformed one. The first matters most to a user, since another ROM may cure it
    // while the patch itself is sound.
    switch (bps.code)
    {
    case BpsApplyCode::SourceSizeWrong:
    case BpsApplyCode::SourceChecksumWrong:
        // Size and CRC-32 are both shown for either mismatch, because the two codes share this
        // text. What the patch expects comes first and what was found second, each with the dump's
        // name in brackets when it is known.
        return "This patch was made from another ROM: it expects contents of " +
               ByteCount(static_cast<size_t>(bps.sourceSize)) + " with " +
               CrcOfContentsText(bps.expectedSourceCrc, true) + ", and these are " + ByteCount(applied.baseBytes) +
               " with " + CrcOfContentsText(bps.sourceCrc, true) + ".";
    case BpsApplyCode::PatchChecksumWrong:
        return "The patch is damaged: its own CRC-32 does not match its bytes.";
    case BpsApplyCode::TargetChecksumWrong:
        return "The patch is damaged: what it makes does not have the CRC-32 it holds for it.";
    case BpsApplyCode::TargetTooLarge:
        // The target size is the one the patch itself states, and the limit is
        // kMostCartridgeBytes, the most a ROM may hold.
        return "The patch makes a ROM of " + ByteCount(static_cast<size_t>(bps.targetSize)) +
               ": no ROM holds more than " + GroupedDigits(kMostCartridgeBytes) + ".";
    case BpsApplyCode::Truncated:
        return "The patch is cut short.";
    case BpsApplyCode::NumberTooLarge:
        return MalformedText("a number of it does not fit in 64 bits");
    case BpsApplyCode::OutputPastEnd:
        return MalformedText("an action writes past the end of what it makes");
    case BpsApplyCode::SourceReadPastEnd:
        return MalformedText("a source read runs past the clean ROM's end");
    case BpsApplyCode::TargetReadPastEnd:
        return MalformedText("a target read runs past the patch's actions");
    case BpsApplyCode::SourceCopyBeforeStart:
    case BpsApplyCode::SourceCopyPastEnd:
        return MalformedText("a source copy reaches outside the clean ROM");
    case BpsApplyCode::TargetCopyBeforeStart:
    case BpsApplyCode::TargetCopyUnwritten:
        return MalformedText("a target copy reaches outside what it has made so far");
    case BpsApplyCode::TargetIncomplete:
        return MalformedText("its actions end before what it makes is whole");
    // Codes without a case of their own end here, so a new BpsApplyCode would be reported as a
    // file that is not a BPS patch until it gets one.
    default:
        return MalformedText("it is not a BPS patch");
    }
}

std::string IpsRefusalText(IpsApplyCode code)
{
    switch (code)
    {
    case IpsApplyCode::RecordCutShort:
        // This and the next case both mean missing data, but the first ends inside a record, while
        // the second has whole records and lacks only the closing mark.
        return "The patch is cut short: a record ends inside its offset, its size or its bytes.";
    case IpsApplyCode::MissingEnd:
        return "The patch is cut short: it has no \"EOF\" after its last record.";
    case IpsApplyCode::EmptyRun:
        return MalformedText("a run record repeats its byte 0 times");
    case IpsApplyCode::BytesAfterEnd:
        return MalformedText("bytes follow its \"EOF\"");
    case IpsApplyCode::ResultTooLarge:
        return "The patch makes a file of more than " + GroupedDigits(static_cast<int64_t>(kIpsMostResultBytes)) +
               " bytes.";
    default:
        return MalformedText("it is not an IPS patch");
    }
}

// The refusal the patched ROM would meet when opened.
std::string ResultRefusalText(const PatchApplied& applied)
{
    // Fills in the result that opening the patched ROM would give, so RomRefusalOf words the
    // refusal just as the user would read it on opening. `refused` is set by hand because no file
    // is opened here; kind, size and the too-large flag come from the patching.
    RomOpenResult opened;
    opened.refused = true;
    opened.kind = applied.resultKind;
    opened.tooLarge = applied.resultTooLarge;
    opened.cartridgeBytes = static_cast<int64_t>(applied.resultBytes);
    return "The patched ROM would be refused, so nothing was written: " + RomRefusalOf(opened).text;
}

} // namespace

std::string PatchMadeText(const PatchMade& made)
{
    switch (made.outcome)
    {
    case PatchMakeOutcome::Done:
        // The text has two lines: the patch with its size and number of runs, then the base it was
        // made from. The base's CRC-32 lets a user check that they hold the same ROM before
        // applying it.
        return std::string(FormatName(made.format)) + " patch: " + ByteCount(made.patchBytes) + ", " +
               ChangedRunsText(made.changedRuns) + "\nbase: " + CrcOfContentsText(made.baseCrc);
    case PatchMakeOutcome::UnknownFormat:
        return "A patch's name ends in .bps or .ips, which says its format.";
    case PatchMakeOutcome::OutputRefused:
    // Both outcomes leave their cause in `file`, which is why one text serves them; a failed read
    // has only a reason and goes through RomReadFailedText.
    case PatchMakeOutcome::WriteFailed:
        return FileFailureText(made.file);
    case PatchMakeOutcome::ReadFailed:
        return RomReadFailedText(made.reason);
    case PatchMakeOutcome::IpsShorter:
        // Only the contents are compared. A ROM of 3,145,728 bytes against a clean one of
        // 4,194,304 would get this text, and a BPS patch is offered because that format states the
        // size of its result.
        return "An IPS patch cannot make a file shorter: the ROM holds " + ByteCount(made.romBytes) +
               " of contents, the clean ROM " + GroupedDigits(static_cast<int64_t>(made.cleanBytes)) +
               ". A BPS patch can.";
    case PatchMakeOutcome::TooLarge:
        return "The ROM holds " + ByteCount(made.romBytes) + " of contents, more than a patch of this format reaches.";
    case PatchMakeOutcome::CheckFailed:
        return "The patch made did not give the ROM back when applied to the clean ROM: nothing was written.";
    default:
        return std::string();
    }
}

std::string PatchChecksumWarning(const PatchMade& made)
{
    const ChecksumState& state = made.romChecksum;
    // The order of the tests matters: `stored` and `computed` are dereferenced below, so a state
    // that was not computed must leave first. A pair that is right, or a patch that was not made,
    // needs no warning.
    if (made.outcome != PatchMakeOutcome::Done || !state.Computed() || state.Right())
        return std::string();
    // The warning does not stop the patch: a patch reproduces the ROM's bytes as they are, the
    // wrong pair among them.
    return "the ROM's checksum pair is wrong (" + ChecksumWordText(state.stored->checksum) + " stored, " +
           ChecksumWordText(*state.computed) + " computed): the patched ROM will hold the same";
}

std::string PatchAppliedText(const PatchApplied& applied)
{
    switch (applied.outcome)
    {
    // The braces give `text` a scope of its own; without them the later case labels would jump
    // past its initialisation, which C++ does not allow.
    case PatchApplyOutcome::Done:
    {
        std::string text = std::string(FormatName(applied.format)) +
                           " patch applied: " + ByteCount(applied.resultBytes) + " of contents written";
        // The header is mentioned only when the clean ROM has one, and its bytes are named apart
        // from the contents counted above.
        if (applied.headerSize > 0)
            text += ", behind the clean ROM's " + GroupedDigits(applied.headerSize) + "-byte copier header";
        // The result's CRC-32 is printed without a look-up of a dump's name, unlike the base's.
        text += "\nbase: " + CrcOfContentsText(applied.baseCrc) + "\nresult: CRC-32 " + Crc32Text(applied.resultCrc);
        // The closing line lists what was checked, which depends on the format. BPS carries sizes
        // and CRC-32s for base and result; IPS carries none, so its text says outright that the
        // base could not be confirmed.
        if (applied.format == PatchFormat::Bps)
            return text + "\nchecked: the patch's own CRC-32, the base's size and CRC-32, the result's size and "
                          "CRC-32, the result's header title";
        return text + "\nchecked: the patch's records and the result's header title (an IPS patch holds no "
                      "CRC-32 of the base it was made from)";
    }
    case PatchApplyOutcome::PatchUnread:
    case PatchApplyOutcome::OutputRefused:
    case PatchApplyOutcome::WriteFailed:
        return FileFailureText(applied.file);
    case PatchApplyOutcome::CleanReadFailed:
        return RomReadFailedText(applied.reason);
    case PatchApplyOutcome::NotAPatch:
        return "This is not an IPS or BPS patch: it starts with neither \"PATCH\" nor \"BPS1\".";
    case PatchApplyOutcome::BpsRefused:
        // The whole result is passed, not just the code as for IPS, because the wrong-ROM text
        // also needs the base's size and the checksums.
        return BpsRefusalText(applied);
    case PatchApplyOutcome::IpsRefused:
        return IpsRefusalText(applied.ipsCode);
    case PatchApplyOutcome::ResultRefused:
        // The patch itself applied here, but its result would not open as a ROM, so the text
        // speaks of the patched ROM and not of a fault in the patch.
        return ResultRefusalText(applied);
    default:
        return std::string();
    }
}
