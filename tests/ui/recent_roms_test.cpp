// The recent ROMs in the File menu: newest first, chosen to open again, one
// that is gone refused with Open's message and taken off, Clear; their menu
// texts; and the list kept across a restart in Vorlin.ini beside Vorlin.exe.
#include <gtest/gtest.h>

#include <filesystem>

#include "res/resource.h"
#include "running_program.h"
#include "support/rom_image.h"
#include "ui/recent_roms.h"
#include "window_test.h"

namespace {

using RecentRomsTest = WindowTest;

// The recent items of the File menu, in order, read in the program's own process.
std::vector<std::string> RecentItems(HWND main)
{
    std::vector<std::string> items;
    for (UINT command = ID_FILE_RECENT_FIRST; command <= ID_FILE_RECENT_LAST; ++command)
        if (GetMenuState(GetMenu(main), command, MF_BYCOMMAND) != static_cast<UINT>(-1))
            items.push_back(MenuItemText(main, command));
    return items;
}

TEST_F(RecentRomsTest, OpenedRomsAreListedNewestFirstAndChosenAgain)
{
    ScratchFile first(".smc", MakeRomImage("EARTH BOUND    "));
    auto second = std::make_unique<ScratchFile>(".sfc", MakeRomImage("EARTH BOUND    "));
    const std::string secondPath = second->path();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        EXPECT_TRUE(RecentItems(main).empty());
        EXPECT_TRUE(MenuItemGrayed(main, ID_FILE_CLEAR_RECENT));
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, first.path()));
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, secondPath));
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, first.path()));
        EXPECT_EQ(RecentItems(main),
                  (std::vector<std::string>{RecentRomMenuText(1, first.path()), RecentRomMenuText(2, secondPath)}));
        EXPECT_FALSE(MenuItemGrayed(main, ID_FILE_CLEAR_RECENT));

        driver.Command(main, ID_FILE_RECENT_FIRST + 1);
        ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == LoadedTitle(secondPath); }));
        EXPECT_EQ(RecentItems(main).front(), RecentRomMenuText(1, secondPath));

        // Gone meanwhile: refused as Open refuses it, and off the list.
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, first.path()));
        second.reset();
        driver.Command(main, ID_FILE_RECENT_FIRST + 1);
        const MessageBoxSeen refused = driver.AcceptMessageBox();
        EXPECT_TRUE(IsTextWithReasonThen(refused.text, secondPath + " cannot be opened",
                                         FileNameOf(first.path()) + " stays open."))
            << refused.text;
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(WindowText(main), LoadedTitle(first.path()));
        EXPECT_EQ(RecentItems(main), std::vector<std::string>{RecentRomMenuText(1, first.path())});

        driver.Command(main, ID_FILE_CLEAR_RECENT);
        ASSERT_TRUE(Settle(main));
        EXPECT_TRUE(RecentItems(main).empty());
        EXPECT_TRUE(MenuItemGrayed(main, ID_FILE_CLEAR_RECENT));
        EXPECT_EQ(WindowText(main), LoadedTitle(first.path())) << "Clear closed the ROM";
    });
}

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

TEST(RecentRomMenuTextTest, NumbersDoublesAmpersandsAndShortensLongPathsInTheMiddle)
{
    const std::string longPath = "C:\\Users\\someone\\Documents\\ROM hacks\\work in progress\\2024\\june\\my hack.sfc";
    const struct
    {
        int number;
        std::string path;
        std::string text;
    } cases[] = {
        {1, "C:\\roms\\game.sfc", "&1 C:\\roms\\game.sfc"},
        {8, "D:\\Tom & Jerry\\a&&b.smc", "&8 D:\\Tom && Jerry\\a&&&&b.smc"},
        {2, longPath, "&2 C:\\Users\\...ROM hacks\\work in progress\\2024\\june\\my hack.sfc"},
        // Under sixty characters, many of them of several bytes: not shortened.
        {3, "C:\\" + std::string(19, 'a') + "\\" + Repeated(u8"\u30ed\u30e0", 16) + ".sfc", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.path);
        const std::string text = RecentRomMenuText(c.number, c.path);
        if (c.text.empty())
            EXPECT_EQ(text, "&" + std::to_string(c.number) + " " + c.path);
        else
            EXPECT_EQ(text, c.text);
    }
}

// Vorlin.exe in a folder of its own, as a user unpacks it: Vorlin.ini is
// written beside it, the recent list comes back after a restart, and a
// damaged file is no error and is written whole again.
TEST(RecentRomsProgramTest, TheListIsKeptBesideTheExeAcrossARestart)
{
    namespace fs = std::filesystem;
    ScratchFolder folder;
    const std::string exe = folder / "Vorlin.exe";
    fs::copy_file(fs::u8path(ProgramBesideTests()), fs::u8path(exe));
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    ProgramStart start;
    start.exe = exe;
    const auto run = [&](const std::function<void(const WindowDriver&, HWND)>& steps) {
        RunProgramThenExit(start, steps);
    };
    const std::string ini = folder / "Vorlin.ini";
    run([&](const WindowDriver& driver, HWND main) { ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path())); });
    const std::string folderOfRom = rom.path().substr(0, rom.path().find_last_of("\\/"));
    const std::string written = "OpenFolder=" + folderOfRom + "\r\nrecent1=" + rom.path() + "\r\n";
    EXPECT_EQ(ReadWholeFile(ini), Bytes(written.begin(), written.end()));

    run([&](const WindowDriver& driver, HWND main) {
        driver.Command(main, ID_FILE_RECENT_FIRST);
        EXPECT_TRUE(WaitUntil([&] { return WindowText(main) == LoadedTitle(rom.path()); }));
    });

    // A line that is not key=value damages the file: none of it is used.
    const std::string damaged = "recent1=" + rom.path() + "\r\nrecent2\r\n";
    WriteWholeFile(ini, Bytes(damaged.begin(), damaged.end()));
    run([&](const WindowDriver& driver, HWND main) {
        driver.Command(main, ID_FILE_RECENT_FIRST);
        // The About box comes once the command before it has been handled.
        driver.Command(main, ID_HELP_ABOUT);
        HWND about = driver.WaitForWindowTitled("About About About About About About About");
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(WindowText(main), "Vorlin - No File Loaded") << "a damaged file's list was used";
        driver.Click(about, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(about));
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
    });
    EXPECT_EQ(ReadWholeFile(ini), Bytes(written.begin(), written.end()));
}

} // namespace
