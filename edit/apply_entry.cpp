// Applying a pointer and a size to one pointer-table entry.
#include "edit/apply_entry.h"

#include "edit/edit_runs.h"
#include "rom/sprite_table.h"

EditDescription ApplyEdit(int index)
{
    EditDescription what;
    what.kind = EditKind::Apply;
    what.entry = index;
    return what;
}

WriteResult ApplyEntry(ByteStream rom, const RomMap& map, int index, uint32_t pointer, uint32_t size,
                       EditJournal* journal)
{
    SpritePointerEntry& entry = g_spriteTable[index];
    const int64_t offset = map.EntryOffset(index);
    const int count = entry.hasSize == 1 ? kSpriteEntrySize : 4;
    if (!RangeInsideFile(rom, offset, count))
        return {WriteOutcome::WriteFailed, std::string()};
    const WriteResult outcome = WriteAsOneEdit(
        rom, {{offset, count}}, [&] { return entry.WritePointer(rom, pointer) && entry.WriteSize(rom, size); },
        ApplyEdit(index), journal);
    if (outcome.Failed())
    {
        // The cached values follow the file, whatever it now holds.
        entry.ReadPointer(rom);
        entry.ReadSize(rom);
    }
    return outcome;
}
