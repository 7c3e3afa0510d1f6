// Applying a pointer and a size to one pointer-table entry.
#include "edit/apply_entry.h"

#include <utility>

#include "rom/byte_stream.h"
#include "rom/sprite_table.h"

std::string ApplyName(int index)
{
    return std::string("apply to ") + g_spriteTable[index].description;
}

EditOutcome ApplyEntry(FILE* rom, int index, uint32_t pointer, uint32_t size, EditJournal* journal)
{
    SpritePointerEntry& entry = g_spriteTable[index];
    const int count = entry.hasSize == 1 ? kSpriteEntrySize : 4;
    WriteRecord record;
    record.name = ApplyName(index);
    record.entryIndex = index;
    if (!RangeInsideFile(rom, entry.offset, count) || !RecordBefore(rom, entry.offset, count, record))
        return EditOutcome::WriteFailed;

    if (!entry.WritePointer(rom, pointer) || !entry.WriteSize(rom, size))
    {
        const bool restored = RestoreBefore(rom, record);
        // The cached values follow the file, whatever it now holds.
        entry.ReadPointer(rom);
        entry.ReadSize(rom);
        return restored ? EditOutcome::WriteFailed : EditOutcome::WriteFailedPartly;
    }
    if (journal != nullptr && RecordAfter(rom, record))
        journal->Add(std::move(record));
    return EditOutcome::Done;
}
