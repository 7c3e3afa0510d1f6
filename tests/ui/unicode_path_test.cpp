// File names outside any one code page: a ROM and a bitmap in folders and
// files named in Japanese, Cyrillic and accented Latin, and a path longer
// than 260 bytes in UTF-8, opened with File > Open, browsed in the converter
// and inserted, in this process and in the real Vorlin.exe; and a field's
// length limit on text outside ASCII. The files are made and read back
// through wide paths, so the fixture does not depend on a code page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "res/resource.h"
#include "rom/sprite_table.h"
#include "running_program.h"
#include "screenshot.h"
#include "support/bmp_file.h"
#include "support/rom_image.h"
#include "support/tile_decoder.h"
#include "window_test.h"

namespace {

namespace fs = std::filesystem;

struct NamedPaths
{
    const char* name;
    const wchar_t* folder;
    const wchar_t* rom;
    const wchar_t* bitmap;
};

const NamedPaths kScripts[] = {
    {"Japanese", L"日本語のROM", L"アースバウンド.smc", L"敵の絵.bmp"},
    {"Cyrillic", L"Тест", L"Тест.smc", L"Картинка.bmp"},
    {"AccentedLatin", L"Données à côté", L"Jürgen-Ça.sfc", L"naïve ñ ø.bmp"},
};

Bytes ReadWide(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteWide(const fs::path& path, const Bytes& contents)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
}

// The field's text as UTF-16. GetWindowTextW reads a control of this process
// only; one of another process is asked with WM_GETTEXT.
std::wstring ControlTextW(HWND dialog, int id)
{
    HWND field = GetDlgItem(dialog, id);
    wchar_t text[1024] = {};
    DWORD process = 0;
    GetWindowThreadProcessId(field, &process);
    if (process == GetCurrentProcessId())
        GetWindowTextW(field, text, 1024);
    else
        SendMessageW(field, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    return text;
}

uint8_t Diagonal(int x, int y)
{
    return static_cast<uint8_t>((x + 3 * y) & 0x0F);
}

using MainWindowScript = std::function<void(const WindowDriver&, HWND)>;

// In the main window that `run` runs: opens the ROM at `rom`, checks the
// loaded window, inserts the bitmap at `bitmap` at $C80000 through the
// converter and exits; then the ROM must hold exactly its old bytes and the
// picture's 16x8 tiles.
void OpenAndInsert(const std::function<void(const MainWindowScript&)>& run, const fs::path& rom, const fs::path& bitmap,
                   const std::string& screenshot = "")
{
    WriteWide(rom, MakeRomImage("EARTH BOUND    "));
    BmpDescription picture;
    picture.width = 16;
    picture.height = 8;
    picture.pixel = Diagonal;
    WriteWide(bitmap, MakeBmp(picture));
    const Bytes before = ReadWide(rom);
    ASSERT_FALSE(before.empty());
    run([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.u8string())) << "the ROM did not load";
        EXPECT_EQ(SendDlgItemMessageA(main, IDC_SPRITE_LIST, CB_GETCOUNT, 0, 0), kSpriteEntryCount);
        EXPECT_EQ(ControlText(main, IDC_PTR_LOCATION), "0E64EE");
        EXPECT_EQ(ControlText(main, IDC_SNES_POINTER), Hex6(FixturePointer(0)));
        EXPECT_EQ(ControlText(main, IDC_SIZE), std::to_string(FixtureSize(0)));

        driver.Command(main, ID_OTHER_GFX);
        HWND converter = driver.WaitForWindowTitled("BMP->EB Converter & Insertor");
        ASSERT_NE(converter, nullptr);
        driver.Click(converter, IDC_BROWSE);
        ASSERT_TRUE(driver.ChooseFile(bitmap.u8string()));
        EXPECT_TRUE(WaitUntil([&] { return ControlTextW(converter, IDC_BMP_FILE) == bitmap.wstring(); }))
            << "the path field shows " << ControlText(converter, IDC_BMP_FILE);
        if (!screenshot.empty())
        {
            // The field shows the path's end, the file's name.
            SendDlgItemMessageW(converter, IDC_BMP_FILE, EM_SETSEL, 0, -1);
            EXPECT_TRUE(SaveScreenshot(converter, screenshot));
        }
        EXPECT_TRUE(driver.TypeText(converter, IDC_INSERT_ADDRESS, "C80000"));
        driver.Click(converter, IDC_CONVERT_INSERT);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "Sprite successfully converted and inserted!");
        driver.Click(converter, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(converter));
        driver.Command(main, ID_FILE_EXIT);
    });
    EXPECT_EQ(CheckTileRun(before, ReadWide(rom), 0x80200, 2, 1, Diagonal), "");
}

// The whole road in the real Vorlin.exe, to its exit.
void InVorlinExe(const MainWindowScript& script)
{
    RunningProgram program;
    HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr) << "Vorlin.exe did not show its window";
    script(program.Driver(), main);
    DWORD exitCode = 1;
    EXPECT_TRUE(program.WaitForExit(exitCode)) << "the program did not end";
}

// A folder of its own under the temporary folder, removed afterwards.
class UnicodePathTest : public WindowTest
{
protected:
    void SetUp() override
    {
        top_ = fs::temp_directory_path() / ("vorlin-names-" + std::to_string(GetCurrentProcessId()));
        fs::create_directories(top_);
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        // The file dialog may have made a folder in there the current one.
        fs::current_path(top_.parent_path());
        std::error_code ignored;
        fs::remove_all(top_, ignored);
    }

    // The main window run in this process, from the same code and resources
    // (manifest included) as Vorlin.exe.
    std::function<void(const MainWindowScript&)> InThisProcess()
    {
        return [this](const MainWindowScript& script) { RunMainWindow(script); };
    }

    fs::path top_;
};

TEST_F(UnicodePathTest, RomAndBitmapNamedInAnyScriptOpenAndInsert)
{
    for (const NamedPaths& names : kScripts)
    {
        SCOPED_TRACE(names.name);
        const fs::path folder = top_ / names.folder;
        fs::create_directories(folder);
        OpenAndInsert(InThisProcess(), folder / names.rom, folder / names.bitmap,
                      std::string("converter-") + names.name);
        OpenAndInsert(InVorlinExe, folder / names.rom, folder / names.bitmap);
    }
}

TEST_F(UnicodePathTest, PathLongerThan260BytesInUtf8OpensAndInserts)
{
    // Three bytes a character in UTF-8, one UTF-16 unit: far past 260 bytes
    // and well inside the 260 characters a path may have.
    const fs::path folder = top_ / std::wstring(70, L'絵');
    fs::create_directories(folder);
    const fs::path rom = folder / (std::wstring(25, L'ロ') + L".smc");
    const fs::path bitmap = folder / (std::wstring(25, L'図') + L".bmp");
    ASSERT_GT(rom.u8string().size(), 300u);
    ASSERT_LT(bitmap.wstring().size(), 200u);
    OpenAndInsert(InThisProcess(), rom, bitmap);
    OpenAndInsert(InVorlinExe, rom, bitmap);
}

// The length limit counts characters, as the field's typing limit does, not
// the bytes they take in UTF-8.
TEST_F(UnicodePathTest, LengthLimitCountsCharactersNotBytes)
{
    const fs::path rom = top_ / L"Jürgen.smc";
    WriteWide(rom, MakeRomImage("EARTH BOUND    "));
    Bytes expected = ReadWide(rom);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.u8string()));
        // Seven characters are one too many.
        driver.SetText(main, IDC_SNES_POINTER, "äöüßéèç");
        driver.Click(main, IDC_APPLY);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "Please enter no more than 6 characters.");
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr) << "Apply went on after the prompt";
        EXPECT_EQ(ReadWide(rom), expected);

        // Six of them, twelve bytes, fit: what refuses them is that they are
        // not a number.
        driver.SetText(main, IDC_SNES_POINTER, "äöüßéè");
        EXPECT_TRUE(driver.TypeText(main, IDC_SIZE, "7"));
        driver.Click(main, IDC_APPLY);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin",
                           "The SNES Pointer field must hold a hexadecimal number.");
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
    });
    EXPECT_EQ(ReadWide(rom), expected) << DescribeDifferences(expected, ReadWide(rom));
}

} // namespace
