// Applying a pointer and a size to one entry of the pointer table: the main
// window's Apply, and the command line's set.
#pragma once

#include <cstdint>
#include <vector>

#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/edit_runs.h"
#include "edit/write_result.h"
#include "io/byte_stream.h"
#include "rom/rom_map.h"

enum class ApplyOutcome
{
    Done,
    // The entry's bytes do not all lie inside the file.
    OutsideFile,
};

struct ApplyPlan
{
    ApplyOutcome outcome = ApplyOutcome::OutsideFile;
    // What became of the write.
    WriteResult written;
    int entry = 0;
    // Done: the entry's pointer, then its size value (the low eight bits of
    // the size asked for).
    std::vector<PlannedRun> runs;

    // Neither refused nor failed: the plan writes (or wrote) its edit.
    bool Done() const { return outcome == ApplyOutcome::Done && !written.Failed(); }
};

// What the journal keeps of an apply to entry `index`.
EditDescription ApplyEdit(int index);

// What writing `pointer` and the low eight bits of `size` into entry `index`
// (0 to 109) of the pointer table `map` places would write: the pointer,
// then the size value when g_spriteTable's record of the entry has one;
// refused unless every one of those bytes lies inside the file. Writes
// nothing.
ApplyPlan PlanApply(ByteStream rom, const RomMap& map, int index, uint32_t pointer, uint32_t size);

// PlanApply, then for Done the one edit, all of the entry's bytes or none;
// g_spriteTable's record of the entry then holds what the file does. Done
// adds the edit to `journal` when one is given.
ApplyPlan ApplyEntry(ByteStream rom, const RomMap& map, int index, uint32_t pointer, uint32_t size,
                     EditJournal* journal);
