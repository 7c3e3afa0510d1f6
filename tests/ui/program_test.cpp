// The real Vorlin.exe in a process of its own: its name as the caption of
// its boxes, every way of ending it keeping what was applied or undone, and
// a whole edit from opening a ROM to pointing an entry at an inserted picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "res/resource.h"
#include "rom/sprite_table.h"
#include "running_program.h"
#include "support/bmp_file.h"
#include "support/rom_image.h"
#include "support/tile_decoder.h"
#include "texts/leave_texts.h"
#include "window_test.h"

namespace {

enum class Ending
{
    Exit,
    CloseBox,
    Enter,
    Escape,
};

class ProgramEndingTest : public testing::TestWithParam<Ending>
{
};

bool EndProgram(const WindowDriver& driver, HWND main, Ending ending)
{
    switch (ending)
    {
    case Ending::Exit:
        driver.Command(main, ID_FILE_EXIT);
        return true;
    case Ending::CloseBox:
        PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case Ending::Enter:
        return driver.PressKey(VK_RETURN);
    case Ending::Escape:
        return driver.PressKey(VK_ESCAPE);
    }
    return false;
}

// Starts Vorlin.exe, opens `rom`, applies D51234 and 300 to entry 1, takes
// the further steps, then ends the program in the test's way; while the
// apply can still be undone, every way but Exit asks first, and Yes ends it.
void ApplyThenEnd(const ScratchFile& rom, Ending ending, bool undoPending,
                  const std::function<void(const WindowDriver&, HWND)>& furtherSteps)
{
    RunningProgram program;
    HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr) << "Vorlin.exe did not show its window";
    const WindowDriver& driver = program.Driver();
    ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
    ASSERT_TRUE(SelectEntry(driver, main, 1));
    EXPECT_MESSAGE_BOX(Apply(driver, main, "d51234", "44"), "Vorlin", "$D51234\n44");
    ASSERT_TRUE(WaitUntil([&] { return ControlText(main, IDC_SIZE) == "44"; }));
    furtherSteps(driver, main);

    ASSERT_TRUE(EndProgram(driver, main, ending));
    if (undoPending && ending != Ending::Exit)
        EXPECT_MESSAGE_BOX(driver.AnswerMessageBox(IDYES), "Vorlin", QuitQuestionText());
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode)) << "the program did not end";
    EXPECT_EQ(exitCode, 0u);
}

TEST_P(ProgramEndingTest, KeepsAppliedChangesOnDisk)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    Bytes expected = rom.Read();
    ApplyThenEnd(rom, GetParam(), true, [](const WindowDriver&, HWND) {});
    const Bytes written = {0x34, 0x12, 0xD5, 0x00, 0x2C};
    std::copy(written.begin(), written.end(), expected.begin() + 0xE64F3);
    EXPECT_EQ(rom.Read(), expected) << DescribeDifferences(expected, rom.Read());
}

// An apply taken back stays taken back however the program ends, and what
// the stream had buffered reaches the disk.
TEST_P(ProgramEndingTest, KeepsAnUndoneApplyUndoneOnDisk)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    const Bytes before = rom.Read();
    ApplyThenEnd(rom, GetParam(), false, [](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(SelectEntry(driver, main, 2));
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(WaitUntil([&] { return ControlText(main, IDC_PTR_LOCATION) == Hex6(kSpriteTableStart + 5); }));
        ASSERT_TRUE(WaitUntil([&] { return ControlText(main, IDC_SIZE) == std::to_string(FixtureSize(1)); }));
        EXPECT_EQ(ControlText(main, IDC_SNES_POINTER), Hex6(FixturePointer(1)));
    });
    EXPECT_EQ(rom.Read(), before) << DescribeDifferences(before, rom.Read());
}

std::string EndingName(const testing::TestParamInfo<Ending>& info)
{
    static const char* const kNames[] = {"Exit", "CloseBox", "Enter", "Escape"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Endings, ProgramEndingTest,
                         testing::Values(Ending::Exit, Ending::CloseBox, Ending::Enter, Ending::Escape), EndingName);

// What a user does end to end: insert a picture, point an entry at it, exit.
// Exactly those bytes change in the file.
TEST(ProgramTest, InsertsAPictureAndPointsAnEntryAtIt)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    BmpDescription picture;
    picture.width = 24;
    picture.height = 16;
    picture.pixel = [](int x, int y) { return static_cast<uint8_t>((x ^ y) & 0x0F); };
    ScratchFile bmp(".bmp", MakeBmp(picture));
    const Bytes before = rom.Read();
    {
        RunningProgram program;
        HWND main = program.MainWindow();
        ASSERT_NE(main, nullptr) << "Vorlin.exe did not show its window";
        const WindowDriver& driver = program.Driver();
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));

        driver.Command(main, ID_OTHER_GFX);
        HWND converter = driver.WaitForWindowTitled("BMP->EB Converter & Insertor");
        ASSERT_NE(converter, nullptr);
        driver.Click(converter, IDC_BROWSE);
        ASSERT_TRUE(driver.ChooseFile(bmp.path()));
        ASSERT_TRUE(WaitUntil([&] { return !ControlText(converter, IDC_BMP_FILE).empty(); }));
        EXPECT_TRUE(driver.TypeText(converter, IDC_INSERT_ADDRESS, "C80000"));
        driver.Click(converter, IDC_CONVERT_INSERT);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "Sprite successfully converted and inserted!");
        driver.Click(converter, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(converter));

        ASSERT_TRUE(SelectEntry(driver, main, 1));
        EXPECT_MESSAGE_BOX(Apply(driver, main, "C80000", "6"), "Vorlin", "$C80000\n6");
        ASSERT_TRUE(WaitUntil([&] { return ControlText(main, IDC_SIZE) == "6"; }));
        driver.Command(main, ID_FILE_EXIT);
        DWORD exitCode = 1;
        ASSERT_TRUE(program.WaitForExit(exitCode)) << "the program did not end";
    }
    Bytes pointed = before;
    const Bytes entry = {0x00, 0x00, 0xC8, 0x00, 0x06};
    std::copy(entry.begin(), entry.end(), pointed.begin() + 0xE64F3);
    EXPECT_EQ(CheckTileRun(pointed, rom.Read(), 0x80200, 3, 2, picture.pixel), "");
}

// `Vorlin.exe PATH` opens PATH as File > Open does, whatever its name, and
// takes no further argument; a ROM that cannot be opened is refused with
// Open's message, and the window starts with none.
TEST(ProgramTest, OpensTheRomItsCommandLineNames)
{
    namespace fs = std::filesystem;
    ScratchFolder folder;
    const Bytes image = MakeRomImage("EARTH BOUND    ");
    for (const char* name : {"game.smc", u8"アースバウンド ü (1).sfc"})
    {
        SCOPED_TRACE(name);
        const std::string path = folder / name;
        {
            std::ofstream out(fs::u8path(path), std::ios::binary);
            out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        }
        ProgramStart start;
        start.arguments = {path, "further.smc"};
        start.title = LoadedTitle(path);
        // The window is found by the title that names the ROM.
        RunProgramThenExit(start, [&](const WindowDriver&, HWND main) {
            EXPECT_EQ(ControlText(main, IDC_PTR_LOCATION), "0E64EE");
            EXPECT_EQ(SendDlgItemMessageW(main, IDC_SPRITE_LIST, CB_GETCOUNT, 0, 0), 110);
        });
        std::ifstream in(fs::u8path(path), std::ios::binary);
        EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), image);
    }

    ProgramStart start;
    start.arguments = {folder / "missing.smc"};
    RunningProgram program(start);
    ASSERT_NE(program.MainWindow(), nullptr);
    EXPECT_MESSAGE_BOX_WITH_REASON(program.Driver().AcceptMessageBox(), "Vorlin",
                                   folder / "missing.smc" + " cannot be opened");
    EXPECT_EQ(WindowText(program.MainWindow()), "Vorlin - No File Loaded");
}

} // namespace
