// Expanding the ROM to 4 MiB: zero bytes appended up to 0x400000 past the
// copier header, so that banks F0 to FF are free space for pictures.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "edit/edit_journal.h"

constexpr uint32_t kExpandedCartridgeBytes = 0x400000;

enum class ExpansionOutcome
{
    Done,
    // The file is already 4 MiB (and its copier header) or longer.
    AlreadyExpanded,
    WriteFailed,
    WriteFailedPartly,
};

struct ExpansionPlan
{
    ExpansionOutcome outcome = ExpansionOutcome::AlreadyExpanded;
    int64_t lengthBefore = 0;
    int64_t bytesAdded = 0;
};

// The length of an expanded file: 4 MiB and the open ROM's copier header.
int64_t ExpandedFileLength();

// What expanding would add; writes nothing.
ExpansionPlan PlanExpansion(FILE* rom);

// Appends the zero bytes as one edit; Done adds it to `journal` when one is
// given. `dryRun` plans only.
ExpansionPlan ExpandRom(FILE* rom, EditJournal* journal, bool dryRun = false);

// The journal's name: "expand the ROM".
std::string ExpansionName();

// The question before expanding: "Expand the ROM to 4 MiB? This adds
// 1,048,576 zero bytes to the end of the file."
std::string ExpansionQuestion(const ExpansionPlan& plan);

// What was done, or why nothing was.
std::string ExpansionResultText(const ExpansionPlan& plan);
