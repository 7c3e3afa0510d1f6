// What the user reads about the tile records: the converter's line before
// Convert and Insert and its message after, the command line's insert and
// extract, and the bitmap reader's refusals.
#pragma once

#include <string>

#include "edit/extract_picture.h"
#include "edit/insert_picture.h"
#include "sprite/bitmap_reader.h"

extern const char kBitmapWriteFailedText[];
// A picture's run or stream outside the banks C0 to FF.
extern const char kOutOfRangeText[];

// The reader's refusal of a bitmap; null for BmpOk.
const char* BitmapRefusalText(BitmapLoadResult result);

// What Convert and Insert shows once it has run: the success text, or why
// nothing (or not everything) was written.
std::string InsertionResultText(const InsertionPlan& plan);

// The warning of a run over bytes that are not free space: "not free space:
// 5,760 bytes of the game's code or data would be overwritten"; empty when
// there are none.
std::string NotFreeSpaceWarning(const InsertionPlan& plan);

// The run a fitting plan writes: "120 tiles, 5,760 bytes, $C10000 to $C1167F".
std::string DescribeRun(const InsertionPlan& plan);

// The converter's warning behind its line: "; overwrites the graphics of
// Enemy pic 7" (a list in a line: "Enemy pic 7, 8, 9 and 41 more"); empty
// when the run overwrites none.
std::string OverwriteWarning(const std::vector<EntryGraphics>& overwritten);

// The converter's line on where the picture will go: "127 x 64: " and the
// run, with ", extends the ROM by 1,024 bytes" past the end of the file,
// "; overwrites the graphics of Enemy pic 7" over an entry's stream and
// "; " and NotFreeSpaceWarning over bytes that are not free space; or the
// reason nothing would be written.
std::string DescribePlan(const InsertionPlan& plan);

// Why an extraction wrote nothing; empty when it was done.
std::string ExtractionFailureText(const Extraction& extraction);
