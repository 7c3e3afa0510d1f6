// The texts the user reads about an edit, the same in the window's message
// boxes and on the command line.
#pragma once

#include <cstdint>
#include <string>

#include "edit/edit_journal.h"
#include "edit/edit_outcome.h"
#include "edit/insert_picture.h"
#include "sprite/bitmap_reader.h"

extern const char kWriteFailedText[];
extern const char kBitmapWriteFailedText[];
// A picture's run or stream outside the banks C0 to FF.
extern const char kOutOfRangeText[];

// 5760 as "5,760".
std::string GroupedDigits(int64_t value);

// A Super NES address as the user reads it: "$C10000".
std::string Address(uint32_t address);

// A message box's text on one line: its lines joined with blanks.
std::string OneLine(std::string text);

// The reader's refusal of a bitmap; null for BmpOk.
const char* BitmapRefusalText(BitmapLoadResult result);

// What Convert and Insert shows once it has run: the success text, or why
// nothing (or not everything) was written.
const char* InsertionResultText(const InsertionPlan& plan);

// Why an apply failed; null when it was done.
const char* ApplyFailureText(EditOutcome outcome);

// Why an Undo (`undo` true) or a Redo did nothing; null when it was done.
const char* JournalFailureText(JournalOutcome outcome, bool undo);

// The run a fitting plan writes: "120 tiles, 5,760 bytes, $C10000 to $C1167F".
std::string DescribeRun(const InsertionPlan& plan);

// The converter's line on where the picture will go: "127 x 64: " and the
// run, with ", extends the ROM by 1,024 bytes" past the end of the file and
// "; overwrites the graphics of Enemy pic 7" over an entry's stream; or the
// reason nothing would be written.
std::string DescribePlan(const InsertionPlan& plan);
