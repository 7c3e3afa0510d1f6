// The journal of the open ROM's edits: what Undo takes back and Redo makes
// again. An edit that wrote nothing is never in it. It holds the open ROM's
// edits only: whoever closes the ROM, or accepts another, clears it.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "edit/write_record.h"
#include "io/byte_stream.h"
#include "rom/internal_checksum.h"
#include "rom/rom_map.h"

// At least this many of the newest edits can be taken back; older ones are
// forgotten. An edit writes at most 48 KiB (a 256 x 256 picture), but for
// the expansion of the ROM (1 MiB, once) and an import that grows the file
// through a gap.
constexpr size_t kJournalCapacity = 1000;

enum class JournalOutcome
{
    Done,
    NothingToDo,
    // The write failed; the edit stays where it was, to be tried again.
    WriteFailed,
    // The file's length is not what the journal expects: another program
    // changed it. The journal is cleared and nothing is written.
    ChangedOutside,
};

struct JournalStep
{
    JournalOutcome outcome = JournalOutcome::NothingToDo;
    // The entry the undone or redone edit wrote; -1 for an insertion or none.
    int entryIndex = -1;
    // WriteFailed: the system's words for it; empty when it gave none.
    std::string reason;
};

class EditJournal
{
public:
    // A new edit: it becomes the one Undo takes back, and what could be
    // redone is discarded.
    void Add(WriteRecord record);

    bool CanUndo() const { return !m_done.empty(); }
    bool CanRedo() const { return !m_undone.empty(); }
    // The edit Undo or Redo would act on; of kind None when there is none.
    EditDescription UndoEdit() const;
    EditDescription RedoEdit() const;

    JournalStep Undo(ByteStream rom);
    JournalStep Redo(ByteStream rom);
    // Forgets the edits, and the sum.
    void Clear();

    // The sum of the open ROM's contents (of the image `map` places), taken
    // when it opened: from then on every edit added, undone or redone keeps
    // it, so that the ROM is not summed again.
    void KeepSum(const RomMap& map, const ContentsSum& sum);
    // The sum kept; none when none is kept.
    const ContentsSum* Sum() const { return m_sum ? &*m_sum : nullptr; }

private:
    // Undoes (or redoes) the newest record of `from` and moves it to `to`.
    JournalStep Replay(ByteStream rom, std::deque<WriteRecord>& from, std::deque<WriteRecord>& to, bool undo);

    std::deque<WriteRecord> m_done;
    std::deque<WriteRecord> m_undone;
    std::optional<ContentsSum> m_sum;
    RomMap m_map{0};
};
