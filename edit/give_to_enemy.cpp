// Giving an enemy a picture and a palette.
#include "edit/give_to_enemy.h"

#include "edit/kept_checksum.h"
#include "io/file_failure.h"

// Plans a change to an enemy's picture and palette, then writes it. The plan tests the request
// first, without touching the ROM, then the ROM itself, and reads the enemy's entry to build its
// old and new state. From these come the runs to write, the checksum's run last because it is
// worked out from the others. Writing starts from a fresh plan and goes on only when that plan is
// done.
EnemyGivePlan PlanEnemyGive(ByteStream rom, const RomMap& map, const EnemyGiveRequest& request, const ContentsSum* sum)
{
    EnemyGivePlan plan;
    plan.request = request;
    if (request.enemy < 0 || request.enemy >= kEnemyCount)
        return plan;
    if (request.entry && (*request.entry < kNoEnemyPicture || *request.entry >= kSpriteEntryCount))
    {
        plan.outcome = EnemyGiveOutcome::NoSuchEntry;
        return plan;
    }
    if (request.palette && (*request.palette < 0 || *request.palette >= kPaletteCount))
    {
        plan.outcome = EnemyGiveOutcome::NoSuchPalette;
        return plan;
    }
    // Only a give writes: reading an enemy of any file is left to the range.
    if ((request.entry || request.palette) && IsCutShort(rom, map, plan.cutShort))
    {
        plan.outcome = EnemyGiveOutcome::CutShort;
        return plan;
    }
    FileRange range;
    if (!EnemyRange(map, StreamLength(rom), request.enemy, range))
    {
        plan.outcome = EnemyGiveOutcome::OutsideFile;
        return plan;
    }
    uint8_t entry[kEnemyEntryBytes];
    // Cleared so that a reason reported below belongs to this read and not to an earlier failure.
    ClearSystemError();
    if (!SeekTo(rom, range.start) || !ReadBytes(rom, entry, kEnemyEntryBytes))
    {
        plan.written = {WriteOutcome::ReadFailed, LastSystemReason()};
        return plan;
    }
    plan.before = ParseEnemyEntry(entry);
    plan.after = plan.before;
    if (request.entry)
        plan.after.picture = PictureNumberOfEntry(*request.entry);
    if (request.palette)
        plan.after.palette = static_cast<uint8_t>(*request.palette);
    plan.outcome = EnemyGiveOutcome::Done;
    // Values equal to the stored ones end the plan as Done with no runs, so the checksum pair
    // stays as it is too.
    if (!plan.Changes())
        return plan;
    const int64_t start = map.EnemyOffset(request.enemy);
    // Low byte first: picture number 0x0123 goes out as 0x23, 0x01.
    if (request.entry)
        plan.runs.push_back(
            {start + kEnemyPictureField,
             {static_cast<uint8_t>(plan.after.picture & 0xFF), static_cast<uint8_t>(plan.after.picture >> 8)}});
    if (request.palette)
        plan.runs.push_back({start + kEnemyPaletteField, {plan.after.palette}});
    ClearSystemError();
    // The outcome stays Done when this fails; the failure in `written` is what makes Done() false
    // and stops the write.
    if (sum != nullptr && !AddChecksumRun(rom, map, *sum, plan.runs, plan.checksumUpdated))
        plan.written = {WriteOutcome::ReadFailed, LastSystemReason()};
    return plan;
}

EnemyGivePlan GiveToEnemy(ByteStream rom, const RomMap& map, const EnemyGiveRequest& request, EditJournal* journal,
                          const ContentsSum* sum)
{
    EnemyGivePlan plan = PlanEnemyGive(rom, map, request, sum);
    if (plan.Done())
        plan.written = WriteRuns(rom, plan.runs, EnemyGiveEdit(plan), journal);
    return plan;
}

EditDescription EnemyGiveEdit(const EnemyGivePlan& plan)
{
    EditDescription what;
    what.kind = EditKind::EnemyGive;
    what.enemy = plan.request.enemy;
    what.enemyName = plan.before.name;
    const int entry = plan.request.entry.value_or(kNoEnemyPicture);
    what.entry = entry;
    // An absent entry and a given kNoEnemyPicture both become -1 above; this flag tells them
    // apart.
    what.noPicture = plan.request.entry && entry == kNoEnemyPicture;
    what.palette = plan.request.palette.value_or(-1);
    return what;
}
