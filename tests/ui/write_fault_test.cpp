// Real write failures, made on Linux by write_faults.sh while the real
// windows run under Wine: a full tmpfs, a hole under the pointer table on
// it, and a ROM made immutable while it is open. A failed Apply or insertion
// reports "Error writing to the ROM file." with the system's reason and
// leaves the whole file, its length included, as it was; what needs no new
// page still succeeds.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "io/file_failure.h"
#include "res/resource.h"
#include "rom/sprite_table.h"
#include "running_program.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "support/rom_image.h"
#include "support/tile_decoder.h"
#include "window_test.h"
#include "write_faults.h"

namespace {

const char kWriteFailed[] = "Error writing to the ROM file.";

// The box of a write that failed, the system's reason on its second line:
// a disk that is full, and a file that takes no more writes.
std::string DiskFull()
{
    return std::string(kWriteFailed) + "\n" + WindowsReason(ERROR_DISK_FULL);
}
std::string WritesDenied()
{
    return std::string(kWriteFailed) + "\n" + WindowsReason(ERROR_ACCESS_DENIED);
}
const char kSuccess[] = "Sprite successfully converted and inserted!";
const char kConverterCaption[] = "BMP->EB Converter & Insertor";

// The fixture image ends inside its last page: 0xE6714 = 0xE6000 + 0x714,
// so a run past the end first fills that page's free 0x8EC bytes in place
// and fails only at the next page.
constexpr size_t kRomLength = kSpriteTableEnd;
// The page that holds the whole pointer table (0xE64EE to 0xE6713).
constexpr size_t kTablePage = 0xE6000;

// 64 tiles, 3,072 bytes: more than the last page has free.
constexpr int kSide = 64;

uint32_t AddressOfOffset(size_t offset)
{
    return static_cast<uint32_t>(offset + 0xBFFE00);
}

class WriteFaultTest : public WindowTest
{
protected:
    // Skips the test unless write_faults.sh gave it the folder.
    void UseFolder(const std::string& folder, const char* missing)
    {
        if (folder.empty())
            GTEST_SKIP() << missing;
        rom_ = folder + "\\rom.smc";
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        if (!rom_.empty())
            DeleteFileA(rom_.c_str());
    }

    // Opens the ROM in the main window, has `fault` done, and runs `script`.
    void RunWithRomOpen(const std::string& fault, const std::function<void(const WindowDriver&, HWND)>& script)
    {
        RunMainWindow([&](const WindowDriver& driver, HWND main) {
            ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom_));
            if (!fault.empty())
            {
                ASSERT_EQ(RequestFault(fault), "");
            }
            script(driver, main);
        });
    }

    // Other > Gfx convertor/insertor, the picture browsed, the address typed,
    // Convert and Insert; the box it showed, then the converter closed.
    MessageBoxSeen Insert(const WindowDriver& driver, HWND main, uint32_t address)
    {
        driver.Command(main, ID_OTHER_GFX);
        HWND converter = driver.WaitForWindowTitled(kConverterCaption);
        EXPECT_NE(converter, nullptr) << "the converter did not come up";
        if (converter == nullptr)
            return {};
        driver.Click(converter, IDC_BROWSE);
        EXPECT_TRUE(driver.ChooseFile(bmp_.path()));
        EXPECT_TRUE(WaitUntil([&] { return ControlText(converter, IDC_BMP_FILE) == bmp_.path(); }));
        EXPECT_TRUE(driver.TypeText(converter, IDC_INSERT_ADDRESS, Hex6(address)));
        driver.Click(converter, IDC_CONVERT_INSERT);
        const MessageBoxSeen seen = driver.AcceptMessageBox();
        EXPECT_TRUE(Settle(converter));
        EXPECT_EQ(driver.FindMessageBox(), nullptr) << "a second box after Convert and Insert";
        driver.Click(converter, IDCANCEL);
        EXPECT_TRUE(driver.WaitUntilClosed(converter));
        return seen;
    }

    // Apply with these texts on entry `index`: its echo box, then the box of
    // the failure (none when `failure` is null).
    static void ApplyExpecting(const WindowDriver& driver, HWND main, int index, const std::string& failure)
    {
        ASSERT_TRUE(SelectEntry(driver, main, index));
        EXPECT_MESSAGE_BOX(Apply(driver, main, "d51234", "44"), "Vorlin", "$D51234\n44");
        if (!failure.empty())
            EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", failure);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr) << "one box too many after Apply";
    }

    Bytes Rom() const { return ReadWholeFile(rom_); }

    // The whole file, its length included, is `before`.
    void ExpectRomAsBefore(const Bytes& before) const
    {
        const Bytes after = Rom();
        EXPECT_EQ(after.size(), before.size()) << "the file's length changed";
        EXPECT_TRUE(after == before) << DescribeDifferences(before, after);
    }

    std::string rom_;
    ScratchFile bmp_{".bmp", MakePicture(kSide, kSide)};
};

// The ROM on a tmpfs of 2 MiB that is then filled: only the pages the file
// has already are left to write to.
class FullDiskTest : public WriteFaultTest
{
protected:
    void SetUp() override { UseFolder(FullDiskFolder(), "no small tmpfs: run under write_faults.sh as root"); }

    // A fresh ROM, with `hole` (if any) deallocated, then the disk filled.
    void PrepareRom(const std::string& hole = "")
    {
        WriteWholeFile(rom_, MakeRomImage("EARTH BOUND    ", kRomLength));
        if (!hole.empty())
        {
            ASSERT_EQ(RequestFault(hole), "");
        }
        ASSERT_EQ(RequestFault("fill"), "");
    }
};

TEST_F(FullDiskTest, InsertionThatExtendsTheFileFailsAndLeavesTheFileAsItWas)
{
    struct Case
    {
        const char* name;
        size_t start;
    };
    const Case cases[] = {
        {"starting at the end", kRomLength},
        // Overwrites the last 96 bytes in place before it runs out of room.
        {"straddling the end", kRomLength - 96},
        {"after a gap", kRomLength + 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(PrepareRom());
        const Bytes before = Rom();
        RunWithRomOpen("", [&](const WindowDriver& driver, HWND main) {
            // The system's words: where the last page takes part of a write,
            // Wine's C runtime names the short write "Invalid argument".
            EXPECT_MESSAGE_BOX_WITH_REASON(Insert(driver, main, AddressOfOffset(c.start)), "Vorlin", kWriteFailed);
        });
        ExpectRomAsBefore(before);
    }
}

// A hole the run crosses in the middle, its last records landing on pages
// the file has: a failure that only the writes in the middle see.
TEST_F(FullDiskTest, InsertionAcrossAHoleFailsAndLeavesTheFileAsItWas)
{
    constexpr size_t kHole = 0x20000;
    ASSERT_NO_FATAL_FAILURE(PrepareRom("punch rom.smc " + std::to_string(kHole) + " 4096"));
    const Bytes before = Rom();
    // 128 x 64: 128 tiles, 6,144 bytes, from 1 KiB before the hole to 1 KiB after it.
    bmp_.Write(MakePicture(2 * kSide, kSide));
    RunWithRomOpen("", [&](const WindowDriver& driver, HWND main) {
        EXPECT_MESSAGE_BOX(Insert(driver, main, AddressOfOffset(kHole - 1024)), "Vorlin", DiskFull());
    });
    ExpectRomAsBefore(before);
}

TEST_F(FullDiskTest, ApplyAndInsertionInsideTheFileSucceed)
{
    ASSERT_NO_FATAL_FAILURE(PrepareRom());
    Bytes applied = Rom();
    const Bytes entry = {0x34, 0x12, 0xD5, 0x00, 0x2C};
    std::copy(entry.begin(), entry.end(), applied.begin() + kSpriteTableStart + 5);
    RunWithRomOpen("", [&](const WindowDriver& driver, HWND main) {
        ApplyExpecting(driver, main, 1, "");
        EXPECT_EQ(ControlText(main, IDC_SNES_POINTER), "D51234");
        EXPECT_EQ(ControlText(main, IDC_SIZE), "44");
        EXPECT_TRUE(Rom() == applied) << DescribeDifferences(applied, Rom());

        // Up to the very end of the file: 0xE6714 - 3072 is 0xE5B14.
        EXPECT_MESSAGE_BOX(Insert(driver, main, AddressOfOffset(kRomLength - 3072)), "Vorlin", kSuccess);
    });
    EXPECT_EQ(CheckTileRun(applied, Rom(), kRomLength - 3072, kSide / 8, kSide / 8, MixedColour), "");
}

TEST_F(FullDiskTest, ApplyOverAHoleInTheFileFailsAndTheEntryReadsAsBefore)
{
    // The hole reads as zeros and needs a new page to be written.
    ASSERT_NO_FATAL_FAILURE(PrepareRom("punch rom.smc " + std::to_string(kTablePage) + " 4096"));
    const Bytes before = Rom();
    ASSERT_EQ(before.size(), kRomLength);
    RunWithRomOpen("", [&](const WindowDriver& driver, HWND main) {
        ApplyExpecting(driver, main, 1, DiskFull());
        EXPECT_EQ(ControlText(main, IDC_SNES_POINTER), "000000");
        EXPECT_EQ(ControlText(main, IDC_SIZE), "0");
        // Shown again from the file, not from the window.
        ASSERT_TRUE(SelectEntry(driver, main, 0));
        ASSERT_TRUE(SelectEntry(driver, main, 1));
        EXPECT_EQ(ControlText(main, IDC_SNES_POINTER), "000000");
        EXPECT_EQ(ControlText(main, IDC_SIZE), "0");
    });
    ExpectRomAsBefore(before);
}

// An export onto the full tmpfs, over a picture there, of the game-like ROM
// kept elsewhere: the old picture stays whole, no temporary file is left,
// and the box gives the system's reason.
TEST_F(FullDiskTest, AnExportThatCannotBeWrittenKeepsTheOldPicture)
{
    const std::string folder = FullDiskFolder();
    const std::string picture = folder + "\\boss.png";
    const Bytes old = {'o', 'l', 'd'};
    WriteWholeFile(picture, old);
    ASSERT_EQ(RequestFault("fill"), "");
    const auto names = [&] {
        std::vector<std::string> found;
        for (const auto& item : std::filesystem::directory_iterator(folder))
            found.push_back(item.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };
    const std::vector<std::string> before = names();
    ScratchFile rom(".smc", GameRomImage());
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        ASSERT_TRUE(SelectEntry(driver, main, 3));
        driver.Command(main, ID_OTHER_EXPORT);
        EXPECT_TRUE(driver.EnterFileName(picture));
        EXPECT_NE(driver.AnswerMessageBox(IDYES).window, nullptr) << "no question before overwriting";
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin",
                           "Error writing the PNG file.\n" + WindowsReason(ERROR_DISK_FULL));
    });
    EXPECT_EQ(ReadWholeFile(picture), old);
    EXPECT_EQ(names(), before) << "a temporary file is left";
    DeleteFileA(picture.c_str());
}

// The ROM opened, then made immutable: every write through the open stream fails.
class ImmutableRomTest : public WriteFaultTest
{
protected:
    void SetUp() override
    {
        UseFolder(ImmutableFolder(), "no filesystem here takes chattr +i, or not run under write_faults.sh as root");
        if (!IsSkipped())
            WriteWholeFile(rom_, MakeRomImage("EARTH BOUND    ", kRomLength));
    }

    void TearDown() override
    {
        if (!rom_.empty())
            RequestFault("mutable rom.smc");
        WriteFaultTest::TearDown();
    }
};

TEST_F(ImmutableRomTest, ApplyFailsAndTheFileIsUnchanged)
{
    const Bytes before = Rom();
    RunWithRomOpen("immutable rom.smc", [&](const WindowDriver& driver, HWND main) {
        ApplyExpecting(driver, main, 1, WritesDenied());
        EXPECT_EQ(ControlText(main, IDC_SNES_POINTER), Hex6(FixturePointer(1)));
        EXPECT_EQ(ControlText(main, IDC_SIZE), std::to_string(FixtureSize(1)));
    });
    ExpectRomAsBefore(before);
}

TEST_F(ImmutableRomTest, ConvertFailsAndTheFileIsUnchanged)
{
    const Bytes before = Rom();
    RunWithRomOpen("immutable rom.smc", [&](const WindowDriver& driver, HWND main) {
        // Inside the file, and past its end.
        EXPECT_MESSAGE_BOX(Insert(driver, main, 0xC10000), "Vorlin", WritesDenied());
        EXPECT_MESSAGE_BOX(Insert(driver, main, AddressOfOffset(kRomLength)), "Vorlin", WritesDenied());
    });
    ExpectRomAsBefore(before);
}

// Vorlin.exe in a folder it may not write to: Vorlin.ini goes to
// %APPDATA%\Vorlin\, unless there is one beside the exe, which is read
// then (and not written, which is no error).
TEST(SettingsPlaceTest, AReadOnlyExeFolderKeepsTheSettingsInAppData)
{
    const std::string writable = WritableViewFolder();
    const std::string readOnly = ReadOnlyViewFolder();
    if (writable.empty() || readOnly.empty())
        GTEST_SKIP() << "no read-only bind mount: run under write_faults.sh as root";
    ASSERT_TRUE(CopyFileA(ProgramBesideTests().c_str(), (writable + "\\Vorlin.exe").c_str(), FALSE));
    ScratchFolder appData;
    ASSERT_TRUE(SetEnvironmentVariableA("APPDATA", appData.path().c_str()));
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    ProgramStart start;
    start.exe = readOnly + "\\Vorlin.exe";
    const auto run = [&](const std::function<void(const WindowDriver&, HWND)>& steps) {
        RunProgramThenExit(start, steps);
    };
    run([&](const WindowDriver& driver, HWND main) { ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path())); });
    const Bytes kept = ReadWholeFile(appData / "Vorlin\\Vorlin.ini");
    const std::string recent = "recent1=" + rom.path() + "\r\n";
    EXPECT_NE(std::string(kept.begin(), kept.end()).find(recent), std::string::npos);
    EXPECT_EQ(GetFileAttributesA((writable + "\\Vorlin.ini").c_str()), INVALID_FILE_ATTRIBUTES);

    // One beside the exe is the one read, though it cannot be written.
    ScratchFile other(".sfc", MakeRomImage("EARTH BOUND    "));
    const std::string beside = "recent1=" + other.path() + "\r\n";
    WriteWholeFile(writable + "\\Vorlin.ini", Bytes(beside.begin(), beside.end()));
    run([&](const WindowDriver& driver, HWND main) {
        driver.Command(main, ID_FILE_RECENT_FIRST);
        EXPECT_TRUE(WaitUntil([&] { return WindowText(main) == LoadedTitle(other.path()); }));
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        EXPECT_EQ(driver.FindMessageBox(), nullptr);
    });
    EXPECT_EQ(ReadWholeFile(writable + "\\Vorlin.ini"), Bytes(beside.begin(), beside.end()));
    DeleteFileA((writable + "\\Vorlin.ini").c_str());
    DeleteFileA((writable + "\\Vorlin.exe").c_str());
}

} // namespace
