// A project's build made by hand: the real Vorlin.exe, a ROM opened through
// File > Open, three pictures inserted through the converter and three
// entries pointed at them through Apply. The project (the clean ROM, the
// bitmaps and the pictures.txt that docs/build-rom.sh reads) and the ROM the
// windows made (window.smc) are left in the folder VORLIN_PROJECT_DIR names,
// for the script test that builds the same project with vorlin-cli.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "res/resource.h"
#include "rom/sprite_table.h"
#include "running_program.h"
#include "support/bmp_file.h"
#include "support/rom_image.h"
#include "support/tile_decoder.h"
#include "window_test.h"

namespace {

struct ProjectPicture
{
    int entry;
    uint32_t address;
    // As typed into the fields and written into pictures.txt.
    const char* addressText;
    const char* sizeText;
    uint8_t sizeWritten;
    const char* file;
    int32_t width;
    int32_t height; // negative: rows stored top first
    uint8_t (*pixel)(int x, int y);
};

const ProjectPicture kPictures[] = {
    {1, 0xC80000, "C80000", "6", 6, "boss.bmp", 24, 16, MixedColour},
    {57, 0xC90000, "c90000", "300", 44, "ally.bmp", 32, -24,
     [](int x, int y) { return static_cast<uint8_t>((x ^ y) & 0x0F); }},
    {109, 0xCA0000, "CA0000", "12", 12, "ghost.bmp", 17, 9,
     [](int x, int y) { return static_cast<uint8_t>((x + 2 * y) % 16); }},
};

// The project's folder: VORLIN_PROJECT_DIR, or one of the test's own that
// is removed again.
class ProjectFolder
{
public:
    ProjectFolder()
    {
        if (const char* given = std::getenv("VORLIN_PROJECT_DIR"); given != nullptr && *given != '\0')
        {
            path_ = given;
            return;
        }
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = std::filesystem::temp_directory_path() / ("vorlin-project-" + std::to_string(stamp));
        owned_ = true;
        std::filesystem::create_directories(path_);
    }
    ~ProjectFolder()
    {
        std::error_code ignored;
        if (owned_)
            std::filesystem::remove_all(path_, ignored);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
    bool owned_ = false;
};

Bytes PictureFile(const ProjectPicture& picture)
{
    return MakePicture(picture.width, picture.height, picture.pixel);
}

TEST(ProjectBuildTest, MakesAProjectsEditsThroughTheWindows)
{
    const ProjectFolder project;
    const Bytes original = MakeRomImage("EARTH BOUND    ");
    WriteWholeFile(project / "original.smc", original);
    WriteWholeFile(project / "window.smc", original);
    std::string list;
    for (const ProjectPicture& picture : kPictures)
    {
        WriteWholeFile(project / picture.file, PictureFile(picture));
        list += std::to_string(picture.entry) + " " + picture.addressText + " " + picture.sizeText + " " +
                picture.file + "\n";
    }
    WriteWholeFile(project / "pictures.txt", Bytes(list.begin(), list.end()));

    {
        RunningProgram program;
        HWND main = program.MainWindow();
        ASSERT_NE(main, nullptr) << "Vorlin.exe did not show its window";
        const WindowDriver& driver = program.Driver();
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, project / "window.smc"));

        driver.Command(main, ID_OTHER_GFX);
        HWND converter = driver.WaitForWindowTitled("BMP->EB Converter & Insertor");
        ASSERT_NE(converter, nullptr);
        for (const ProjectPicture& picture : kPictures)
        {
            SCOPED_TRACE(picture.file);
            const std::string path = project / picture.file;
            driver.Click(converter, IDC_BROWSE);
            ASSERT_TRUE(driver.ChooseFile(path));
            ASSERT_TRUE(WaitUntil([&] { return ControlText(converter, IDC_BMP_FILE) == path; }));
            EXPECT_TRUE(driver.TypeText(converter, IDC_INSERT_ADDRESS, picture.addressText));
            driver.Click(converter, IDC_CONVERT_INSERT);
            EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "Sprite successfully converted and inserted!");
        }
        driver.Click(converter, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(converter));

        for (const ProjectPicture& picture : kPictures)
        {
            SCOPED_TRACE(picture.entry);
            ASSERT_TRUE(SelectEntry(driver, main, picture.entry));
            EXPECT_MESSAGE_BOX(Apply(driver, main, picture.addressText, picture.sizeText), "Vorlin",
                               "$" + Hex6(picture.address) + "\n" + std::to_string(picture.sizeWritten));
            ASSERT_TRUE(WaitUntil([&] {
                return ControlText(main, IDC_SIZE) == std::to_string(picture.sizeWritten);
            }));
        }
        driver.Command(main, ID_FILE_EXIT);
        DWORD exitCode = 1;
        ASSERT_TRUE(program.WaitForExit(exitCode)) << "the program did not end";
    }

    // Each run holds its picture, each entry its pointer and size, and
    // nothing else differs from the clean ROM.
    const Bytes result = ReadWholeFile(project / "window.smc");
    ASSERT_EQ(result.size(), original.size());
    Bytes outside = result;
    for (const ProjectPicture& picture : kPictures)
    {
        SCOPED_TRACE(picture.file);
        const size_t start = picture.address - 0xBFFE00u;
        const int tilesAcross = picture.width / 8;
        const int tilesDown = std::abs(picture.height) / 8;
        Bytes withoutRun = result;
        const size_t end = start + size_t{48} * tilesAcross * tilesDown;
        std::copy(original.begin() + static_cast<long>(start), original.begin() + static_cast<long>(end),
                  withoutRun.begin() + static_cast<long>(start));
        EXPECT_EQ(CheckTileRun(withoutRun, result, start, tilesAcross, tilesDown, picture.pixel), "");
        std::copy(original.begin() + static_cast<long>(start), original.begin() + static_cast<long>(end),
                  outside.begin() + static_cast<long>(start));

        const size_t entry = kSpriteTableStart + size_t{kSpriteEntrySize} * picture.entry;
        const Bytes written = {static_cast<uint8_t>(picture.address), static_cast<uint8_t>(picture.address >> 8),
                               static_cast<uint8_t>(picture.address >> 16), 0x00, picture.sizeWritten};
        EXPECT_EQ(Bytes(result.begin() + static_cast<long>(entry), result.begin() + static_cast<long>(entry) + 5),
                  written);
        std::copy(original.begin() + static_cast<long>(entry), original.begin() + static_cast<long>(entry) + 5,
                  outside.begin() + static_cast<long>(entry));
    }
    EXPECT_EQ(DescribeDifferences(original, outside), "identical");
}

} // namespace
