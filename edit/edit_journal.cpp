// The journal of edits and its Undo and Redo.
#include "edit/edit_journal.h"

#include <utility>

#include "rom/byte_stream.h"

EditJournal g_romJournal;

void EditJournal::Add(WriteRecord record)
{
    m_undone.clear();
    m_done.push_back(std::move(record));
    while (m_done.size() > kJournalCapacity)
        m_done.pop_front();
}

std::string EditJournal::UndoName() const
{
    return m_done.empty() ? std::string() : m_done.back().name;
}

std::string EditJournal::RedoName() const
{
    return m_undone.empty() ? std::string() : m_undone.back().name;
}

JournalStep EditJournal::Undo(FILE* rom)
{
    if (m_done.empty())
        return {};
    const WriteRecord& record = m_done.back();
    const int entryIndex = record.entryIndex;
    if (StreamLength(rom) != record.lengthAfter)
    {
        Clear();
        return {JournalOutcome::ChangedOutside, entryIndex};
    }
    if (!RestoreBefore(rom, record))
        return {JournalOutcome::WriteFailed, entryIndex};
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
    return {JournalOutcome::Done, entryIndex};
}

JournalStep EditJournal::Redo(FILE* rom)
{
    if (m_undone.empty())
        return {};
    const WriteRecord& record = m_undone.back();
    const int entryIndex = record.entryIndex;
    if (StreamLength(rom) != record.lengthBefore)
    {
        Clear();
        return {JournalOutcome::ChangedOutside, entryIndex};
    }
    if (!RestoreAfter(rom, record))
    {
        // Back to where the Redo started, so that it can be tried again.
        RestoreBefore(rom, record);
        return {JournalOutcome::WriteFailed, entryIndex};
    }
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
    return {JournalOutcome::Done, entryIndex};
}

void EditJournal::Clear()
{
    m_done.clear();
    m_undone.clear();
}
