// Other > Export picture..., driven as a user drives it: the real Save As
// dialog with its proposed name and its question before overwriting, and
// the bitmap compared, byte for byte, with what the edit layer's export
// writes for the same entry in the palette on screen.
#include <gtest/gtest.h>

#include <cstdio>

#include "edit/picture_export.h"
#include "res/resource.h"
#include "rom/rom_file.h"
#include "rom/rom_open.h"
#include "rom_forms.h"
#include "support/game_rom.h"
#include "window_test.h"

namespace {

// What ExportPicture writes for the entry in the palette, from the ROM at
// `romPath` opened as the main window opens it.
Bytes ExportedByEditLayer(const std::string& romPath, int entry, int palette)
{
    const RomOpenResult opened = OpenRomForReading(romPath.c_str());
    if (opened.stream == nullptr)
        return {};
    ScratchFile bitmap(".bmp");
    const PictureExport result = ExportPicture(opened.stream, opened.map, entry, bitmap.c_str(), palette);
    fclose(opened.stream);
    return result.outcome == ExportOutcome::Done ? bitmap.Read() : Bytes();
}

// A path in the temporary folder where no file is yet.
class UnwrittenFile
{
public:
    UnwrittenFile() { remove(file_.c_str()); }
    const std::string& path() const { return file_.path(); }
    bool Exists() const
    {
        FILE* file = fopen(file_.c_str(), "rb");
        if (file != nullptr)
            fclose(file);
        return file != nullptr;
    }
    Bytes Read() const { return file_.Read(); }

private:
    ScratchFile file_{".bmp"};
};

// Export, the proposed name checked, the path chosen; waits for the file.
void ExportThroughMenu(const WindowDriver& driver, HWND main, int entry, const UnwrittenFile& file)
{
    driver.Command(main, ID_OTHER_EXPORT);
    EXPECT_EQ(driver.ProposedFileName(), "Enemy pic " + std::to_string(entry) + ".bmp");
    EXPECT_TRUE(driver.ChooseFile(file.path()));
    EXPECT_TRUE(WaitUntil([&] { return file.Exists(); })) << "nothing was written at " << file.path();
    ASSERT_TRUE(Settle(main));
}

class ExportTest : public WindowTest, public testing::WithParamInterface<bool>
{
};

INSTANTIATE_TEST_SUITE_P(RomForms, ExportTest, testing::Bool(), RomFormName);

TEST_P(ExportTest, WritesTheEditLayersBitmapInThePaletteOnScreen)
{
    const bool copierHeader = GetParam();
    const Bytes image = FixtureImage(copierHeader);
    ScratchFile rom(".smc", image);
    struct Case
    {
        int entry;
        // -1: the entry's own, as the list starts.
        int palette;
    };
    const Case cases[] = {{26, -1}, {26, 7}, {5, -1}, {kSizeValue7, 31}, {kShownByNoEnemy, -1}, {22, 0}};
    std::vector<UnwrittenFile> files(std::size(cases));
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        for (size_t i = 0; i < std::size(cases); ++i)
        {
            const Case& c = cases[i];
            SCOPED_TRACE("entry " + std::to_string(c.entry) + ", palette " + std::to_string(c.palette));
            SelectAndWaitForLine(driver, main, copierHeader, c.entry, image);
            if (c.palette >= 0)
            {
                driver.SelectListItem(main, IDC_PALETTE_LIST, c.palette);
                ASSERT_TRUE(Settle(main));
            }
            ExportThroughMenu(driver, main, c.entry, files[i]);
        }
    });
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE("entry " + std::to_string(c.entry) + ", palette " + std::to_string(c.palette));
        const int palette = c.palette >= 0 ? c.palette : GameRomPaletteOf(c.entry);
        const Bytes expected = ExportedByEditLayer(rom.path(), c.entry, palette);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(files[i].Read(), expected) << DescribeDifferences(expected, files[i].Read());
    }
    EXPECT_EQ(rom.Read(), image) << "exporting wrote to the ROM";
}

using ExportPromptTest = WindowTest;

TEST_F(ExportPromptTest, AsksBeforeOverwritingAndIsGrayedWhenNothingIsShown)
{
    const Bytes image = GameRomImage();
    ScratchFile rom(".smc", image);
    const Bytes old = {'o', 'l', 'd'};
    ScratchFile existing(".bmp", old);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        SelectAndWaitForLine(driver, main, true, 3, image);

        // No: the file stays, and the dialog asks for another name.
        driver.Command(main, ID_OTHER_EXPORT);
        EXPECT_TRUE(driver.EnterFileName(existing.path()));
        const MessageBoxSeen question = driver.AnswerMessageBox(IDNO);
        EXPECT_NE(question.window, nullptr) << "no question before overwriting";
        EXPECT_NE(question.text.find("already exists"), std::string::npos) << question.text;
        EXPECT_NE(driver.FindFileDialog(), nullptr);
        EXPECT_TRUE(driver.CancelFileDialog());
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(existing.Read(), old);

        // Yes: the bitmap replaces it.
        driver.Command(main, ID_OTHER_EXPORT);
        EXPECT_TRUE(driver.EnterFileName(existing.path()));
        EXPECT_NE(driver.AnswerMessageBox(IDYES).window, nullptr);
        EXPECT_TRUE(WaitUntil([&] { return existing.Read() != old; }));
        ASSERT_TRUE(Settle(main));

        // An entry that cannot be shown has nothing to export.
        for (int entry : {kNoPicture, kDamagedStream})
        {
            SelectAndWaitForLine(driver, main, true, entry, image);
            EXPECT_TRUE(MenuItemGrayed(main, ID_OTHER_EXPORT));
            driver.Command(main, ID_OTHER_EXPORT);
            ASSERT_TRUE(Settle(main));
            EXPECT_EQ(driver.FindFileDialog(), nullptr);
        }
    });
    EXPECT_EQ(existing.Read(), ExportedByEditLayer(rom.path(), 3, GameRomPaletteOf(3)));
    EXPECT_EQ(rom.Read(), image);
}

} // namespace
