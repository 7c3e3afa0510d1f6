// File > Create patch..., driven as a user drives it: the real Open dialog
// titled "Choose the clean ROM", the real Save dialog with its proposed name
// and file types, and the message box saying what was written; each patch
// compared byte for byte with what the edit layer makes of the same two
// ROMs. The refusals come in message boxes and write nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "edit/patch_making.h"
#include "res/resource.h"
#include "rom/rom_open.h"
#include "support/clean_dump_stand_in.h"
#include "support/game_rom.h"
#include "support/made_hack.h"
#include "support/rom_image.h"
#include "texts/patch_texts.h"
#include "window_test.h"

namespace {

Bytes WithHeader(const Bytes& contents)
{
    Bytes image(GameRomImage().begin(), GameRomImage().begin() + kCopierHeaderSize);
    image.insert(image.end(), contents.begin(), contents.end());
    return image;
}

// The patch the edit layer makes of the two ROMs, opened as the window opens
// them, and the text the window's box should show for it.
struct MadePatch
{
    Bytes patch;
    std::string text;
};

MadePatch MadeByEditLayer(const std::string& cleanPath, const std::string& romPath, const char* extension)
{
    const RomOpenResult clean = OpenRomForReading(cleanPath);
    const RomOpenResult rom = OpenRomForReading(romPath);
    if (!clean.rom || !rom.rom)
        return {};
    ScratchFile out(extension);
    const PatchMade made = MakePatchFile(clean.rom->Stream(), clean.rom->map, rom.rom->Stream(), rom.rom->map,
                                         PatchFormatOfName(out.path()), out.path(), {});
    const std::string warning = PatchChecksumWarning(made);
    return {out.Read(), PatchMadeText(made) + (warning.empty() ? "" : "\n" + warning)};
}

// File > Create patch..., the clean ROM chosen in the dialog of that title.
void ChooseCleanRom(const WindowDriver& driver, HWND main, const std::string& clean)
{
    driver.Command(main, ID_FILE_CREATE_PATCH);
    ASSERT_TRUE(WaitUntil([&] { return driver.FindFileDialog() != nullptr; })) << "no Open dialog";
    EXPECT_EQ(WindowText(driver.FindFileDialog()), "Choose the clean ROM");
    EXPECT_TRUE(driver.ChooseFile(clean));
}

class CreatePatchTest : public WindowTest, public testing::WithParamInterface<bool>
{
};

std::string FormName(const testing::TestParamInfo<bool>& info)
{
    return info.param ? "WithCopierHeader" : "WithoutCopierHeader";
}

INSTANTIATE_TEST_SUITE_P(RomForms, CreatePatchTest, testing::Bool(), FormName);

TEST_P(CreatePatchTest, WritesTheEditLayersPatchInTheFormatChosenAndSaysWhatItWrote)
{
    // A hack whose checksum pair is no longer right: the box says so too.
    Bytes hack = MadeExpandedHack(CleanDumpStandIn());
    hack.back() ^= 0x01;
    const Bytes image = GetParam() ? WithHeader(hack) : hack;
    ScratchFolder folder;
    const std::string romPath = folder / "my hack.smc";
    const std::string cleanPath = folder / "EarthBound.sfc";
    WriteWholeFile(romPath, image);
    WriteWholeFile(cleanPath, CleanDumpStandIn());
    const MadePatch bps = MadeByEditLayer(cleanPath, romPath, ".bps");
    const MadePatch ips = MadeByEditLayer(cleanPath, romPath, ".ips");
    ASSERT_FALSE(bps.patch.empty());
    ASSERT_FALSE(ips.patch.empty());
    EXPECT_NE(bps.text.find("\nthe ROM's checksum pair is wrong"), std::string::npos) << bps.text;
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        EXPECT_EQ(MenuItemText(main, ID_FILE_CREATE_PATCH), "Create &patch...");
        EXPECT_TRUE(MenuItemGrayed(main, ID_FILE_CREATE_PATCH));
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, romPath));
        EXPECT_FALSE(MenuItemGrayed(main, ID_FILE_CREATE_PATCH));

        // As proposed: the ROM's name with .bps, beside it.
        ChooseCleanRom(driver, main, cleanPath);
        EXPECT_EQ(driver.ProposedFileName(), "my hack.bps");
        EXPECT_EQ(driver.FileTypes(), (std::vector<std::string>{"BPS patch (*.bps)", "IPS patch (*.ips)"}));
        // The name as it stands: the dialog is in the ROM's folder.
        EXPECT_TRUE(driver.ChooseFile("my hack.bps"));
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", bps.text);
        ASSERT_TRUE(Settle(main));

        // IPS chosen in the list, the name typed without its extension.
        ChooseCleanRom(driver, main, cleanPath);
        EXPECT_TRUE(driver.ChooseFileType(1));
        EXPECT_TRUE(driver.ChooseFile(folder / "older tools"));
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", ips.text);
        ASSERT_TRUE(Settle(main));
    });
    EXPECT_EQ(ReadWholeFile(folder / "my hack.bps"), bps.patch);
    EXPECT_EQ(ReadWholeFile(folder / "older tools.ips"), ips.patch);
    EXPECT_EQ(ReadWholeFile(romPath), image) << "making a patch wrote to the ROM";
    EXPECT_EQ(ReadWholeFile(cleanPath), CleanDumpStandIn()) << "making a patch wrote to the clean ROM";
    EXPECT_EQ(folder.FileNames(),
              (std::vector<std::string>{"EarthBound.sfc", "my hack.bps", "my hack.smc", "older tools.ips"}));
}

using CreatePatchRefusalTest = WindowTest;

TEST_F(CreatePatchRefusalTest, RefusalsComeInAMessageBoxAndWriteNothing)
{
    ScratchFolder folder;
    // The ROM of the window stops at the pointer table: shorter than the clean ROM.
    const Bytes image = MakeRomImage("EARTH BOUND    ");
    const std::string romPath = folder / "short.smc";
    const std::string cleanPath = folder / "clean.sfc";
    const std::string notRomPath = folder / "notes.txt";
    WriteWholeFile(romPath, image);
    WriteWholeFile(cleanPath, CleanDumpStandIn());
    WriteWholeFile(notRomPath, Bytes(0x20000, 'x'));
    const std::vector<std::string> files = folder.FileNames();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, romPath));

        // Cancelled: nothing asked after it.
        driver.Command(main, ID_FILE_CREATE_PATCH);
        EXPECT_TRUE(driver.CancelFileDialog());
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindFileDialog(), nullptr);

        // A clean ROM that is no ROM is refused before the patch is asked for.
        ChooseCleanRom(driver, main, notRomPath);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Bad ROM", "This is an unrecognized ROM.");
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindFileDialog(), nullptr);

        // The open ROM is no place for the patch, whatever the dialog asks first.
        ChooseCleanRom(driver, main, cleanPath);
        EXPECT_TRUE(driver.EnterFileName(romPath));
        EXPECT_NE(driver.AnswerMessageBox(IDYES).window, nullptr) << "no question before overwriting";
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin",
                           romPath + " is the same file as " + romPath + ", which is being read");
        ASSERT_TRUE(Settle(main));

        // A name of neither format.
        ChooseCleanRom(driver, main, cleanPath);
        EXPECT_TRUE(driver.ChooseFile(folder / "short.patch"));
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin",
                           "A patch's name ends in .bps or .ips, which says its format.");
        ASSERT_TRUE(Settle(main));

        // An IPS patch cannot make the ROM shorter than the clean one.
        ChooseCleanRom(driver, main, cleanPath);
        EXPECT_TRUE(driver.ChooseFile(folder / "short.ips"));
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin",
                           "An IPS patch cannot make a file shorter: the ROM holds 943,380 bytes of contents, the "
                           "clean ROM 3,145,728. A BPS patch can.");
        ASSERT_TRUE(Settle(main));
    });
    EXPECT_EQ(ReadWholeFile(romPath), image);
    EXPECT_EQ(ReadWholeFile(cleanPath), CleanDumpStandIn());
    EXPECT_EQ(folder.FileNames(), files);
}

} // namespace
