// Writing an edit of several runs of bytes as one: all of them or none, and
// one journal record, so that Undo takes the whole edit back.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "edit/edit_journal.h"
#include "edit/edit_outcome.h"

struct PlannedRun
{
    int64_t offset = 0;
    std::vector<uint8_t> bytes;
};

// Records every run's old bytes, writes the runs in order (a run past the end
// of the file grows it, through a zero-filled gap), and flushes. A write that
// fails part way is put back, the file's length included. Done adds the edit,
// named `name` and about entry `entryIndex` (-1 for none), to `journal` when
// one is given. Returns Done, WriteFailed or WriteFailedPartly.
EditOutcome WriteRuns(FILE* rom, const std::vector<PlannedRun>& runs, const std::string& name, int entryIndex,
                      EditJournal* journal);

// An operation's own outcome (an enum with Done, WriteFailed and
// WriteFailedPartly) for what WriteRuns answered.
template <typename Outcome>
Outcome OutcomeOfWrite(EditOutcome written)
{
    switch (written)
    {
    case EditOutcome::Done:
        return Outcome::Done;
    case EditOutcome::WriteFailedPartly:
        return Outcome::WriteFailedPartly;
    default:
        return Outcome::WriteFailed;
    }
}
