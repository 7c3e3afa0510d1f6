// The texts of the ROM file.
#include "texts/rom_texts.h"

#include "texts/file_texts.h"
#include "texts/words.h"

// Words what can go wrong with the ROM file: opening, reading, writing, undoing or redoing, and a
// file that is too short. WriteResultText and JournalFailureText choose by outcome and go through
// RomReadFailedText and RomWriteFailedText, which add the system's reason to the fixed sentences
// below. Outcomes that are no failure give an empty text.
const char kReadFailedText[] = "Error reading the ROM file.";
const char kWriteFailedText[] = "Error writing to the ROM file.";
const char kWriteFailedPartlyText[] = "Error writing to the ROM file.\nThe file may hold part of the change.";

RomRefusal RomRefusalOf(const RomOpenResult& opened)
{
    // Comes before the test of `refused`, so a locked file gets its message even when it is not
    // marked as refused.
    if (opened.failure.problem == FileProblem::Locked)
        return {kEditedElsewhereText};
    // A file that failed to open for another reason also leaves here with an empty text, unless it
    // is marked as refused.
    if (!opened.refused)
        return {};
    if (opened.kind == KindMother2)
        return {"This program does not work with the Mother 2 ROM.", "Mother 2 ROM Not Supported"};
    if (opened.kind == KindUnrecognized)
        return {"This is an unrecognized ROM.", "Bad ROM"};
    // With both kinds handled above, what is left is a file with too much in it, so the text gives
    // its size and the limit.
    return {"The file holds " + GroupedDigits(opened.cartridgeBytes) +
            " bytes of cartridge contents: no ROM holds more than " + GroupedDigits(kMostCartridgeBytes) + "."};
}

std::string RomReadFailedText(const std::string& reason)
{
    return WithReason(kReadFailedText, reason);
}

std::string RomWriteFailedText(bool partly, const std::string& reason)
{
    return WithReason(partly ? kWriteFailedPartlyText : kWriteFailedText, reason);
}

std::string WriteResultText(const WriteResult& written)
{
    switch (written.outcome)
    {
    case WriteOutcome::ReadFailed:
        return RomReadFailedText(written.reason);
    case WriteOutcome::WriteFailed:
        return RomWriteFailedText(false, written.reason);
    case WriteOutcome::WrittenInPart:
        return RomWriteFailedText(true, written.reason);
    default:
        return std::string();
    }
}

// `undo` changes only the sentence for a file changed outside; a failed write reads the same in
// both directions.
std::string JournalFailureText(const JournalStep& step, bool undo)
{
    switch (step.outcome)
    {
    case JournalOutcome::WriteFailed:
        return RomWriteFailedText(false, step.reason);
    case JournalOutcome::ChangedOutside:
        return undo ? "The ROM file was changed outside Vorlin; nothing was undone."
                    : "The ROM file was changed outside Vorlin; nothing was redone.";
    default:
        return std::string();
    }
}

std::string CutShortText(const CutShortRom& rom)
{
    // ByteCount names the unit once; the game's length follows as a bare number.
    return "The ROM file is cut short: " + ByteCount(static_cast<size_t>(rom.fileLength)) + ", where the game's has " +
           GroupedDigits(rom.gameLength) + ".";
}
