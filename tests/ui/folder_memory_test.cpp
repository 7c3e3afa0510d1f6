// Each file dialog opens in the folder it was last used in: Open, Export,
// the import dialog's Browse and the converter's, each its own folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <commdlg.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "res/resource.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "window_test.h"

namespace {

std::string Lowered(std::string path)
{
    while (!path.empty() && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    std::transform(path.begin(), path.end(), path.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return path;
}

// The folder the file dialog that is up shows, without a last backslash,
// in lower case (the system's and the test's paths may differ in case).
std::string FolderShown(const WindowDriver& driver)
{
    HWND dialog = nullptr;
    if (!WaitUntil([&] { return (dialog = driver.FindFileDialog()) != nullptr; }))
        return "(no file dialog)";
    char folder[MAX_PATH] = {};
    SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof folder, reinterpret_cast<LPARAM>(folder));
    return Lowered(folder);
}

using FolderMemoryTest = WindowTest;

TEST_F(FolderMemoryTest, EachFileDialogOpensInTheFolderItWasLastUsedIn)
{
    ScratchFolder roms, exports, pictures, bitmaps;
    const std::string rom = roms / "game.smc";
    WriteWholeFile(rom, GameRomImage());
    const std::string picture = pictures / "new.bmp";
    WriteWholeFile(picture, MakePicture(32, 32));
    const std::string bitmap = bitmaps / "tiles.bmp";
    WriteWholeFile(bitmap, MakePicture(16, 16));
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom));
        driver.Command(main, ID_FILE_OPEN);
        EXPECT_EQ(FolderShown(driver), Lowered(roms.path())) << "Open";
        ASSERT_TRUE(driver.CancelFileDialog());

        driver.Command(main, ID_OTHER_EXPORT);
        ASSERT_TRUE(driver.ChooseFile(exports / "Enemy pic 0.png"));
        ASSERT_TRUE(WaitUntil([&] { return exports.FileNames() == std::vector<std::string>{"Enemy pic 0.png"}; }));
        driver.Command(main, ID_OTHER_EXPORT);
        EXPECT_EQ(FolderShown(driver), Lowered(exports.path())) << "Export";
        ASSERT_TRUE(driver.CancelFileDialog());

        // A dialog that browses, twice: the second time in the first one's folder.
        const auto browseTwice = [&](HWND dialog, int browse, int field, const std::string& path,
                                     const std::string& folder) {
            driver.Click(dialog, browse);
            ASSERT_TRUE(driver.ChooseFile(path));
            ASSERT_TRUE(WaitUntil([&] { return ControlText(dialog, field) == path; }));
            driver.Click(dialog, browse);
            EXPECT_EQ(FolderShown(driver), Lowered(folder));
            ASSERT_TRUE(driver.CancelFileDialog());
            driver.Click(dialog, IDCANCEL);
            ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        };
        driver.Command(main, ID_OTHER_IMPORT);
        HWND import = driver.WaitForWindowTitled("Import picture into Enemy pic 0");
        ASSERT_NE(import, nullptr);
        browseTwice(import, IDC_IMPORT_BROWSE, IDC_IMPORT_PATH, picture, pictures.path());
        driver.Command(main, ID_OTHER_GFX);
        HWND converter = driver.WaitForWindowTitled("BMP->EB Converter & Insertor");
        ASSERT_NE(converter, nullptr);
        browseTwice(converter, IDC_BROWSE, IDC_BMP_FILE, bitmap, bitmaps.path());

        // Each kept its own.
        driver.Command(main, ID_FILE_OPEN);
        EXPECT_EQ(FolderShown(driver), Lowered(roms.path())) << "Open after the others";
        ASSERT_TRUE(driver.CancelFileDialog());
    });
}

} // namespace
