// Expanding the ROM to 4 MiB with zero bytes.
#include "edit/rom_expansion.h"

#include "edit/edit_runs.h"
#include "rom/byte_stream.h"
#include "rom/rom_file.h"

int64_t ExpandedFileLength()
{
    return FileOffsetOf(kExpandedCartridgeBytes);
}

ExpansionPlan PlanExpansion(FILE* rom)
{
    ExpansionPlan plan;
    plan.lengthBefore = StreamLength(rom);
    if (plan.lengthBefore < 0)
    {
        plan.outcome = ExpansionOutcome::WriteFailed;
        return plan;
    }
    if (plan.lengthBefore >= ExpandedFileLength())
        return plan;
    plan.outcome = ExpansionOutcome::Done;
    plan.bytesAdded = ExpandedFileLength() - plan.lengthBefore;
    return plan;
}

ExpansionPlan ExpandRom(FILE* rom, EditJournal* journal, bool dryRun)
{
    ExpansionPlan plan = PlanExpansion(rom);
    if (plan.outcome != ExpansionOutcome::Done || dryRun)
        return plan;
    const PlannedRun zeros{plan.lengthBefore, std::vector<uint8_t>(static_cast<size_t>(plan.bytesAdded), 0)};
    plan.outcome = OutcomeOfWrite<ExpansionOutcome>(WriteRuns(rom, {zeros}, ExpansionName(), -1, journal));
    return plan;
}
