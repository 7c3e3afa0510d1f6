// Expanding the game-like fixture ROM to 4 MiB in both forms: the zeros
// appended, Undo back to the exact file, and the refusals.
#include "edit/rom_expansion.h"

#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "texts/edit_names.h"
#include "texts/expansion_texts.h"

#ifndef _WIN32
#include "support/file_size_limit.h"
#endif

namespace {

using RomExpansionTest = GameRomTest;

// Runs plan, write, Undo and Redo on each form. The plan must leave the file and the journal
// alone, the write must add zeros and nothing else, and Undo and Redo must each give back the
// exact bytes.
TEST_F(RomExpansionTest, AppendsZerosUpTo4MiBAndUndoCutsThemOff)
{
    for (bool withHeader : {true, false})
    {
        SCOPED_TRACE(withHeader ? "with a copier header" : "without one");
        UseForm(withHeader);
        journal_.Clear();
        const Bytes before = File();
        // The target length counts the header: 4 MiB is 0x400000 bytes, and 0x200 more stand
        // before them in the headered form.
        const int64_t expanded = withHeader ? 0x400200 : 0x400000;
        EXPECT_EQ(map_.ExpandedFileLength(), expanded);

        const ExpansionPlan dry = PlanExpansion(stream_, map_);
        EXPECT_EQ(dry.outcome, ExpansionOutcome::Done);
        // The fixture holds 3 MiB of ROM, so 0x400000 - 0x300000 = 0x100000 bytes are missing in
        // either form; the header must not count towards them.
        EXPECT_EQ(dry.bytesAdded, 0x100000);
        EXPECT_EQ(ExpansionQuestion(dry),
                  "Expand the ROM to 4 MiB? This adds 1,048,576 zero bytes to the end of the file.");
        EXPECT_FILE_EQ(before, File());
        EXPECT_FALSE(journal_.CanUndo());

        const ExpansionPlan plan = ExpandRom(stream_, map_, &journal_);
        EXPECT_EQ(plan.outcome, ExpansionOutcome::Done);
        EXPECT_EQ(plan.lengthBefore, static_cast<int64_t>(before.size()));
        EXPECT_EQ(ExpansionResultText(plan), "expands the ROM to 4 MiB: 1,048,576 zero bytes, $F00000 to $FFFFFF");
        Bytes expected = before;
        expected.resize(static_cast<size_t>(expanded), 0);
        // Kept until the end, since Redo must bring back this file byte for byte after Undo has
        // cut it.
        const Bytes after = File();
        EXPECT_FILE_EQ(expected, after);
        EXPECT_EQ(EditName(journal_.UndoEdit()), "expand the ROM");

        EXPECT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(before, File());
        EXPECT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(after, File());
    }
}

TEST_F(RomExpansionTest, RefusesAFileThatIsLongEnoughAlready)
{
    // Exactly 4 MiB plus the header, one byte more, and a much longer file: the refusal starts at
    // the target length itself, not past it.
    for (size_t length : {size_t{0x400200}, size_t{0x400201}, size_t{0x500000}})
    {
        SCOPED_TRACE(length);
        Bytes image = GameRomImage();
        // The filler is not zero, so zeros written over the tail by mistake would show in the
        // comparison.
        image.resize(length, 0x5A);
        UseImage(image);
        const ExpansionPlan plan = ExpandRom(stream_, map_, &journal_);
        EXPECT_EQ(plan.outcome, ExpansionOutcome::AlreadyExpanded);
        EXPECT_EQ(ExpansionResultText(plan), "The ROM is already 4 MiB long or longer: there is nothing to expand.");
        EXPECT_FILE_EQ(image, File());
        EXPECT_FALSE(journal_.CanUndo());
    }
    // Without a copier header 4 MiB is long enough; with one it is not.
    Bytes image = GameRomImage();
    // The length counts the header, so 0x400000 - 0x200 = 0x3FFE00 bytes of ROM are left. Taking
    // the header off leaves those same bytes, so both forms lack 512 bytes and both plans are
    // Done.
    image.resize(0x400000);
    UseImage(WithoutCopierHeader(image), false);
    EXPECT_EQ(PlanExpansion(stream_, map_).outcome, ExpansionOutcome::Done);
    UseImage(image, true);
    const ExpansionPlan plan = PlanExpansion(stream_, map_);
    EXPECT_EQ(plan.outcome, ExpansionOutcome::Done);
    EXPECT_EQ(plan.bytesAdded, 0x200);
    // The first missing byte is $C00000 + 0x3FFE00 = $FFFE00: the text gives ROM addresses, not
    // file offsets.
    EXPECT_EQ(ExpansionResultText(plan), "expands the ROM to 4 MiB: 512 zero bytes, $FFFE00 to $FFFFFF");
}

#ifndef _WIN32
TEST_F(RomExpansionTest, AFailedExpansionLeavesTheFileAsItWas)
{
    const Bytes before = File();
    ExpansionPlan plan;
    {
        // Room for 0x8000 of the 0x100000 zeros, so the write can fail after the file has already
        // grown. The block ends the limit before the file is checked, and the plan is declared
        // outside it to outlive it.
        FileSizeLimit limit(before.size() + 0x8000);
        plan = ExpandRom(stream_, map_, &journal_);
    }
    EXPECT_EQ(plan.written.outcome, WriteOutcome::WriteFailed);
    EXPECT_EQ(ExpansionResultText(plan), "Error writing to the ROM file.\nFile too large");
    EXPECT_FILE_EQ(before, File());
    // A failed expansion must leave no journal entry, or Undo would offer to take back an edit the
    // file does not hold.
    EXPECT_FALSE(journal_.CanUndo());
}
#endif

} // namespace
