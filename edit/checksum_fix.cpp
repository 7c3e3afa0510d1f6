// Fixing the internal checksum.
#include "edit/checksum_fix.h"

#include "io/file_failure.h"
#include "rom/cartridge_contents.h"

ChecksumState ChecksumStateOf(ByteView contents)
{
    ChecksumState state;
    state.contentsLength = contents.size;
    state.stored = StoredChecksumPair(contents);
    // ChecksumToWrite needs the stored pair as well as the sum, so without a pair `computed` stays
    // empty and Computed() is false.
    if (state.stored)
        state.computed = ChecksumToWrite(SumContents(contents), *state.stored);
    return state;
}

bool ChecksumStateOf(ByteStream rom, const RomMap& map, const ContentsSum& sum, ChecksumState& state)
{
    // Starts afresh, so that nothing from the caller's earlier state remains when the function
    // returns early.
    state = ChecksumState();
    state.contentsLength = sum.length;
    uint8_t pair[kChecksumPairBytes];
    const int64_t at = map.FileOffsetOf(kChecksumComplementCartridgeOffset);
    // A ROM too short to hold the pair is not a read failure: the result is true with `stored`
    // empty, which PlanChecksumFix turns into NotKept.
    if (!RangeInsideFile(rom, at, kChecksumPairBytes))
        return true;
    if (!SeekTo(rom, at) || !ReadBytes(rom, pair, kChecksumPairBytes))
        return false;
    state.stored = ChecksumPairOf(pair);
    state.computed = ChecksumToWrite(sum, *state.stored);
    return true;
}

ChecksumFixPlan PlanChecksumFix(const ChecksumState& state, const RomMap& map)
{
    ChecksumFixPlan plan;
    plan.state = state;
    // This must come before the use of *state.computed below, as either optional may be empty. The
    // plan returned still has its initial outcome, NotKept.
    if (!state.Computed())
        return plan;
    if (state.Right())
    {
        plan.outcome = ChecksumFixOutcome::AlreadyRight;
        return plan;
    }
    plan.outcome = ChecksumFixOutcome::Done;
    const auto pair = ChecksumPairBytes(*state.computed);
    // One run covers the complement and the checksum together, starting at the complement's offset
    // in the file.
    plan.runs.push_back({map.FileOffsetOf(kChecksumComplementCartridgeOffset), {pair.begin(), pair.end()}});
    return plan;
}

ChecksumFixPlan PlanChecksumFix(ByteStream rom, const RomMap& map)
{
    std::vector<uint8_t> file;
    // Cleared so that LastSystemReason tells of this read and not of an earlier error.
    ClearSystemError();
    if (!ReadWholeStream(rom, file))
    {
        ChecksumFixPlan plan;
        plan.written = {WriteOutcome::ReadFailed, LastSystemReason()};
        return plan;
    }
    return PlanChecksumFix(ChecksumStateOf(CartridgeContents(file, map)), map);
}

EditDescription ChecksumFixEdit()
{
    EditDescription what;
    what.kind = EditKind::ChecksumFix;
    return what;
}

ChecksumFixPlan FixChecksum(ByteStream rom, const RomMap& map, const ContentsSum& sum, EditJournal* journal)
{
    ChecksumState state;
    ClearSystemError();
    if (!ChecksumStateOf(rom, map, sum, state))
    {
        ChecksumFixPlan plan;
        plan.written = {WriteOutcome::ReadFailed, LastSystemReason()};
        return plan;
    }
    ChecksumFixPlan plan = PlanChecksumFix(state, map);
    // AlreadyRight and NotKept skip the write and leave `written` as it was, so neither counts as
    // a failure.
    if (plan.Done())
        plan.written = WriteRuns(rom, plan.runs, ChecksumFixEdit(), journal);
    return plan;
}

ChecksumFixPlan FixChecksum(ByteStream rom, const RomMap& map, EditJournal* journal)
{
    // With no kept sum to rely on, this overload reads the whole file to plan the fix, where the
    // one above reads four bytes.
    ChecksumFixPlan plan = PlanChecksumFix(rom, map);
    if (plan.Done())
        plan.written = WriteRuns(rom, plan.runs, ChecksumFixEdit(), journal);
    return plan;
}
