// What the user reads about the ROM file itself: why a file is not taken as
// a ROM, and that reading or writing it failed.
#pragma once

#include "edit/edit_journal.h"
#include "edit/edit_outcome.h"
#include "rom/rom_open.h"

// The message box that refuses a ROM.
struct RomRefusal
{
    const char* text;
    const char* caption;
};

// The refusal of an opened file that is not a ROM Vorlin works on; null for
// an accepted ROM or a file that could not be opened (that is silent).
const RomRefusal* RomRefusalOf(const RomOpenResult& opened);

extern const char kReadFailedText[];
extern const char kWriteFailedText[];
extern const char kWriteFailedPartlyText[];

// Why a write of the ROM failed; null when it was done (or did not write).
const char* WriteFailureText(EditOutcome outcome);

// Why an Undo (`undo` true) or a Redo did nothing; null when it was done.
const char* JournalFailureText(JournalOutcome outcome, bool undo);
