// What the user reads about the ROM file itself: why a file is not taken as
// a ROM, that reading or writing it failed, and that it is cut short for
// Vorlin's own edits.
#pragma once

#include <string>

#include "edit/edit_journal.h"
#include "edit/rom_length.h"
#include "edit/write_result.h"
#include "rom/rom_open.h"

// The message box that refuses a ROM; no caption for the program's own name.
struct RomRefusal
{
    std::string text;
    const char* caption = nullptr;
};

// The refusal of an opened file that is not a ROM Vorlin works on, or one
// another Vorlin is editing; an empty text for an accepted ROM or a file
// that could not be opened (that is silent in the window).
RomRefusal RomRefusalOf(const RomOpenResult& opened);

extern const char kReadFailedText[];
extern const char kWriteFailedText[];
extern const char kWriteFailedPartlyText[];

// Why a read or a write of the ROM failed (the three texts above for
// ReadFailed, WriteFailed and WrittenInPart), with the system's reason on a
// line of its own; empty when it was done.
std::string WriteResultText(const WriteResult& written);

// The ROM read or written in vain, with the system's reason.
std::string RomReadFailedText(const std::string& reason);
std::string RomWriteFailedText(bool partly, const std::string& reason);

// Why an Undo (`undo` true) or a Redo did nothing; empty when it was done.
std::string JournalFailureText(const JournalStep& step, bool undo);

// "The ROM file is cut short: 70,000 bytes, where the game's has 3,146,240."
std::string CutShortText(const CutShortRom& rom);
