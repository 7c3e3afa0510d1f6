// The converter dialog, driven as a user drives it: Browse with the real
// file dialog, the address typed in, Convert and Insert, the real message
// boxes. Each test compares the whole ROM file before and after.
#include <gtest/gtest.h>

#include <filesystem>

#include "res/resource.h"
#include "rom/rom_open.h"
#include "screenshot.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "support/rom_image.h"
#include "support/tile_decoder.h"
#include "texts/words.h"
#include "ui/insert_dialog.h"
#include "window_test.h"

namespace {

const char kConverterCaption[] = "BMP->EB Converter & Insertor";
const char kSuccess[] = "Sprite successfully converted and inserted!";
const char kOutOfRange[] = "Address out of range.\nThe picture must fit between $C00000 and $FFFFFF.";

// The warning behind a run over `bytes` bytes of the game's.
std::string NotFree(int bytes)
{
    return "; not free space: " + GroupedDigits(bytes) + " bytes of the game's code or data would be overwritten";
}

// A small image: room for the copier header, a few banks' worth of bytes,
// the header title, and nothing near bank FF.
constexpr size_t kRomLength = 0x20000;

Bytes Picture(int32_t width, int32_t height, uint8_t (*pixel)(int, int) = MixedColour)
{
    return MakePicture(width, height, pixel);
}

class ConverterTest : public WindowTest
{
protected:
    void SetUp() override { ResetRom(); }
    void ResetRom() { rom_.Write(MakeRomImage("EARTH BOUND    ", kRomLength)); }

    // Runs the converter over the ROM, opened as the main window opens it.
    void RunConverter(const std::function<void(const WindowDriver&, HWND)>& script)
    {
        RomOpenResult opened = OpenRom(rom_.c_str());
        ASSERT_TRUE(opened.rom);
        opened_ = &*opened.rom;
        CInsertDialog dialog(*opened.rom);
        RunDialog(dialog, [&](WindowDriver& driver) {
            HWND converter = driver.WaitForWindowTitled(kConverterCaption);
            ASSERT_NE(converter, nullptr) << "the converter did not come up";
            script(driver, converter);
        });
        opened_ = nullptr;
    }

    // The converter's ROM opened again on its thread for reading: it takes no byte.
    bool ReopenForReading(HWND converter)
    {
        return RunOnUiThread(converter, [&] { opened_->file = FileHandle::Open(rom_.path(), FileAccess::Read); }) &&
               opened_->file.IsOpen();
    }

    OpenedRom* opened_ = nullptr;

    static void Browse(const WindowDriver& driver, HWND converter, const std::string& path)
    {
        driver.Click(converter, IDC_BROWSE);
        EXPECT_TRUE(driver.ChooseFile(path));
        EXPECT_TRUE(WaitUntil([&] { return ControlText(converter, IDC_BMP_FILE) == path; }))
            << ControlText(converter, IDC_BMP_FILE);
    }

    static MessageBoxSeen Convert(const WindowDriver& driver, HWND converter, const std::string& address)
    {
        EXPECT_TRUE(driver.TypeText(converter, IDC_INSERT_ADDRESS, address));
        driver.Click(converter, IDC_CONVERT_INSERT);
        return driver.AcceptMessageBox();
    }

    // The ROM holds `before` with the picture's records at `offset` and nothing else changed.
    std::string CheckInserted(const Bytes& before, size_t offset, int32_t width, int32_t height,
                              uint8_t (*pixel)(int, int) = MixedColour) const
    {
        return CheckTileRun(before, rom_.Read(), offset, width / 8, height / 8, pixel);
    }

    ScratchFile rom_{".smc"};
};

TEST_F(ConverterTest, InsertsAtTheMappedOffsetAndNowhereElse)
{
    ScratchFile bmp(".bmp", Picture(16, 8));
    struct Case
    {
        const char* address;
        size_t offset;
    };
    for (const Case& c : {Case{"C00000", 0x200}, Case{"c00001", 0x201}, Case{"C1ABCD", 0x1ABCD + 0x200}})
    {
        SCOPED_TRACE(c.address);
        ResetRom();
        const Bytes before = rom_.Read();
        RunConverter([&](const WindowDriver& driver, HWND converter) {
            Browse(driver, converter, bmp.path());
            EXPECT_MESSAGE_BOX(Convert(driver, converter, c.address), "Vorlin", kSuccess);
        });
        EXPECT_EQ(CheckInserted(before, c.offset, 16, 8), "");
    }
}

TEST_F(ConverterTest, InsertsPicturesOneAfterAnotherAndEnterConverts)
{
    ScratchFile first(".bmp", Picture(20, 20));
    ScratchFile second(".bmp", Picture(8, 16, [](int x, int) { return static_cast<uint8_t>(x); }));
    const Bytes before = rom_.Read();
    Bytes afterFirst;
    RunConverter([&](const WindowDriver& driver, HWND converter) {
        Browse(driver, converter, first.path());
        EXPECT_MESSAGE_BOX(Convert(driver, converter, "C01000"), "Vorlin", kSuccess);
        afterFirst = rom_.Read();
        EXPECT_TRUE(SaveScreenshot(converter, "converter"));

        // Enter in the address field runs Convert and Insert.
        Browse(driver, converter, second.path());
        EXPECT_TRUE(driver.TypeText(converter, IDC_INSERT_ADDRESS, "C02000"));
        ASSERT_TRUE(driver.PressKey(VK_RETURN));
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", kSuccess);
        EXPECT_EQ(WindowText(converter), kConverterCaption) << "the converter closed";
        EXPECT_EQ(ControlText(converter, IDC_INSERT_ADDRESS), "C02000");
    });
    EXPECT_EQ(CheckTileRun(before, afterFirst, 0x1200, 2, 2, MixedColour), "");
    EXPECT_EQ(CheckTileRun(afterFirst, rom_.Read(), 0x2200, 1, 2, [](int x, int) { return static_cast<uint8_t>(x); }),
              "");
}

// Convert loads the path as the field holds it: filled by Browse, typed, or
// pasted. Each picture goes to an address of its own, so that a picture
// loaded from the wrong path shows.
TEST_F(ConverterTest, LoadsThePathAsThePathFieldHoldsIt)
{
    ScratchFile browsed(".bmp", Picture(8, 8));
    ScratchFile typed(".bmp", Picture(16, 16));
    ScratchFile pasted(".bmp", Picture(24, 8));
    const Bytes before = rom_.Read();
    Bytes afterBrowsed;
    Bytes afterTyped;
    RunConverter([&](const WindowDriver& driver, HWND converter) {
        // With the field empty there is no path to load.
        EXPECT_MESSAGE_BOX(Convert(driver, converter, "C00000"), "Vorlin", "Error opening bitmap file.");

        Browse(driver, converter, browsed.path());
        // Cancelling a later Browse keeps the field.
        driver.Click(converter, IDC_BROWSE);
        EXPECT_TRUE(driver.CancelFileDialog());
        EXPECT_EQ(ControlText(converter, IDC_BMP_FILE), browsed.path());
        EXPECT_MESSAGE_BOX(Convert(driver, converter, "C00000"), "Vorlin", kSuccess);
        afterBrowsed = rom_.Read();

        EXPECT_TRUE(driver.TypeText(converter, IDC_BMP_FILE, typed.path()));
        EXPECT_MESSAGE_BOX(Convert(driver, converter, "C01000"), "Vorlin", kSuccess);
        afterTyped = rom_.Read();

        driver.SetText(converter, IDC_BMP_FILE, pasted.path());
        EXPECT_MESSAGE_BOX(Convert(driver, converter, "C02000"), "Vorlin", kSuccess);

        // A path that names no file is refused as it stands.
        EXPECT_TRUE(driver.TypeText(converter, IDC_BMP_FILE, pasted.path() + ".missing"));
        EXPECT_MESSAGE_BOX(Convert(driver, converter, "C03000"), "Vorlin", "Error opening bitmap file.");
    });
    EXPECT_EQ(CheckTileRun(before, afterBrowsed, 0x200, 1, 1, MixedColour), "");
    EXPECT_EQ(CheckTileRun(afterBrowsed, afterTyped, 0x1200, 2, 2, MixedColour), "");
    EXPECT_EQ(CheckTileRun(afterTyped, rom_.Read(), 0x2200, 3, 1, MixedColour), "");
}

TEST_F(ConverterTest, RefusedBitmapsWriteNothing)
{
    BmpDescription eightBits;
    eightBits.bitCount = 8;
    BmpDescription compressed;
    compressed.compression = 2;
    struct Case
    {
        Bytes file;
        const char* text;
    };
    const Case cases[] = {
        {Picture(257, 8), "Bitmap dimensions out of range.\nMaximum dimensions are 256x256."},
        {MakeBmp(eightBits), "File is not a 16-color bitmap file."},
        {MakeBmp(compressed), "Bitmap is compressed. This program will load only uncompressed bitmap files."},
        {Picture(7, 64), "Nothing was inserted: the picture is smaller than one 8x8 tile."},
        {Picture(64, 7), "Nothing was inserted: the picture is smaller than one 8x8 tile."},
    };
    const Bytes before = rom_.Read();
    RunConverter([&](const WindowDriver& driver, HWND converter) {
        for (const Case& c : cases)
        {
            ScratchFile bmp(".bmp", c.file);
            Browse(driver, converter, bmp.path());
            EXPECT_MESSAGE_BOX(Convert(driver, converter, "C00000"), "Vorlin", c.text);
        }
    });
    EXPECT_EQ(rom_.Read(), before) << DescribeDifferences(before, rom_.Read());
}

TEST_F(ConverterTest, AddressOutsideBanksC0ToFFWritesNothing)
{
    ScratchFile bmp(".bmp", Picture(16, 8)); // two tiles, 96 bytes
    const Bytes before = rom_.Read();
    RunConverter([&](const WindowDriver& driver, HWND converter) {
        Browse(driver, converter, bmp.path());
        for (const char* address : {"-1", "0", "", "BFFFFF", "BFFE00", "FFFFA1", "FFFFFF", "x"})
        {
            SCOPED_TRACE(address);
            EXPECT_MESSAGE_BOX(Convert(driver, converter, address), "Vorlin", kOutOfRange);
        }
    });
    EXPECT_EQ(rom_.Read(), before) << DescribeDifferences(before, rom_.Read());
}

TEST_F(ConverterTest, RunEndingInBankFFExtendsTheFileWithAZeroGap)
{
    ScratchFile bmp(".bmp", Picture(16, 8));
    const Bytes before = rom_.Read();
    RunConverter([&](const WindowDriver& driver, HWND converter) {
        Browse(driver, converter, bmp.path());
        // The last byte of the run is $FFFFFF.
        EXPECT_MESSAGE_BOX(Convert(driver, converter, "FFFFA0"), "Vorlin", kSuccess);
    });
    EXPECT_EQ(CheckInserted(before, 0x3FFFA0 + 0x200, 16, 8), "");
}

TEST_F(ConverterTest, OverlongAddressStopsAfterTheLengthPrompt)
{
    ScratchFile bmp(".bmp", Picture(8, 8));
    const Bytes before = rom_.Read();
    RunConverter([&](const WindowDriver& driver, HWND converter) {
        Browse(driver, converter, bmp.path());
        driver.SetText(converter, IDC_INSERT_ADDRESS, "C000000");
        driver.Click(converter, IDC_CONVERT_INSERT);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "Please enter no more than 6 characters.");
        ASSERT_TRUE(Settle(converter));
        EXPECT_EQ(driver.FindMessageBox(), nullptr) << "Convert went on after the prompt";
    });
    EXPECT_EQ(rom_.Read(), before) << DescribeDifferences(before, rom_.Read());
}

TEST_F(ConverterTest, FailedWriteIsReported)
{
    ScratchFile bmp(".bmp", Picture(8, 8));
    const Bytes before = rom_.Read();
    RunConverter([&](const WindowDriver& driver, HWND converter) {
        ASSERT_TRUE(ReopenForReading(converter)); // takes no byte
        Browse(driver, converter, bmp.path());
        EXPECT_MESSAGE_BOX_WITH_REASON(Convert(driver, converter, "C00000"), "Vorlin",
                                       "Error writing to the ROM file.");
    });
    EXPECT_EQ(rom_.Read(), before) << DescribeDifferences(before, rom_.Read());
}

// Written over, the title in the internal header would make the ROM one
// that is refused: a run over it is refused instead, nothing written.
TEST_F(ConverterTest, TheInternalHeaderIsNeverWritten)
{
    ScratchFile bmp(".bmp", Picture(16, 16));
    const Bytes before = rom_.Read();
    RunConverter([&](const WindowDriver& driver, HWND converter) {
        Browse(driver, converter, bmp.path());
        EXPECT_MESSAGE_BOX(Convert(driver, converter, "C0FF00"), "Vorlin",
                           "$C0FF00 to $C0FFBF overlaps the ROM's internal header ($C0FFB0 to $C0FFFF).");
    });
    EXPECT_EQ(rom_.Read(), before) << DescribeDifferences(before, rom_.Read());
}

// The file dialog returns paths of up to 259 characters; every one of them
// must load.
TEST_F(ConverterTest, LongestPathTheFileDialogReturnsLoads)
{
    const std::filesystem::path top = std::filesystem::temp_directory_path() / "vorlin-long-path";
    // A folder short enough for Windows to create, then a long file name.
    const std::filesystem::path folder = top / std::string(230 - top.string().size() - 1, 'd');
    std::filesystem::create_directories(folder);
    const std::filesystem::path picture = folder / (std::string(259 - folder.string().size() - 5, 'p') + ".bmp");
    ASSERT_EQ(picture.string().size(), 259u);
    WriteWholeFile(picture.string(), Picture(8, 8));
    const Bytes before = rom_.Read();
    RunConverter([&](const WindowDriver& driver, HWND converter) {
        Browse(driver, converter, picture.string());
        EXPECT_MESSAGE_BOX(Convert(driver, converter, "C00000"), "Vorlin", kSuccess);
    });
    // The file dialog made the picture's folder the current one, which
    // Windows will not remove.
    std::filesystem::current_path(top.parent_path());
    std::filesystem::remove_all(top);
    EXPECT_EQ(CheckInserted(before, 0x200, 8, 8), "");
}

// The line under the address tells, from the bitmap's header, what Convert
// would write where; it follows the address as it is typed.
TEST_F(ConverterTest, LineTellsWhereThePictureWillGo)
{
    BmpDescription compressed;
    compressed.compression = 2;
    struct Case
    {
        Bytes file;
        const char* address;
        std::string line;
        const char* screenshot;
    };
    const Case cases[] = {
        {Picture(127, 64), "C10000", "127 x 64: 120 tiles, 5,760 bytes, $C10000 to $C1167F" + NotFree(5760), nullptr},
        // The file ends at 0x20000; $C1EB80 is offset 0x1ED80. The bytes past
        // the end are free space, those before it the game's.
        {Picture(127, 64), "C1EB80",
         "127 x 64: 120 tiles, 5,760 bytes, $C1EB80 to $C201FF, extends the ROM by 1,024 bytes" + NotFree(4736),
         "converter-line-past-the-end"},
        {Picture(16, 16), "C0FF00",
         "16 x 16: $C0FF00 to $C0FFBF overlaps the ROM's internal header ($C0FFB0 to $C0FFFF)", nullptr},
        // The longest line there is.
        {Picture(256, 256), "FF4000",
         "256 x 256: 1,024 tiles, 49,152 bytes, $FF4000 to $FFFFFF, extends the ROM by 4,063,744 bytes",
         "converter-line-longest"},
        {Picture(256, 256), "FF4001", "256 x 256: out of range: must fit between $C00000 and $FFFFFF", nullptr},
        {Picture(4, 100), "C00000", "4 x 100: no whole 8x8 tile", nullptr},
        {MakeBmp(compressed), "C00000", "Bitmap is compressed. This program will load only uncompressed bitmap files.",
         "converter-line-refused"},
        {Picture(257, 8), "C00000", "Bitmap dimensions out of range. Maximum dimensions are 256x256.", nullptr},
    };
    const Bytes before = rom_.Read();
    RunConverter([&](const WindowDriver& driver, HWND converter) {
        // Nothing to tell while the path field is empty; Browse tells at
        // once for the address already typed.
        EXPECT_EQ(ControlText(converter, IDC_INSERT_PLAN), "");
        EXPECT_TRUE(driver.TypeText(converter, IDC_INSERT_ADDRESS, "C10000"));
        ASSERT_TRUE(Settle(converter));
        EXPECT_EQ(ControlText(converter, IDC_INSERT_PLAN), "");
        ScratchFile first(".bmp", Picture(127, 64));
        Browse(driver, converter, first.path());
        EXPECT_EQ(ControlText(converter, IDC_INSERT_PLAN), cases[0].line);

        // The line follows every edit of the path field: typed, pasted,
        // emptied.
        ScratchFile other(".bmp", Picture(32, 8));
        EXPECT_TRUE(driver.TypeText(converter, IDC_BMP_FILE, other.path()));
        EXPECT_TRUE(WaitUntil([&] {
            return ControlText(converter, IDC_INSERT_PLAN) ==
                   "32 x 8: 4 tiles, 192 bytes, $C10000 to $C100BF" + NotFree(192);
        })) << ControlText(converter, IDC_INSERT_PLAN);
        driver.SetText(converter, IDC_BMP_FILE, first.path());
        EXPECT_TRUE(WaitUntil([&] { return ControlText(converter, IDC_INSERT_PLAN) == cases[0].line; }))
            << ControlText(converter, IDC_INSERT_PLAN);
        driver.SetText(converter, IDC_BMP_FILE, first.path() + ".missing");
        EXPECT_TRUE(WaitUntil([&] { return ControlText(converter, IDC_INSERT_PLAN) == "Error opening bitmap file."; }))
            << ControlText(converter, IDC_INSERT_PLAN);
        driver.SetText(converter, IDC_BMP_FILE, "");
        EXPECT_TRUE(WaitUntil([&] { return ControlText(converter, IDC_INSERT_PLAN).empty(); }))
            << ControlText(converter, IDC_INSERT_PLAN);

        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.line);
            ScratchFile bmp(".bmp", c.file);
            Browse(driver, converter, bmp.path());
            EXPECT_TRUE(driver.TypeText(converter, IDC_INSERT_ADDRESS, c.address));
            EXPECT_TRUE(WaitUntil([&] { return ControlText(converter, IDC_INSERT_PLAN) == c.line; }))
                << ControlText(converter, IDC_INSERT_PLAN);
            if (c.screenshot != nullptr)
            {
                EXPECT_TRUE(SaveScreenshot(converter, c.screenshot));
            }
        }

        // Once the picture is in, the file is longer and the line says so.
        ScratchFile bmp(".bmp", Picture(127, 64));
        Browse(driver, converter, bmp.path());
        EXPECT_MESSAGE_BOX(Convert(driver, converter, "C1EB80"), "Vorlin", kSuccess);
        EXPECT_TRUE(WaitUntil([&] {
            return ControlText(converter, IDC_INSERT_PLAN) ==
                   "127 x 64: 120 tiles, 5,760 bytes, $C1EB80 to $C201FF" + NotFree(5760);
        })) << ControlText(converter, IDC_INSERT_PLAN);
    });
    EXPECT_EQ(CheckInserted(before, 0x1ED80, 127, 64), "");
}

// On the game-like fixture ROM the line names every entry whose graphics
// the run would overwrite, in index order; entry 33 shares entry 0's stream.
TEST_F(ConverterTest, LineWarnsOfTheGraphicsARunWouldOverwrite)
{
    rom_.Write(GameRomImage());
    const std::vector<GameRomEntry>& entries = GameRomEntries();
    const auto run = [](uint32_t first) {
        return "8 x 8: 1 tile, 48 bytes, $" + Hex6(first) + " to $" + Hex6(first + 47);
    };
    const std::string notFree = NotFree(48);
    const uint32_t entry7 = entries[7].pointer;
    const uint32_t entry0 = entries[0].pointer;
    struct Case
    {
        uint32_t address;
        std::string line;
    };
    const Case cases[] = {
        {entry7, run(entry7) + "; overwrites the graphics of Enemy pic 7" + notFree},
        {entry0, run(entry0) + "; overwrites the graphics of Enemy pic 0 and 33" + notFree},
        {entry7 - 10, run(entry7 - 10) + "; overwrites the graphics of Enemy pic 6 and 7" + notFree},
        // Just past entry 6's end byte, and a bank without pictures.
        {entry7 - 48, run(entry7 - 48) + "; overwrites the graphics of Enemy pic 6" + notFree},
        {0xC10000, run(0xC10000) + notFree},
    };
    const Bytes before = rom_.Read();
    RunConverter([&](const WindowDriver& driver, HWND converter) {
        ScratchFile bmp(".bmp", Picture(8, 8));
        EXPECT_TRUE(driver.TypeText(converter, IDC_BMP_FILE, bmp.path()));
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.line);
            EXPECT_TRUE(driver.TypeText(converter, IDC_INSERT_ADDRESS, Hex6(c.address)));
            EXPECT_TRUE(WaitUntil([&] { return ControlText(converter, IDC_INSERT_PLAN) == c.line; }))
                << ControlText(converter, IDC_INSERT_PLAN);
            if (c.address == entry0)
            {
                EXPECT_TRUE(SaveScreenshot(converter, "converter-line-overwrites"));
            }
        }
    });
    EXPECT_EQ(rom_.Read(), before) << "the line wrote to the ROM";
}

using ConverterFromMainWindowTest = WindowTest;

TEST_F(ConverterFromMainWindowTest, OpensOnlyWithARomOpen)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        EXPECT_TRUE(MenuItemGrayed(main, ID_OTHER_GFX));
        driver.Command(main, ID_OTHER_GFX);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindWindowTitled(kConverterCaption), nullptr);

        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        EXPECT_FALSE(MenuItemGrayed(main, ID_OTHER_GFX));
        driver.Command(main, ID_OTHER_GFX);
        HWND converter = driver.WaitForWindowTitled(kConverterCaption);
        ASSERT_NE(converter, nullptr);
        EXPECT_EQ(GetWindow(converter, GW_OWNER), main);
        // Escape closes it; the main window stays as it was.
        ASSERT_TRUE(driver.PressKey(VK_ESCAPE));
        EXPECT_TRUE(driver.WaitUntilClosed(converter));
        EXPECT_EQ(WindowText(main), LoadedTitle(rom.path()));
    });
}

} // namespace
