// Fixing the internal checksum: the pair at $C0FFDC written as the sum of
// the cartridge contents says it should be, as one edit of four bytes; and
// what the contents say of their pair, for the front ends to show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/edit_runs.h"
#include "edit/write_result.h"
#include "io/byte_stream.h"
#include "io/byte_view.h"
#include "rom/internal_checksum.h"
#include "rom/rom_map.h"

// The pair the contents hold, and the checksum they should hold.
struct ChecksumState
{
    size_t contentsLength = 0;
    // None when the contents end before the pair.
    std::optional<ChecksumPair> stored;
    // ChecksumToWrite: none for a length the checksum is not kept for.
    std::optional<uint16_t> computed;

    bool Computed() const { return stored && computed; }
    bool Right() const { return Computed() && PairIsRight(*stored, *computed); }
};

ChecksumState ChecksumStateOf(ByteView contents);
// The same for the ROM in `rom`, from the sum of its contents kept by a front
// end: only the pair is read. False when that read failed.
bool ChecksumStateOf(ByteStream rom, const RomMap& map, const ContentsSum& sum, ChecksumState& state);

enum class ChecksumFixOutcome
{
    // The pair is wrong: `runs` writes it.
    Done,
    // The pair is right: there is nothing to write.
    AlreadyRight,
    // The contents are not 3 or 4 MiB long: the checksum is not kept.
    NotKept,
};

struct ChecksumFixPlan
{
    ChecksumFixOutcome outcome = ChecksumFixOutcome::NotKept;
    ChecksumState state;
    // The read of the contents that failed (then `outcome` says nothing),
    // or what became of the write.
    WriteResult written;
    // Done: the edit's one run, the pair's four bytes at their file offset.
    std::vector<PlannedRun> runs;

    // Neither refused nor failed: the plan writes (or wrote) its edit.
    bool Done() const { return outcome == ChecksumFixOutcome::Done && !written.Failed(); }
};

// The plan for contents in that state, of the image `map` places; writes nothing.
ChecksumFixPlan PlanChecksumFix(const ChecksumState& state, const RomMap& map);
// The same for the ROM in `rom`, read whole.
ChecksumFixPlan PlanChecksumFix(ByteStream rom, const RomMap& map);

// What the journal keeps of a fix.
EditDescription ChecksumFixEdit();

// PlanChecksumFix, then for Done the pair written as one edit, added to
// `journal` when one is given.
ChecksumFixPlan FixChecksum(ByteStream rom, const RomMap& map, EditJournal* journal);
// The same from the sum kept of the ROM's contents: the window's Fix checksum.
ChecksumFixPlan FixChecksum(ByteStream rom, const RomMap& map, const ContentsSum& sum, EditJournal* journal);
