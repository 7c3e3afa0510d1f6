// Expanding the ROM to 4 MiB: zero bytes appended up to 0x400000 past the
// copier header, so that banks F0 to FF are free space for pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/edit_runs.h"
#include "edit/rom_length.h"
#include "edit/write_result.h"
#include "io/byte_stream.h"
#include "rom/internal_checksum.h"
#include "rom/rom_map.h"

enum class ExpansionOutcome
{
    Done,
    // The file is shorter than the game's (`cutShort`): zeros behind it
    // would stand where the game's bytes are missing.
    CutShort,
    // The file is already 4 MiB (and its copier header) or longer.
    AlreadyExpanded,
};

struct ExpansionPlan
{
    ExpansionOutcome outcome = ExpansionOutcome::AlreadyExpanded;
    // The file's length that could not be told (then `outcome` says
    // nothing), or what became of the write.
    WriteResult written;
    CutShortRom cutShort;
    int64_t lengthBefore = 0;
    int64_t bytesAdded = 0;
    // With bytes to add: the addresses of the first and the last of them.
    uint32_t firstAddress = 0;
    uint32_t lastAddress = 0;
    // Done: the zeros, from the end of the file on, then the internal
    // checksum's pair when `checksumUpdated`.
    std::vector<PlannedRun> runs;
    bool checksumUpdated = false;

    // Neither refused nor failed: the plan writes (or wrote) its edit.
    bool Done() const { return outcome == ExpansionOutcome::Done && !written.Failed(); }
};

// How many zero bytes expanding a file of `fileLength` bytes adds: up to
// the expanded length of the image `map` places; 0 when it is that long
// already or longer.
int64_t ExpansionBytes(const RomMap& map, int64_t fileLength);

// What expanding would add; writes nothing. `sum`, when given, is the sum of
// the ROM's contents as they are: the plan then keeps the internal checksum
// right, which the expansion changes (the last 1 MiB of 3 no longer counts
// twice).
ExpansionPlan PlanExpansion(ByteStream rom, const RomMap& map, const ContentsSum* sum = nullptr);

// What the journal keeps of an expansion.
EditDescription ExpansionEdit();

// PlanExpansion, then for Done the zero bytes appended as one edit, added to
// `journal` when one is given.
ExpansionPlan ExpandRom(ByteStream rom, const RomMap& map, EditJournal* journal, const ContentsSum* sum = nullptr);
