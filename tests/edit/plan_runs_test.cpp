// Every plan holds the bytes its edit writes: the plan's runs put into a
// copy of the file give exactly the file the edit leaves, for every kind of
// edit, the zeros before a run past the end listed too; and the runs that
// point (the pointer table's, the enemies') come after every run they may
// point at.
#include "edit/edit_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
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
#include "support/png_file.h"

namespace {

// What one kind of edit planned, and what it then wrote.
struct Edit
{
    std::vector<PlannedRun> planned;
    bool written = false;
};

class PlanRunsTest : public GameRomTest
{
protected:
    // A picture whose stream is longer than any the fixture holds.
    static Bytes NoisyPicture(int32_t width, int32_t height)
    {
        return MakePicture(width, height,
                           [](int x, int y) { return static_cast<uint8_t>((x * 7 + y * 13 + x * y) % 16); });
    }
};

bool PointsAtOthers(const PlannedRun& run, const RomMap& map)
{
    const FileRange range{run.offset, run.offset + static_cast<int64_t>(run.bytes.size())};
    return range.Overlaps(map.SpriteTable()) || range.Overlaps(map.EnemyTable());
}

TEST_F(PlanRunsTest, ThePlansRunsAreTheWholeEditAndThePointersComeLast)
{
    ScratchFile fits(".bmp", Picture(64, 32));
    ScratchFile noisy(".png", NoisyPicture(64, 64));
    ScratchFolder folder;
    // In place, and one too long for its place that goes to free space.
    WriteWholeFile(folder / "Enemy pic 4.bmp", Picture(32, 32));
    WriteWholeFile(folder / "Enemy pic 2.png", ReadWholeFile(noisy.path()));
    ColourChangeRequest colours;
    colours.palette = 9;
    colours.colours = {{3, {0x10, 0x20, 0x30}}, {15, {0xF8, 0, 0x08}}};
    EnemyGiveRequest give;
    give.enemy = kStarman;
    give.entry = 3;
    give.palette = 30;
    const FolderImportRequest folderRequest = FolderRequest(folder.path(), true);

    struct Case
    {
        const char* name;
        // The form of the fixture: the game's 3 MiB, or expanded to 4 MiB first.
        bool expanded;
        std::function<Edit()> edit;
    };
    // clang-format off
    const Case cases[] = {
        {"import in place, with the sharing entries", false, [&] {
             const ImportRequest request = Request(0, fits.path(), Placement::InPlace, 0, 5);
             const auto planned = PlanImport(stream_, map_, request);
 return Edit{planned.runs, ImportPicture(stream_, map_, request, &journal_).Done()};
         }},
        {"import past the end of the file, expanding it around the stream", false, [&] {
             ImportRequest request = Request(20, fits.path(), Placement::AtAddress, 0xF01000);
             request.expand = true;
             const auto planned = PlanImport(stream_, map_, request);
 return Edit{planned.runs, ImportPicture(stream_, map_, request, &journal_).Done()};
         }},
        {"import expanding the ROM first, with a palette", false, [&] {
             ImportRequest request = Request(20, noisy.path(), Placement::FreeSpace, 0, 7);
             request.expand = true;
             const auto planned = PlanImport(stream_, map_, request);
 return Edit{planned.runs, ImportPicture(stream_, map_, request, &journal_).Done()};
         }},
        {"folder import, in place and in free space", true, [&] {
             const auto planned = PlanFolderImport(stream_, map_, folderRequest);
 return Edit{planned.runs, ImportFolder(stream_, map_, folderRequest, &journal_).Done()};
         }},
        {"palette from a picture", false, [&] {
             const auto planned = PlanPaletteWrite(stream_, map_, 12, PictureOfFile(fits.c_str()));
 return Edit{planned.runs, WritePaletteFromPicture(stream_, map_, 12, PictureOfFile(fits.c_str()), &journal_).Done()};
         }},
        {"colours one by one", false, [&] {
             const auto planned = PlanColourChange(stream_, map_, colours);
 return Edit{planned.runs, ChangeColours(stream_, map_, colours, &journal_).Done()};
         }},
        {"give to enemy", false, [&] {
             const auto planned = PlanEnemyGive(stream_, map_, give);
 return Edit{planned.runs, GiveToEnemy(stream_, map_, give, &journal_).Done()};
         }},
        {"expansion", false, [&] {
             const auto planned = PlanExpansion(stream_, map_);
 return Edit{planned.runs, ExpandRom(stream_, map_, &journal_).Done()};
         }},
        {"apply", false, [&] {
             LoadSpriteTable(stream_, map_);
             const auto planned = PlanApply(stream_, map_, 9, 0xD12345, 300);
 return Edit{planned.runs, ApplyEntry(stream_, map_, 9, 0xD12345, 300, &journal_).Done()};
         }},
        {"insertion inside the file", false, [&] {
             const auto planned = PlanInsertPicture(stream_, map_, LoadBitmapFile(fits.c_str()), 0xC10003);
 return Edit{planned.runs, InsertPicture(stream_, map_, LoadBitmapFile(fits.c_str()), 0xC10003, &journal_).Done()};
         }},
        {"insertion past the end of the file, behind a gap", false, [&] {
             const auto planned = PlanInsertPicture(stream_, map_, LoadBitmapFile(fits.c_str()), 0xF00100);
 return Edit{planned.runs, InsertPicture(stream_, map_, LoadBitmapFile(fits.c_str()), 0xF00100, &journal_).Done()};
         }},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UseImage(GameRomImage());
        if (c.expanded)
        {
            ASSERT_TRUE(ExpandRom(stream_, map_, nullptr).Done());
        }
        journal_.Clear();
        const Bytes before = File();
        const Edit edit = c.edit();
        ASSERT_TRUE(edit.written);
        ASSERT_FALSE(edit.planned.empty());
        MemoryFile expected{before};
        PutRuns(expected, edit.planned);
        EXPECT_FILE_EQ(expected.bytes, File());

        bool pointing = false;
        int64_t end = static_cast<int64_t>(before.size());
        for (const PlannedRun& run : edit.planned)
        {
            EXPECT_LE(run.offset, end) << "the plan does not list the gap before a run past the end";
            end = std::max(end, run.offset + static_cast<int64_t>(run.bytes.size()));
            const bool points = PointsAtOthers(run, map_);
            EXPECT_FALSE(pointing && !points) << "a run at " << run.offset << " comes after the pointers";
            pointing = pointing || points;
        }
        // The journal's edit is the plan's: Undo gives the file back.
        ASSERT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(before, File());
    }
}

} // namespace
