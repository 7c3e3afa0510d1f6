// The window's half of the test of the lock between Vorlin.exe under Wine
// and a native vorlin-cli (native_lock_test.sh): the main window opens a ROM
// in the folder VORLIN_LOCK_DIR names, says so with the file "held", and
// holds the ROM until the script has run its command and left "done". The
// ROM is then as it was: the command was refused. Skipped without the
// folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "support/rom_image.h"
#include "window_test.h"

namespace {

using NativeLockTest = WindowTest;

TEST_F(NativeLockTest, TheWindowHoldsItsRomAgainstANativeCommand)
{
    const char* folder = std::getenv("VORLIN_LOCK_DIR");
    if (folder == nullptr || *folder == '\0')
        GTEST_SKIP() << "run by native_lock_test.sh, which names the folder";
    const std::filesystem::path dir = folder;
    const std::string rom = (dir / "rom.smc").string();
    const Bytes image = MakeRomImage("EARTH BOUND    ");
    WriteWholeFile(rom, image);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom));
        WriteWholeFile((dir / "held").string(), {});
        EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(dir / "done"); }, std::chrono::seconds(60)))
            << "the script did not run its command";
    });
    EXPECT_EQ(ReadWholeFile(rom), image) << "the native command wrote to the ROM the window held";
}

} // namespace
