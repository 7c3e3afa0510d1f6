// The texts of the ROM file.
#include "texts/rom_texts.h"

namespace {

const RomRefusal kUnrecognizedRefusal = {"This is an unrecognized ROM.", "Bad ROM"};
const RomRefusal kMother2Refusal = {"This program does not work with the Mother 2 ROM.", "Mother 2 ROM Not Supported"};

} // namespace

const char kReadFailedText[] = "Error reading the ROM file.";
const char kWriteFailedText[] = "Error writing to the ROM file.";
const char kWriteFailedPartlyText[] = "Error writing to the ROM file.\nThe file may hold part of the change.";

const RomRefusal* RomRefusalOf(const RomOpenResult& opened)
{
    if (!opened.refused)
        return nullptr;
    return opened.kind == KindMother2 ? &kMother2Refusal : &kUnrecognizedRefusal;
}

const char* WriteFailureText(EditOutcome outcome)
{
    switch (outcome)
    {
    case EditOutcome::WriteFailed:
        return kWriteFailedText;
    case EditOutcome::WriteFailedPartly:
        return kWriteFailedPartlyText;
    default:
        return nullptr;
    }
}

const char* JournalFailureText(JournalOutcome outcome, bool undo)
{
    switch (outcome)
    {
    case JournalOutcome::WriteFailed:
        return kWriteFailedText;
    case JournalOutcome::ChangedOutside:
        return undo ? "The ROM file was changed outside Vorlin; nothing was undone."
                    : "The ROM file was changed outside Vorlin; nothing was redone.";
    default:
        return nullptr;
    }
}
