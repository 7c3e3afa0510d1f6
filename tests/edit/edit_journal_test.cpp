// Undo and Redo of applies and insertions, each checked against the whole
// file, its length included.
#include "edit/edit_journal.h"

#include <gtest/gtest.h>

#include "edit/apply_entry.h"
#include "edit/insert_picture.h"
#include "edit_fixture.h"
#include "texts/edit_names.h"
#include "texts/rom_texts.h"

namespace {

// The helpers check with ASSERT, which on a failure leaves only the helper; the test body goes on,
// so a failed edit also shows in the file comparisons after it.
class EditJournalTest : public EditTest
{
protected:
    void Apply(int index, uint32_t pointer, uint32_t size)
    {
        ASSERT_TRUE(ApplyEntry(stream_, map_, index, pointer, size, &journal_).Done());
    }
    void Insert(const ScratchFile& bmp, uint32_t address)
    {
        ASSERT_EQ(InsertPicture(stream_, map_, LoadBitmapFile(bmp.c_str()), address, &journal_).outcome,
                  InsertionOutcome::Done);
    }
    void ExpectStep(JournalStep step, JournalOutcome outcome, int entryIndex)
    {
        EXPECT_EQ(step.outcome, outcome);
        EXPECT_EQ(step.entryIndex, entryIndex);
    }
};

TEST_F(EditJournalTest, UndoesAndRedoesAnApply)
{
    const Bytes before = File();
    Apply(12, 0xD51234, 300);
    const Bytes after = File();
    Bytes expected = before;
    const size_t at = kSpriteTableStart + 12 * kSpriteEntrySize;
    // The pointer $D51234 is stored low byte first in four bytes, then the size in one: 300 is
    // 0x12C, of which only 0x2C is kept.
    const uint8_t written[] = {0x34, 0x12, 0xD5, 0x00, 0x2C};
    std::copy(std::begin(written), std::end(written), expected.begin() + static_cast<long>(at));
    EXPECT_FILE_EQ(expected, after);
    EXPECT_EQ(EditName(journal_.UndoEdit()), "apply to Enemy pic 12");
    EXPECT_FALSE(journal_.CanRedo());

    // Undo moves the record to the redo side, so the name UndoEdit gave before it is the one
    // RedoEdit gives after it.
    ExpectStep(journal_.Undo(stream_), JournalOutcome::Done, 12);
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());
    EXPECT_EQ(EditName(journal_.RedoEdit()), "apply to Enemy pic 12");

    ExpectStep(journal_.Redo(stream_), JournalOutcome::Done, 12);
    EXPECT_FILE_EQ(after, File());
    ExpectStep(journal_.Redo(stream_), JournalOutcome::NothingToDo, -1);
}

TEST_F(EditJournalTest, UndoesInsertionsThatGrewTheFileToTheExactOldLength)
{
    ScratchFile bmp(".bmp", Picture(24, 16));
    const Bytes original = File();
    struct Case
    {
        const char* name;
        size_t offset;
    };
    // Inside the file, across its end, and past it behind a zero-filled gap.
    for (const Case& c : {Case{"inside", 0x1000}, Case{"across the end", original.size() - 100},
                          Case{"past the end", original.size() + 5000}})
    {
        SCOPED_TRACE(c.name);
        // AddressOf adds 0xBFFE00, so offset 0x1000 goes in as address $C00E00.
        Insert(bmp, AddressOf(c.offset));
        const Bytes inserted = File();
        // The 24 x 16 picture is expected to take 6 * 48 = 288 bytes. Started 100 bytes before the
        // end it grows the file by 188, started 5000 past the end by 5288; inside the file the
        // maximum keeps the old length.
        EXPECT_EQ(inserted.size(), std::max(original.size(), c.offset + 6 * 48));

        ExpectStep(journal_.Undo(stream_), JournalOutcome::Done, -1);
        EXPECT_FILE_EQ(original, File());
        ExpectStep(journal_.Redo(stream_), JournalOutcome::Done, -1);
        EXPECT_FILE_EQ(inserted, File());
        ExpectStep(journal_.Undo(stream_), JournalOutcome::Done, -1);
        EXPECT_FILE_EQ(original, File());
        // The last Undo leaves the insertion ready for Redo; clearing lets the next case begin
        // with an empty journal.
        journal_.Clear();
    }
}

TEST_F(EditJournalTest, UndoesSeveralEditsInReverseOrder)
{
    ScratchFile bmp(".bmp", Picture(16, 16));
    // states[i] is the file after i edits, so states[0] is the untouched fixture.
    std::vector<Bytes> states{File()};
    Apply(0, 0xC20000, 1);
    states.push_back(File());
    Insert(bmp, AddressOf(states[0].size() - 48)); // grows the file
    states.push_back(File());
    // Entry 0 is written a second time: undoing this edit must bring back the bytes of the first
    // apply, not the fixture's.
    Apply(0, 0xC30000, 2);
    states.push_back(File());
    Insert(bmp, 0xC00200);
    states.push_back(File());

    // Undoing edit i must leave state i - 1; stopping at i > 0 keeps the unsigned index from
    // wrapping below zero.
    for (size_t i = states.size() - 1; i > 0; --i)
    {
        SCOPED_TRACE("undo to state " + std::to_string(i - 1));
        EXPECT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(states[i - 1], File());
    }
    EXPECT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::NothingToDo);
    for (size_t i = 1; i < states.size(); ++i)
    {
        SCOPED_TRACE("redo to state " + std::to_string(i));
        EXPECT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(states[i], File());
    }
}

TEST_F(EditJournalTest, ANewEditDiscardsWhatCouldBeRedone)
{
    Apply(1, 0xC20000, 1);
    Apply(2, 0xC30000, 2);
    journal_.Undo(stream_);
    ASSERT_TRUE(journal_.CanRedo());
    // The apply to entry 2 was undone and is dropped here, which leaves 1 and 3 to undo, the newer
    // one first.
    Apply(3, 0xC40000, 3);
    EXPECT_FALSE(journal_.CanRedo());
    EXPECT_EQ(EditName(journal_.UndoEdit()), "apply to Enemy pic 3");
    ExpectStep(journal_.Undo(stream_), JournalOutcome::Done, 3);
    ExpectStep(journal_.Undo(stream_), JournalOutcome::Done, 1);
    EXPECT_FALSE(journal_.CanUndo());
}

TEST_F(EditJournalTest, AFailedUndoStaysToBeTriedAgain)
{
    const Bytes before = File();
    Apply(5, 0xC20000, 1);
    const Bytes after = File();
    // The file can no longer be written through the stream.
    Reopen("rb");
    // The journal takes the stream with each call, so its record outlives the reopening. A failed
    // write must keep that record on the undo side and put nothing on the redo side.
    const JournalStep failed = journal_.Undo(stream_);
    ExpectStep(failed, JournalOutcome::WriteFailed, 5);
    EXPECT_EQ(JournalFailureText(failed, true), "Error writing to the ROM file.\n" + failed.reason);
    EXPECT_NE(failed.reason, "") << "the system's reason is lost";
    EXPECT_FILE_EQ(after, File());
    EXPECT_EQ(EditName(journal_.UndoEdit()), "apply to Enemy pic 5");
    EXPECT_FALSE(journal_.CanRedo());

    Reopen("rb+");
    ExpectStep(journal_.Undo(stream_), JournalOutcome::Done, 5);
    EXPECT_FILE_EQ(before, File());

    // The same holds the other way: a Redo that fails leaves the file alone and stays ready to be
    // redone.
    Reopen("rb");
    EXPECT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::WriteFailed);
    EXPECT_FILE_EQ(before, File());
    EXPECT_TRUE(journal_.CanRedo());
}

TEST_F(EditJournalTest, RefusesWhenAnotherProgramChangedTheLength)
{
    Apply(5, 0xC20000, 1);
    Apply(6, 0xC20000, 1);
    Bytes changed = File();
    changed.push_back(0);
    rom_.Write(changed);
    // Two edits are on record, yet a single refused Undo empties both sides of the journal, not
    // just the record it tried.
    const JournalStep step = journal_.Undo(stream_);
    EXPECT_EQ(step.outcome, JournalOutcome::ChangedOutside);
    EXPECT_EQ(JournalFailureText(step, true), "The ROM file was changed outside Vorlin; nothing was undone.");
    EXPECT_FILE_EQ(changed, File());
    EXPECT_FALSE(journal_.CanUndo());
    EXPECT_FALSE(journal_.CanRedo());
}

TEST_F(EditJournalTest, AFailedApplyWritesAndJournalsNothing)
{
    const Bytes before = File();
    Reopen("rb");
    const WriteResult outcome = ApplyEntry(stream_, map_, 7, 0xC20000, 1, &journal_).written;
    EXPECT_EQ(outcome.outcome, WriteOutcome::WriteFailed);
    EXPECT_NE(outcome.reason, "");
    EXPECT_EQ(WriteResultText(outcome), "Error writing to the ROM file.\n" + outcome.reason);
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());
    // The table in memory was loaded in SetUp; after a refused write it must still equal the file,
    // or the program would show a pointer that was never saved.
    EXPECT_EQ(g_spriteTable[7].pointer, FixturePointer(7)) << "the cached pointer left the file's";
}

TEST_F(EditJournalTest, KeepsTheLastThousandEdits)
{
    const Bytes before = File();
    // The bound is inclusive, so one edit more than the journal holds is made. With 110 entries
    // the index wraps: apply 110 writes entry 0 again, with pointer $C0006E, and its Undo must
    // bring back the $C00000 of apply 0.
    for (int i = 0; i <= static_cast<int>(kJournalCapacity); ++i)
        Apply(i % kSpriteEntryCount, 0xC00000u + static_cast<uint32_t>(i), static_cast<uint32_t>(i));
    for (size_t i = 0; i < kJournalCapacity; ++i)
        ASSERT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done) << i;
    EXPECT_FALSE(journal_.CanUndo());
    // What is left is the first edit, which the journal forgot.
    Bytes expected = before;
    // Apply 0 wrote pointer $C00000, low byte first, and size 0.
    const uint8_t first[] = {0x00, 0x00, 0xC0, 0x00, 0x00};
    std::copy(std::begin(first), std::end(first), expected.begin() + kSpriteTableStart);
    EXPECT_FILE_EQ(expected, File());
}

} // namespace
