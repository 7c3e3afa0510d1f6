// The journal of edits and its Undo and Redo.
#include "edit/edit_journal.h"

#include <utility>

#include "edit/kept_checksum.h"
#include "io/file_failure.h"

void EditJournal::Add(WriteRecord record)
{
    m_undone.clear();
    // The sum is changed before the move below, while `record` still holds its bytes.
    if (m_sum)
        ChangeSumByRecord(*m_sum, m_map, record, false);
    m_done.push_back(std::move(record));
    // Only this trims: Undo and Redo move records between the deques without adding to their
    // total, so neither can outgrow the capacity.
    while (m_done.size() > kJournalCapacity)
        m_done.pop_front();
}

EditDescription EditJournal::UndoEdit() const
{
    return m_done.empty() ? EditDescription() : m_done.back().what;
}

EditDescription EditJournal::RedoEdit() const
{
    return m_undone.empty() ? EditDescription() : m_undone.back().what;
}

JournalStep EditJournal::Undo(ByteStream rom)
{
    return Replay(rom, m_done, m_undone, true);
}

JournalStep EditJournal::Redo(ByteStream rom)
{
    return Replay(rom, m_undone, m_done, false);
}

// Both deques are used from the back: with A then B undone, `m_undone` holds B, A, and Redo makes
// A again first.
JournalStep EditJournal::Replay(ByteStream rom, std::deque<WriteRecord>& from, std::deque<WriteRecord>& to, bool undo)
{
    if (from.empty())
        return {};
    const WriteRecord& record = from.back();
    // Copied out, since `Clear` destroys the record that `record` refers to.
    const int entryIndex = record.what.entry;
    // For an edit that grew the file from 3 to 4 MiB, Undo expects 4 and Redo 3.
    if (StreamLength(rom) != (undo ? record.lengthAfter : record.lengthBefore))
    {
        Clear();
        return {JournalOutcome::ChangedOutside, entryIndex, std::string()};
    }
    ClearSystemError();
    if (!(undo ? RestoreBefore(rom, record) : RestoreAfter(rom, record)))
    {
        // Taken before putting back, whose own file calls could replace it.
        const std::string reason = LastSystemReason();
        // Back to the state the step started from, so that it can be tried again.
        if (undo)
            RestoreAfter(rom, record);
        else
            RestoreBefore(rom, record);
        return {JournalOutcome::WriteFailed, entryIndex, reason};
    }
    // Reached only once the bytes are written, so a failed step leaves the sum as it was.
    if (m_sum)
        ChangeSumByRecord(*m_sum, m_map, record, undo);
    to.push_back(std::move(from.back()));
    from.pop_back();
    return {JournalOutcome::Done, entryIndex, std::string()};
}

void EditJournal::Clear()
{
    m_done.clear();
    m_undone.clear();
    m_sum.reset();
}

void EditJournal::KeepSum(const RomMap& map, const ContentsSum& sum)
{
    m_map = map;
    m_sum = sum;
}
