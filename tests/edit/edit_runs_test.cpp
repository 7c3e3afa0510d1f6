// Several runs written as one edit: the whole file after it, one journal
// record that Undo and Redo replay exactly, and nothing left of a write that
// failed.
#include "edit/edit_runs.h"

#include <gtest/gtest.h>

#include "edit/apply_entry.h"
#include "edit_fixture.h"
#include "texts/edit_names.h"

#ifndef _WIN32
#include <cerrno>

#include "io/file_failure.h"
#include "support/file_size_limit.h"
#endif

namespace {

using EditRunsTest = EditTest;

// `file` with `run` written into it, grown through zeros where it ends first.
Bytes WithRun(Bytes file, const PlannedRun& run)
{
    const size_t end = static_cast<size_t>(run.offset) + run.bytes.size();
    // The file only grows here: a run of 2 bytes at offset 15 in a file of 10 gives 17 bytes, with
    // zeros at 10 to 14, while a run that ends inside keeps the length.
    if (file.size() < end)
        file.resize(end, 0);
    std::copy(run.bytes.begin(), run.bytes.end(), file.begin() + run.offset);
    return file;
}

TEST_F(EditRunsTest, WritesEveryRunAsOneEditThatUndoTakesBack)
{
    const Bytes before = File();
    const int64_t end = static_cast<int64_t>(before.size());
    struct Case
    {
        const char* name;
        std::vector<PlannedRun> runs;
    };
    // The runs need not come in offset order, and one past the end comes before one inside. In the
    // last case the file ends at end + 11 after the first run, so zeros must also fill end + 11 to
    // end + 19 before the second.
    const Case cases[] = {
        {"inside", {{0x1000, {1, 2, 3}}, {0x20, {9}}, {end - 1, {7}}}},
        {"across the end", {{0x30, {4, 4}}, {end - 2, {5, 6, 7, 8}}}},
        {"past the end behind a gap", {{end + 1000, {0xAA, 0xBB}}, {0x40, {0xCC}}}},
        {"two past the end", {{end + 10, {1}}, {end + 20, {2}}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bytes expected = before;
        for (const PlannedRun& run : c.runs)
            expected = WithRun(expected, run);
        // The description gives the record its name and the entry index 12 that the Undo below
        // reports.
        ASSERT_EQ(WriteRuns(stream_, c.runs, ApplyEdit(12), &journal_).outcome, WriteOutcome::Done);
        const Bytes after = File();
        EXPECT_FILE_EQ(expected, after);
        EXPECT_EQ(EditName(journal_.UndoEdit()), "apply to Enemy pic 12");

        const JournalStep undone = journal_.Undo(stream_);
        EXPECT_EQ(undone.outcome, JournalOutcome::Done);
        EXPECT_EQ(undone.entryIndex, 12);
        EXPECT_FALSE(journal_.CanUndo()) << "the runs were journalled as more than one edit";
        EXPECT_FILE_EQ(before, File());
        // Undoing once more after the Redo shows that the replay left the record whole, the old
        // length included.
        EXPECT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(after, File());
        EXPECT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(before, File());
        journal_.Clear();
    }
}

TEST_F(EditRunsTest, WithoutAJournalItStillWrites)
{
    const Bytes before = File();
    const PlannedRun run{0x100, {1, 2}};
    // A null journal is allowed: the runs are written with no record to undo them by.
    EXPECT_EQ(WriteRuns(stream_, {run}, EditDescription(), nullptr).outcome, WriteOutcome::Done);
    EXPECT_FILE_EQ(WithRun(before, run), File());
}

TEST_F(EditRunsTest, AFailedWriteLeavesTheFileAndTheJournalAsTheyWere)
{
    const Bytes before = File();
    // A stream open only for reading refuses the first run already, so there is nothing to put
    // back.
    Reopen("rb");
    EXPECT_EQ(WriteRuns(stream_, {{0x10, {1}}, {0x20, {2}}}, ApplyEdit(1), &journal_).outcome,
              WriteOutcome::WriteFailed);
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());
}

#ifndef _WIN32
TEST_F(EditRunsTest, ARunThatFailsPartWayPutsBackTheRunsBeforeItAndTheLength)
{
    const Bytes before = File();
    const int64_t end = static_cast<int64_t>(before.size());
    // The first two runs are written; the third passes the limit.
    const std::vector<PlannedRun> runs = {
        {0x10, Bytes(300, 0x11)}, {end - 50, Bytes(100, 0x22)}, {end + 500, Bytes(2000, 0x33)}};
    // The limit belongs to the inner block and the result outlives it. The second run has already
    // grown the file by 50 bytes, and 500 bytes of the third fit below the limit of end + 1000, so
    // the old bytes and the old length must both be restored.
    WriteResult outcome;
    {
        FileSizeLimit limit(static_cast<rlim_t>(end + 1000));
        outcome = WriteRuns(stream_, runs, ApplyEdit(1), &journal_);
    }
    EXPECT_EQ(outcome.outcome, WriteOutcome::WriteFailed);
    // The system's own words travel with the failure.
    EXPECT_EQ(outcome.reason, SystemReason(EFBIG));
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());

    // The stream is good for the next edit.
    EXPECT_EQ(WriteRuns(stream_, runs, ApplyEdit(1), &journal_).outcome, WriteOutcome::Done);
    // The full file ends at end + 2500, with 450 zeros between the second run's end at end + 50
    // and the third run.
    Bytes expected = before;
    for (const PlannedRun& run : runs)
        expected = WithRun(expected, run);
    EXPECT_FILE_EQ(expected, File());
}
#endif

} // namespace
