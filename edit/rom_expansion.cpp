// Expanding the ROM to 4 MiB with zero bytes.
#include "edit/rom_expansion.h"

#include "edit/kept_checksum.h"
#include "io/file_failure.h"

// Plans the zero bytes that bring a file up to the map's expanded length, then appends them.
// PlanExpansion only reads, and turns down a file of unknown length or one cut short before it
// lays out any run. ExpandRom writes those runs only if the plan is Done().
int64_t ExpansionBytes(const RomMap& map, int64_t fileLength)
{
    return fileLength < map.ExpandedFileLength() ? map.ExpandedFileLength() - fileLength : 0;
}

ExpansionPlan PlanExpansion(ByteStream rom, const RomMap& map, const ContentsSum* sum)
{
    ExpansionPlan plan;
    // Cleared so that the reason kept below belongs to this read, not to an earlier failure.
    ClearSystemError();
    plan.lengthBefore = StreamLength(rom);
    if (plan.lengthBefore < 0)
    {
        plan.written = {WriteOutcome::ReadFailed, LastSystemReason()};
        return plan;
    }
    if (IsCutShort(rom, map, plan.cutShort))
    {
        plan.outcome = ExpansionOutcome::CutShort;
        return plan;
    }
    plan.bytesAdded = ExpansionBytes(map, plan.lengthBefore);
    // The outcome keeps its initial AlreadyExpanded here.
    if (plan.bytesAdded == 0)
        return plan;
    plan.outcome = ExpansionOutcome::Done;
    plan.firstAddress = map.FileOffsetToSnes(plan.lengthBefore);
    // Inclusive: 0x300000 bytes growing by 0x100000 end at offset 0x3FFFFF.
    plan.lastAddress = map.FileOffsetToSnes(plan.lengthBefore + plan.bytesAdded - 1);
    plan.runs.push_back({plan.lengthBefore, std::vector<uint8_t>(static_cast<size_t>(plan.bytesAdded), 0)});
    ClearSystemError();
    // A failure here leaves the outcome at Done, but `written` makes Done() false, so the zeros
    // are not written either.
    if (sum != nullptr && !AddChecksumRun(rom, map, *sum, plan.runs, plan.checksumUpdated))
        plan.written = {WriteOutcome::ReadFailed, LastSystemReason()};
    return plan;
}

EditDescription ExpansionEdit()
{
    EditDescription what;
    what.kind = EditKind::Expansion;
    return what;
}

ExpansionPlan ExpandRom(ByteStream rom, const RomMap& map, EditJournal* journal, const ContentsSum* sum)
{
    ExpansionPlan plan = PlanExpansion(rom, map, sum);
    if (plan.Done())
        plan.written = WriteRuns(rom, plan.runs, ExpansionEdit(), journal);
    return plan;
}
