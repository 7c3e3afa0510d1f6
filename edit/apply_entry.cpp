// Applying a pointer and a size to one pointer-table entry.
#include "edit/apply_entry.h"

#include <array>

#include "rom/sprite_table.h"

EditDescription ApplyEdit(int index)
{
    EditDescription what;
    what.kind = EditKind::Apply;
    what.entry = index;
    return what;
}

ApplyPlan PlanApply(ByteStream rom, const RomMap& map, int index, uint32_t pointer, uint32_t size)
{
    ApplyPlan plan;
    // The plan starts out as OutsideFile, so the early return below is already a refusal, with no
    // runs.
    plan.entry = index;
    const int64_t offset = map.EntryOffset(index);
    const bool hasSize = g_spriteTable[index].hasSize == 1;
    // Checks four bytes for the pointer, or the full entry when a size byte follows it, so that an
    // entry is not half written at the end of the file.
    if (!RangeInsideFile(rom, offset, hasSize ? kSpriteEntrySize : 4))
        return plan;
    const std::array<uint8_t, 4> bytes = PointerBytes(pointer);
    plan.runs.push_back({offset, std::vector<uint8_t>(bytes.begin(), bytes.end())});
    // The size byte comes right after the pointer's four. Only the low eight bits are kept: 0x123
    // is stored as 0x23.
    if (hasSize)
        plan.runs.push_back({offset + 4, {static_cast<uint8_t>(size & 0xFF)}});
    plan.outcome = ApplyOutcome::Done;
    return plan;
}

ApplyPlan ApplyEntry(ByteStream rom, const RomMap& map, int index, uint32_t pointer, uint32_t size,
                     EditJournal* journal)
{
    ApplyPlan plan = PlanApply(rom, map, index, pointer, size);
    if (!plan.Done())
        return plan;
    plan.written = WriteRuns(rom, plan.runs, ApplyEdit(index), journal);
    // The record follows the file, whatever it now holds.
    SpritePointerEntry& entry = g_spriteTable[index];
    // These reads also follow a failed write, so the record shows the file's state and not the
    // values asked for.
    entry.ReadPointer(rom);
    entry.ReadSize(rom);
    return plan;
}
