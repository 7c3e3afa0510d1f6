// A project's build made by hand: the real Vorlin.exe, the game-like ROM
// opened through File > Open, expanded through Other > Expand, three
// pictures (two bitmaps and a PNG) imported through the import dialog, in
// place, in free space and at an address, no palette written, as
// docs/build-rom.sh's vorlin-cli import does, and two enemies chosen by name
// and given two of them in palettes of their own, as its vorlin-cli enemy
// does. The project (the clean ROM, the pictures, the pictures.txt and
// enemies.txt the script reads) and the ROM the windows made (window.smc)
// are left in the folder VORLIN_PROJECT_DIR names, for the script test that
// builds the same project with vorlin-cli.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "edit/edit_fixture.h"
#include "edit/give_to_enemy.h"
#include "edit/picture_import.h"
#include "edit/rom_expansion.h"
#include "res/resource.h"
#include "rom/rom_file.h"
#include "rom/rom_open.h"
#include "running_program.h"
#include "sprite/picture_file.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "support/png_file.h"
#include "support/rom_image.h"
#include "window_test.h"

namespace {

struct ProjectPicture
{
    int entry;
    // As pictures.txt names the place.
    const char* place;
    Placement placement;
    uint32_t address;
    const char* file;
    int32_t width;
    int32_t height; // negative: rows stored top first
    uint8_t (*pixel)(int x, int y);
};

const ProjectPicture kPictures[] = {
    {1, "in-place", Placement::InPlace, 0, "boss.bmp", 32, 32,
     [](int x, int y) { return static_cast<uint8_t>(x / 16 + y / 16 * 2); }},
    {57, "free", Placement::FreeSpace, 0, "ally.bmp", 64, -64,
     [](int x, int y) { return static_cast<uint8_t>((x ^ y) & 0x0F); }},
    {109, "F80000", Placement::AtAddress, 0xF80000, "ghost.png", 128, 64,
     [](int x, int y) { return static_cast<uint8_t>((x + 2 * y) % 16); }},
};

struct ProjectEnemy
{
    int entry;
    int palette;
    // As enemies.txt names the enemy, and as the enemy list lists it: the
    // first of the two Spiteful Crows is meant.
    const char* name;
    const char* listed;
    int number;
};

const ProjectEnemy kEnemies[] = {
    {57, 5, "Starman", "Starman (26)", 26},
    {109, 20, "Spiteful Crow", "Spiteful Crow (40)", 40},
};

// The project's folder: VORLIN_PROJECT_DIR, or one of the test's own that
// is removed again.
class ProjectFolder
{
public:
    ProjectFolder()
    {
        if (const char* given = std::getenv("VORLIN_PROJECT_DIR"); given != nullptr && *given != '\0')
            path_ = given;
        else
            path_ = scratch_.emplace().path();
    }
    std::string operator/(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

private:
    std::optional<ScratchFolder> scratch_;
    std::string path_;
};

// A bitmap, or for a ".png" an indexed PNG as a pixel editor saves it.
Bytes PictureFile(const ProjectPicture& picture)
{
    if (PictureFormatOfName(picture.file) == PictureFormat::Bmp)
        return MakePicture(picture.width, picture.height, picture.pixel);
    PngDescription png;
    png.width = static_cast<uint32_t>(picture.width);
    png.height = static_cast<uint32_t>(std::abs(picture.height));
    png.bitDepth = 8;
    png.pixel = [&picture](int x, int y) { return unsigned{picture.pixel(x, y)}; };
    return MakePng(png);
}

// The same edits through the edit layer on a copy of `original`: the bytes
// the windows must give.
Bytes EditedByEditLayer(const Bytes& original, const ProjectFolder& project)
{
    ScratchFile copy(".smc", original);
    RomOpenResult opened = OpenRom(copy.c_str());
    if (!opened.rom)
        return {};
    bool done = ExpandRom(opened.rom->Stream(), opened.rom->map, nullptr, SumOf(opened.rom->Stream(), opened.rom->map))
                    .outcome == ExpansionOutcome::Done;
    for (const ProjectPicture& picture : kPictures)
    {
        ImportRequest request;
        request.entry = picture.entry;
        ReadPictureFile(project / picture.file, request.picture);
        request.placement = picture.placement;
        request.address = picture.address;
        done = done && ImportPicture(opened.rom->Stream(), opened.rom->map, request, nullptr, nullptr,
                                     SumOf(opened.rom->Stream(), opened.rom->map))
                               .outcome == ImportOutcome::Done;
    }
    for (const ProjectEnemy& enemy : kEnemies)
    {
        EnemyGiveRequest request;
        request.enemy = enemy.number;
        request.entry = enemy.entry;
        request.palette = enemy.palette;
        done = done && GiveToEnemy(opened.rom->Stream(), opened.rom->map, request, nullptr,
                                   SumOf(opened.rom->Stream(), opened.rom->map))
                               .outcome == EnemyGiveOutcome::Done;
    }
    opened.rom.reset();
    return done ? copy.Read() : Bytes();
}

TEST(ProjectBuildTest, MakesAProjectsEditsThroughTheWindows)
{
    const ProjectFolder project;
    const Bytes original = GameRomImage();
    WriteWholeFile(project / "original.smc", original);
    WriteWholeFile(project / "window.smc", original);
    std::string list;
    for (const ProjectPicture& picture : kPictures)
    {
        WriteWholeFile(project / picture.file, PictureFile(picture));
        list += std::to_string(picture.entry) + " " + picture.place + " " + picture.file + "\n";
    }
    WriteWholeFile(project / "pictures.txt", Bytes(list.begin(), list.end()));
    std::string enemies;
    for (const ProjectEnemy& enemy : kEnemies)
        enemies += std::to_string(enemy.entry) + " " + std::to_string(enemy.palette) + " " + enemy.name + "\n";
    WriteWholeFile(project / "enemies.txt", Bytes(enemies.begin(), enemies.end()));
    const Bytes expected = EditedByEditLayer(original, project);
    ASSERT_FALSE(expected.empty()) << "the edit layer refused the project";

    {
        RunningProgram program;
        HWND main = program.MainWindow();
        ASSERT_NE(main, nullptr) << "Vorlin.exe did not show its window";
        const WindowDriver& driver = program.Driver();
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, project / "window.smc"));
        driver.Command(main, ID_OTHER_EXPAND);
        EXPECT_NE(driver.AnswerMessageBox(IDYES).window, nullptr) << "Expand did not ask";

        for (const ProjectPicture& picture : kPictures)
        {
            SCOPED_TRACE(picture.file);
            ASSERT_TRUE(SelectEntry(driver, main, picture.entry));
            driver.Click(main, IDC_IMPORT_PICTURE);
            HWND dialog = driver.WaitForWindowTitled("Import picture into Enemy pic " + std::to_string(picture.entry));
            ASSERT_NE(dialog, nullptr);
            const std::string path = project / picture.file;
            driver.Click(dialog, IDC_IMPORT_BROWSE);
            ASSERT_TRUE(driver.ChooseFile(path));
            ASSERT_TRUE(WaitUntil([&] { return ControlText(dialog, IDC_IMPORT_PATH) == path; }));
            const int radio = picture.placement == Placement::InPlace     ? IDC_PLACE_IN_PLACE
                              : picture.placement == Placement::FreeSpace ? IDC_PLACE_FREE
                                                                          : IDC_PLACE_AT;
            Press(dialog, radio);
            ASSERT_TRUE(WaitUntil([&] { return Checked(dialog, radio); }));
            if (picture.placement == Placement::AtAddress)
            {
                EXPECT_TRUE(driver.TypeText(dialog, IDC_PLACE_ADDRESS, picture.place));
            }
            // The script writes no palette.
            if (Checked(dialog, IDC_WRITE_PALETTE))
                Press(dialog, IDC_WRITE_PALETTE);
            ASSERT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_WRITE_PALETTE); }));
            driver.Click(dialog, IDOK);
            ASSERT_TRUE(driver.WaitUntilClosed(dialog)) << ControlText(dialog, IDC_IMPORT_PLAN);
        }
        for (const ProjectEnemy& enemy : kEnemies)
        {
            SCOPED_TRACE(enemy.listed);
            const LRESULT item = SendDlgItemMessageA(main, IDC_ENEMY_LIST, CB_FINDSTRINGEXACT, WPARAM(-1),
                                                     reinterpret_cast<LPARAM>(enemy.listed));
            ASSERT_NE(item, CB_ERR);
            driver.SelectListItem(main, IDC_ENEMY_LIST, static_cast<int>(item));
            // Both show the entry of their own number until they are given another.
            const std::string own = Hex6(kSpriteTableStart + kSpriteEntrySize * enemy.number);
            ASSERT_TRUE(WaitUntil([&] { return ControlText(main, IDC_PTR_LOCATION) == own; }));
            ASSERT_TRUE(SelectEntry(driver, main, enemy.entry));
            driver.SelectListItem(main, IDC_PALETTE_LIST, enemy.palette);
            ASSERT_TRUE(WaitUntil([&] { return IsEnabled(main, IDC_GIVE_TO_ENEMY); }));
            driver.Click(main, IDC_GIVE_TO_ENEMY);
            ASSERT_TRUE(WaitUntil([&] { return !IsEnabled(main, IDC_GIVE_TO_ENEMY); }));
        }
        driver.Command(main, ID_FILE_EXIT);
        DWORD exitCode = 1;
        ASSERT_TRUE(program.WaitForExit(exitCode)) << "the program did not end";
    }

    const Bytes result = ReadWholeFile(project / "window.smc");
    EXPECT_EQ(result, expected) << DescribeDifferences(expected, result);
}

} // namespace
