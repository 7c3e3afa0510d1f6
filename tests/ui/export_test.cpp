// Other > Export picture..., driven as a user drives it: the real Save As
// dialog with its proposed name, its file types and its question before
// overwriting, and the PNG or bitmap compared, byte for byte, with what the
// edit layer's export writes for the same entry in the palette on screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "edit/picture_export.h"
#include "res/resource.h"
#include "rom/rom_file.h"
#include "rom/rom_open.h"
#include "rom_forms.h"
#include "support/game_rom.h"
#include "window_test.h"

namespace {

// What ExportPicture writes for the entry in the palette, as a file of
// `extension`, from the ROM at `romPath` opened as the main window opens it.
Bytes ExportedByEditLayer(const std::string& romPath, int entry, int palette, const char* extension = ".png")
{
    RomOpenResult opened = OpenRomForReading(romPath.c_str());
    if (!opened.rom)
        return {};
    ScratchFile bitmap(extension);
    const PictureExport result = ExportPicture(opened.rom->Stream(), opened.rom->map, entry, bitmap.c_str(), palette);
    opened.rom.reset();
    return result.outcome == ExportOutcome::Done ? bitmap.Read() : Bytes();
}

// A path in the temporary folder where no file is yet.
class UnwrittenFile
{
public:
    explicit UnwrittenFile(const char* extension = ".png") : file_(extension) { remove(file_.c_str()); }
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
    ScratchFile file_;
};

// Export, the proposed name and the file types checked, the path chosen:
// as it is, or with the bitmap type chosen and the name typed without its
// ".bmp", which the dialog adds. Waits for the file.
void ExportThroughMenu(const WindowDriver& driver, HWND main, int entry, const UnwrittenFile& file,
                       bool bitmapTypeChosen = false)
{
    driver.Command(main, ID_OTHER_EXPORT);
    EXPECT_EQ(driver.ProposedFileName(), "Enemy pic " + std::to_string(entry) + ".png");
    EXPECT_EQ(driver.FileTypes(), (std::vector<std::string>{"PNG image (*.png)", "Bitmap Files (*.bmp)"}));
    std::string path = file.path();
    if (bitmapTypeChosen)
    {
        EXPECT_TRUE(driver.ChooseFileType(1));
        path.resize(path.size() - 4);
    }
    EXPECT_TRUE(driver.ChooseFile(path));
    EXPECT_TRUE(WaitUntil([&] { return file.Exists(); })) << "nothing was written at " << file.path();
    ASSERT_TRUE(Settle(main));
}

class ExportTest : public WindowTest, public testing::WithParamInterface<bool>
{
};

INSTANTIATE_TEST_SUITE_P(RomForms, ExportTest, testing::Bool(), RomFormName);

TEST_P(ExportTest, WritesTheEditLayersPictureInThePaletteOnScreen)
{
    const bool copierHeader = GetParam();
    const Bytes image = FixtureImage(copierHeader);
    ScratchFile rom(".smc", image);
    struct Case
    {
        int entry;
        // -1: the entry's own, as the list starts.
        int palette;
        // The extension written: ".png" as proposed, or ".bmp" by the type chosen.
        const char* extension;
    };
    const Case cases[] = {
        {26, -1, ".png"}, {26, 7, ".bmp"}, {5, -1, ".png"}, {kSizeValue7, 31, ".png"}, {kShownByNoEnemy, -1, ".bmp"},
        {22, 0, ".png"}};
    std::vector<std::unique_ptr<UnwrittenFile>> files;
    for (const Case& c : cases)
        files.push_back(std::make_unique<UnwrittenFile>(c.extension));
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
            ExportThroughMenu(driver, main, c.entry, *files[i], c.extension[1] == 'b');
        }
    });
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE("entry " + std::to_string(c.entry) + ", palette " + std::to_string(c.palette));
        const int palette = c.palette >= 0 ? c.palette : GameRomPaletteOf(c.entry);
        const Bytes expected = ExportedByEditLayer(rom.path(), c.entry, palette, c.extension);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(files[i]->Read(), expected) << DescribeDifferences(expected, files[i]->Read());
    }
    EXPECT_EQ(rom.Read(), image) << "exporting wrote to the ROM";
}

using ExportPromptTest = WindowTest;

TEST_F(ExportPromptTest, AsksBeforeOverwritingAndIsGrayedWhenNothingIsShown)
{
    const Bytes image = GameRomImage();
    ScratchFile rom(".smc", image);
    const Bytes old = {'o', 'l', 'd'};
    ScratchFile existing(".png", old);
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

        // Yes: the picture replaces it.
        driver.Command(main, ID_OTHER_EXPORT);
        EXPECT_TRUE(driver.EnterFileName(existing.path()));
        EXPECT_NE(driver.AnswerMessageBox(IDYES).window, nullptr);
        // Read without throwing: the new file takes the old one's place by a
        // rename, during which the name may lead nowhere for a moment.
        EXPECT_TRUE(WaitUntil([&] {
            std::ifstream in(existing.path(), std::ios::binary);
            const Bytes now{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            return in.is_open() && !now.empty() && now != old;
        }));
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

// The ROM that is open is no place to export to, whatever the file dialog
// asks first: refused, and not one byte of it changed.
TEST_F(ExportPromptTest, AnExportOverTheOpenRomIsRefused)
{
    const Bytes image = GameRomImage();
    ScratchFile rom(".smc", image);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        SelectAndWaitForLine(driver, main, true, 3, image);
        driver.Command(main, ID_OTHER_EXPORT);
        EXPECT_TRUE(driver.EnterFileName(rom.path()));
        EXPECT_NE(driver.AnswerMessageBox(IDYES).window, nullptr) << "no question before overwriting";
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin",
                           rom.path() + " is the same file as " + rom.path() + ", which is being read");
        ASSERT_TRUE(Settle(main));
    });
    EXPECT_EQ(rom.Read(), image);
}

} // namespace
