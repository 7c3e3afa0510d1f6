// The internal checksum kept by every edit of Vorlin's own: given the sum of
// the image before it, each edit writes the pair last, as a plain sum of the
// whole image it leaves says, whatever the pair was before; Undo gives the
// file back byte for byte. An image of another length than 3 or 4 MiB keeps
// its pair as it is, and the journal keeps the sum with each edit, Undo and
// Redo, equal to the image summed again.
#include "edit/kept_checksum.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "edit/apply_entry.h"
#include "edit/colour_change.h"
#include "edit/folder_import.h"
#include "edit/give_to_enemy.h"
#include "edit/insert_picture.h"
#include "edit/palette_edit.h"
#include "edit/picture_import.h"
#include "edit/rom_expansion.h"
#include "edit_fixture.h"
#include "rom/cartridge_contents.h"
#include "support/plain_checksum.h"
#include "texts/enemy_texts.h"
#include "texts/expansion_texts.h"
#include "texts/folder_texts.h"
#include "texts/import_texts.h"
#include "texts/palette_texts.h"

namespace {

// Counted in the ROM's contents, without a copier header. FileOffsetOf must turn it into a place
// in the file, since that differs between the two forms.
constexpr size_t kPairOffset = 0xFFDC;

// The game-like ROM's contents grown with zeros to `length` (the expansion's
// bytes), with or without the copier header in front.
Bytes Image(bool withHeader, size_t length)
{
    // `length` is that of the contents alone. The copier header is added on top, so 0x300000 with
    // one makes a file of 0x300200 bytes.
    Bytes image = withHeader ? GameRomImage() : WithoutCopierHeader(GameRomImage());
    image.resize(length + (withHeader ? kCopierHeaderSize : 0), 0);
    return image;
}

// What one edit planned and said, and whether it wrote.
struct Edit
{
    // The runs in the order of writing. Put over the old image they must give the new one, and the
    // checksum pair, where it is kept, is the last of them.
    std::vector<PlannedRun> runs;
    bool checksumUpdated = false;
    std::string line;
    bool written = false;
};

// Gives an empty text for no lines, as back() on an empty vector is undefined.
std::string LastLine(const std::vector<std::string>& lines)
{
    return lines.empty() ? std::string() : lines.back();
}

class KeptChecksumTest : public GameRomTest
{
protected:
    // Sums the file afresh through the stream, so the result owes nothing to a sum the journal
    // holds. The check is an EXPECT because the ASSERT macros return without a value and can't be
    // used in a function that gives one back.
    ContentsSum SumNow()
    {
        ContentsSum sum;
        EXPECT_TRUE(SumOfRom(stream_, map_, sum));
        return sum;
    }
    // Works on bytes already read, not on the stream, so the images before and after an edit can
    // both be asked. They must be in the form that map_ describes at the time, or the offset is
    // wrong.
    Bytes PairOf(const Bytes& file) const
    {
        const auto at = file.begin() + static_cast<long>(map_.FileOffsetOf(kPairOffset));
        return Bytes(at, at + 4);
    }
};

// Runs each kind of edit on each form of the image. An edit is wrapped in a function that takes
// the sum and returns an Edit, so that one loop body can check them all.
TEST_F(KeptChecksumTest, EveryEditOfItsOwnWritesThePairAPlainSumGivesLast)
{
    ScratchFile fits(".bmp", Picture(64, 32));
    ScratchFolder folder;
    WriteWholeFile(folder / "Enemy pic 4.bmp", Picture(32, 32));
    ColourChangeRequest colours;
    colours.palette = 9;
    colours.colours = {{3, {0x10, 0x20, 0x30}}, {15, {0xF8, 0, 0x08}}};
    EnemyGiveRequest give;
    give.enemy = kStarman;
    give.entry = 3;
    give.palette = 30;
    const FolderImportRequest folderRequest = FolderRequest(folder.path(), true);

    using Run = std::function<Edit(const ContentsSum*)>;
    struct Case
    {
        const char* name;
        Run edit;
    };
    const auto import = [&](const ImportRequest& request) {
        // The request is captured by value: it refers to a temporary of the row that is gone by
        // the time the loop calls the function. The fixture and the locals outlive the calls and
        // are taken by reference.
        return [&, request](const ContentsSum* sum) {
            const ImportPlan plan = ImportPicture(stream_, map_, request, &journal_, nullptr, sum);
            return Edit{plan.runs, plan.checksumUpdated, DescribeImport(plan), plan.Done()};
        };
    };
    // clang-format off
    const Case cases[] = {
        {"import in place, with a palette", import(Request(0, fits.path(), Placement::InPlace, 0, 5))},
        {"import into free space, expanding a shorter ROM", import(Expanding(Request(20, fits.path(), Placement::FreeSpace)))},
        {"import at an address past the end of a shorter ROM", import(Expanding(Request(20, fits.path(), Placement::AtAddress, 0xF01000)))},
        {"folder import", [&](const ContentsSum* sum) {
             const FolderImport result = ImportFolder(stream_, map_, folderRequest, &journal_, sum);
             return Edit{result.runs, result.checksumUpdated, FolderImportTotal(result, false), result.Done()};
         }},
        {"palette from a picture", [&](const ContentsSum* sum) {
             const PaletteWrite result = WritePaletteFromPicture(stream_, map_, 12, PictureOfFile(fits.c_str()), &journal_, sum);
             // This row makes its own line from the flag, so here the check of the wording below
             // only repeats the check of the flag.
             return Edit{result.runs, result.checksumUpdated, result.checksumUpdated ? "checksum updated" : "", result.Done()};
         }},
        {"colours one by one", [&](const ContentsSum* sum) {
             const ColourChangePlan plan = ChangeColours(stream_, map_, colours, &journal_, sum);
             // The description has several lines, and the note on the checksum is expected at the
             // end of the last one.
             return Edit{plan.runs, plan.checksumUpdated, LastLine(DescribeColourChange(plan)), plan.Done()};
         }},
        {"give to enemy", [&](const ContentsSum* sum) {
             const EnemyGivePlan plan = GiveToEnemy(stream_, map_, give, &journal_, sum);
             return Edit{plan.runs, plan.checksumUpdated, DescribeEnemyGive(plan), plan.Done()};
         }},
        {"expansion", [&](const ContentsSum* sum) {
             // Run only on the 3 MiB forms; the loop skips this row for the others.
             const ExpansionPlan plan = ExpandRom(stream_, map_, &journal_, sum);
             return Edit{plan.runs, plan.checksumUpdated, ExpansionResultText(plan), plan.Done()};
         }},
    };
    // clang-format on
    struct Form
    {
        const char* name;
        bool withHeader;
        size_t length;
    };
    const Form forms[] = {
        {"3 MiB with a copier header", true, 0x300000},
        {"3 MiB without one", false, 0x300000},
        {"4 MiB with a copier header", true, 0x400000},
        {"4 MiB without one", false, 0x400000},
        {"5 MiB, a length the checksum is not kept for", true, 0x500000},
    };
    for (const Form& form : forms)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(form.name) + ": " + c.name);
            // The pair is kept for 3 and 4 MiB. At 5 MiB the same edits must go through and leave
            // it alone.
            const bool kept = form.length != 0x500000;
            // The row is recognised by its name, so renaming it would end the skip below.
            const bool expands = std::string(c.name) == "expansion";
            if (expands && form.length != 0x300000)
                continue;
            // Each pass starts from a new image and an empty journal. Edits journalled for the
            // last image would otherwise be undone on bytes they don't belong to.
            UseImage(Image(form.withHeader, form.length), form.withHeader);
            journal_.Clear();
            const Bytes before = File();
            // Taken before the edit, since an edit is given the sum of the image it starts from.
            const ContentsSum sum = SumNow();
            const Edit edit = c.edit(&sum);
            ASSERT_TRUE(edit.written) << edit.line;
            const Bytes after = File();
            // The runs are the whole edit.
            MemoryFile planned{before};
            // Puts the reported runs over the old bytes in memory. If the result equals the file,
            // the edit reported everything it wrote, the added length and the pair included.
            PutRuns(planned, edit.runs);
            EXPECT_FILE_EQ(planned.bytes, after);
            // The length is compared before substr because the sizes are unsigned: with a shorter
            // line the subtraction would wrap round to a huge position and substr would throw.
            const std::string said = "checksum updated";
            const bool says =
                edit.line.size() >= said.size() && edit.line.substr(edit.line.size() - said.size()) == said;
            if (kept)
            {
                EXPECT_TRUE(edit.checksumUpdated);
                EXPECT_TRUE(says) << edit.line;
                ASSERT_FALSE(edit.runs.empty());
                // The pair depends on all the other bytes, so its run has to be the last, and it
                // is exactly 4 bytes long.
                EXPECT_EQ(edit.runs.back().offset, map_.FileOffsetOf(kPairOffset));
                EXPECT_EQ(edit.runs.back().bytes.size(), 4u);
                EXPECT_TRUE(PlainPairIsRight(after, map_.HeaderSize()));
            }
            else
            {
                EXPECT_FALSE(edit.checksumUpdated);
                EXPECT_FALSE(says) << edit.line;
                // The rest of the file has changed and the pair has not, even if it no longer fits
                // the contents.
                EXPECT_EQ(PairOf(after), PairOf(before));
            }
            // One Undo must take back the whole edit, the pair and any growth of the file
            // included, and one Redo must bring all of it back.
            ASSERT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
            EXPECT_FILE_EQ(before, File());
            ASSERT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::Done);
            EXPECT_FILE_EQ(after, File());
        }
}

// Apply and the converter write exactly their bytes, whatever the pair.
TEST_F(KeptChecksumTest, ApplyAndTheConverterLeaveThePairAlone)
{
    ScratchFile tiles(".bmp", Picture(64, 32));
    const Bytes before = File();
    LoadSpriteTable(stream_, map_);
    // Neither of these two calls is handed a sum, unlike the edits of the test above.
    ASSERT_TRUE(ApplyEntry(stream_, map_, 9, 0xD12345, 300, &journal_).Done());
    ASSERT_TRUE(InsertPicture(stream_, map_, LoadBitmapFile(tiles.c_str()), 0xC10003, &journal_).Done());
    const Bytes after = File();
    // Makes sure that something was written, or the equal pairs below would prove nothing.
    EXPECT_NE(before, after);
    EXPECT_EQ(PairOf(after), PairOf(before));
}

// A series of edits, each Undo and Redo among them: the sum the journal
// keeps is the image's sum each time, and each edit leaves the pair right.
TEST_F(KeptChecksumTest, TheJournalKeepsTheSumThroughEditsUndoAndRedo)
{
    ScratchFile fits(".bmp", Picture(64, 32));
    for (bool withHeader : {true, false})
    {
        SCOPED_TRACE(withHeader ? "with a copier header" : "without one");
        UseForm(withHeader);
        journal_.Clear();
        // Gives the journal its starting sum. This has to follow Clear, which drops the sum, as
        // the end of the loop shows.
        journal_.KeepSum(map_, SumNow());
        // Compares the sum kept by the journal with one taken from the file at that moment. The
        // ASSERT leaves only this lambda, but it keeps the lines below from following a null
        // pointer.
        const auto expectKept = [&](const char* step) {
            SCOPED_TRACE(step);
            ASSERT_NE(journal_.Sum(), nullptr);
            const ContentsSum now = SumNow();
            EXPECT_EQ(journal_.Sum()->length, now.length);
            EXPECT_EQ(ChecksumOf(*journal_.Sum()), ChecksumOf(now));
            // The two parts are compared as well as the checksum, because errors in both could
            // cancel out in it.
            EXPECT_EQ(journal_.Sum()->belowTwoMiB, now.belowTwoMiB);
            EXPECT_EQ(journal_.Sum()->fromTwoMiB, now.fromTwoMiB);
        };
        ColourChangeRequest colours;
        colours.palette = 4;
        colours.colours = {{1, {0x80, 0x40, 0x20}}};
        // Each edit starts from the journal's own sum, so a mistake in one step would carry on
        // into the next.
        ASSERT_TRUE(ChangeColours(stream_, map_, colours, &journal_, journal_.Sum()).Done());
        expectKept("colours");
        ASSERT_TRUE(ImportPicture(stream_, map_, Expanding(Request(20, fits.path(), Placement::FreeSpace)), &journal_,
                                  nullptr, journal_.Sum())
                        .Done());
        expectKept("import, expanding");
        EXPECT_TRUE(PlainPairIsRight(File(), map_.HeaderSize()));
        ASSERT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
        expectKept("the import undone");
        ASSERT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::Done);
        expectKept("the import redone");
        // Two steps back: the import that was just redone, then the colours. The image is the
        // original again, at its old length, which the expansion below starts from.
        ASSERT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
        ASSERT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
        expectKept("both undone");
        ASSERT_TRUE(ExpandRom(stream_, map_, &journal_, journal_.Sum()).Done());
        expectKept("expanded");
        EXPECT_TRUE(PlainPairIsRight(File(), map_.HeaderSize()));
        journal_.Clear();
        EXPECT_EQ(journal_.Sum(), nullptr);
    }
}

} // namespace
