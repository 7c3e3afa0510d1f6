// Giving an enemy a picture and a palette: the two fields of its entry in
// the enemy table (the picture's number and the palette byte) written as one
// edit, all or nothing. The main window's Give to enemy and the command
// line's enemy ask this; PlanEnemyGive tells beforehand what would change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/edit_runs.h"
#include "edit/rom_length.h"
#include "edit/write_result.h"
#include "io/byte_stream.h"
#include "rom/enemy_table.h"
#include "rom/internal_checksum.h"
#include "rom/rom_map.h"

// An entry given for "no picture".
constexpr int kNoEnemyPicture = -1;

struct EnemyGiveRequest
{
    int enemy = 0;
    // The pointer-table entry (0 to 109) the enemy is to show, or
    // kNoEnemyPicture; none given keeps the picture as it is.
    std::optional<int> entry;
    // The palette (0 to 31); none given keeps the palette as it is.
    std::optional<int> palette;
};

// What a give did or would do, decided in this order.
enum class EnemyGiveOutcome
{
    Done,
    // The enemy is not 0 to 230.
    NoSuchEnemy,
    // The entry is not 0 to 109 nor kNoEnemyPicture.
    NoSuchEntry,
    // The palette is not 0 to 31.
    NoSuchPalette,
    // A give: the ROM is shorter than the game's (`cutShort`).
    CutShort,
    // The enemy's entry does not lie wholly inside the file.
    OutsideFile,
};

struct EnemyGivePlan
{
    EnemyGiveOutcome outcome = EnemyGiveOutcome::NoSuchEnemy;
    // A read of the ROM that failed (then `outcome` says nothing), or what
    // became of the write.
    WriteResult written;
    EnemyGiveRequest request;
    CutShortRom cutShort;
    // From the enemy's entry on: the enemy as the file holds it, and as the
    // give leaves it.
    EnemyEntry before;
    EnemyEntry after;
    // Done with a change: the picture's number and the palette byte, those
    // the request gives, then the internal checksum's pair when
    // `checksumUpdated`.
    std::vector<PlannedRun> runs;
    bool checksumUpdated = false;

    // Neither refused nor failed: the plan writes (or wrote) its edit.
    bool Done() const { return outcome == EnemyGiveOutcome::Done && !written.Failed(); }

    // Whether the give changes a byte; one that does not writes nothing.
    bool Changes() const { return before.picture != after.picture || before.palette != after.palette; }
};

// The checks in order, on the ROM as it is; writes nothing. `sum`, when
// given, is the sum of the ROM's contents as they are: a give then keeps the
// internal checksum right.
EnemyGivePlan PlanEnemyGive(ByteStream rom, const RomMap& map, const EnemyGiveRequest& request,
                            const ContentsSum* sum = nullptr);

// PlanEnemyGive, then for Done with a change the one edit. Done adds the
// edit to `journal` when one is given.
EnemyGivePlan GiveToEnemy(ByteStream rom, const RomMap& map, const EnemyGiveRequest& request, EditJournal* journal,
                          const ContentsSum* sum = nullptr);

// What the journal keeps of the give `plan` makes.
EditDescription EnemyGiveEdit(const EnemyGivePlan& plan);
