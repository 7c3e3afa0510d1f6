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

enum class ChecksumFixOutcome
{
    // The pair is wrong: `runs` writes it.
    Done,
    // The pair is right: there is nothing to write.
    AlreadyRight,
    // The contents are not 3 or 4 MiB long: the checksum is not kept.
    NotKept,
    ReadFailed,
    WriteFailed,
    WriteFailedPartly,
};

struct ChecksumFixPlan
{
    ChecksumFixOutcome outcome = ChecksumFixOutcome::NotKept;
    ChecksumState state;
    // Done: the edit's one run, the pair's four bytes at their file offset.
    std::vector<PlannedRun> runs;
    // ReadFailed, WriteFailed and WriteFailedPartly: the system's words for it.
    std::string reason;
};

// The plan for contents in that state, of the image `map` places; writes nothing.
ChecksumFixPlan PlanChecksumFix(const ChecksumState& state, const RomMap& map);
// The same for the ROM in `rom`, read whole.
ChecksumFixPlan PlanChecksumFix(ByteStream rom, const RomMap& map);

// What the journal keeps of a fix.
EditDescription ChecksumFixEdit();

// Writes the pair as one edit when it is wrong; Done adds it to `journal`
// when one is given. `dryRun` plans only.
ChecksumFixPlan FixChecksum(ByteStream rom, const RomMap& map, EditJournal* journal, bool dryRun = false);
