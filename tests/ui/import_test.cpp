// The import dialog, driven as a user drives it: the bitmap's path typed,
// pasted or browsed, the bitmap drawn in its own colours, the places, the
// palette check box, the line that tells beforehand, Import and its boxes.
// Every import is compared, as the whole ROM file, with what the edit
// layer's own import makes of the same request; the main window then shows
// the picture as the game decodes it from the file, and Undo gives back the
// file and the picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "edit/edit_fixture.h"
#include "edit/entry_picture.h"
#include "edit/picture_export.h"
#include "edit/picture_import.h"
#include "picture_check.h"
#include "res/resource.h"
#include "rom/rom_file.h"
#include "rom/rom_open.h"
#include "rom_forms.h"
#include "screenshot.h"
#include "support/bmp_file.h"
#include "support/colour_pictures.h"
#include "support/game_rom.h"
#include "support/plain_checksum.h"
#include "support/png_file.h"
#include "texts/edit_names.h"
#include "texts/import_texts.h"
#include "texts/picture_file_texts.h"
#include "texts/picture_texts.h"
#include "texts/words.h"
#include "window_test.h"

namespace {

// What the edit layer's import does with `request` on a copy of `image`:
// its plan and the file after it. Run while no window has the ROM open.
struct EditLayerImport
{
    ImportPlan plan;
    Bytes after;
};

EditLayerImport ImportedByEditLayer(const Bytes& image, const ImportRequest& request, bool write = true)
{
    ScratchFile copy(".smc", image);
    RomOpenResult opened = OpenRom(copy.c_str());
    EditLayerImport result;
    if (!opened.rom)
        return result;
    // As the window imports: with the sum it took when the ROM opened.
    const SumNow sum = SumOf(opened.rom->Stream(), opened.rom->map);
    result.plan = write ? ImportPicture(opened.rom->Stream(), opened.rom->map, request, nullptr, nullptr, sum)
                        : PlanImport(opened.rom->Stream(), opened.rom->map, request, nullptr, sum);
    opened.rom.reset();
    result.after = copy.Read();
    return result;
}

// How a test picture is saved: a bitmap of 4 or 8 bits a pixel, or an
// indexed PNG of 1, 2, 4 or 8 bits, interlaced or not.
enum class SavedAs
{
    Bitmap4,
    Bitmap8,
    Png1Interlaced,
    Png2,
    Png4,
    Png8Interlaced,
};

// A picture of a size with its own colour table, saved as a file.
struct TestBitmap
{
    int width;
    int height;
    uint8_t (*pixel)(int x, int y);
    SavedAs saved = SavedAs::Bitmap4;
};

uint32_t BitmapColour(int index)
{
    return static_cast<uint32_t>(0x1F0000 * (index & 7) + 0x002A00 * (index >> 1) + 0x0000E1 * (index % 5)) & 0xFFFFFF;
}

Bytes MakeTestBitmap(const TestBitmap& bitmap)
{
    if (bitmap.saved == SavedAs::Bitmap4 || bitmap.saved == SavedAs::Bitmap8)
    {
        BmpDescription description;
        description.width = bitmap.width;
        description.height = bitmap.height;
        description.pixel = bitmap.pixel;
        description.colour = BitmapColour;
        description.bitCount = bitmap.saved == SavedAs::Bitmap8 ? 8 : 4;
        return MakeBmp(description);
    }
    PngDescription description;
    description.width = static_cast<uint32_t>(bitmap.width);
    description.height = static_cast<uint32_t>(bitmap.height);
    description.bitDepth = bitmap.saved == SavedAs::Png1Interlaced ? 1
                           : bitmap.saved == SavedAs::Png2         ? 2
                           : bitmap.saved == SavedAs::Png4         ? 4
                                                                   : 8;
    description.interlace = bitmap.saved == SavedAs::Png1Interlaced || bitmap.saved == SavedAs::Png8Interlaced;
    description.paletteEntries = description.bitDepth == 8 ? 16 : 1 << description.bitDepth;
    const auto pixel = bitmap.pixel;
    description.pixel = [pixel](int x, int y) { return unsigned{pixel(x, y)}; };
    description.colour = BitmapColour;
    return MakePng(description);
}

// The file's extension: what the import dialog's Browse lists it under.
const char* ExtensionOf(const TestBitmap& bitmap)
{
    return bitmap.saved == SavedAs::Bitmap4 || bitmap.saved == SavedAs::Bitmap8 ? ".bmp" : ".png";
}

// Large flat blocks: compresses well, so it fits in place of most pictures.
uint8_t Blocks(int x, int y)
{
    return static_cast<uint8_t>((x / 16 + y / 16 * 3) % 16);
}

// A hash of the place: no run or repeat to compress.
uint8_t Noise(int x, int y)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<uint8_t>(h >> 16 & 0x0F);
}

// The same in four colours and in two, for PNGs of 2 bits and of 1.
uint8_t Noise4(int x, int y)
{
    return Noise(x, y) & 3;
}

uint8_t Blocks2(int x, int y)
{
    return Blocks(x, y) & 1;
}

// The bitmap's pixels as the picture area must show them: its colours as
// the game shows them (8 bits through 5) when they were written to the
// palette, otherwise the palette's.
ExpectedPicture BitmapExpected(const TestBitmap& bitmap, const AreaColours& colours)
{
    ExpectedPicture expected;
    expected.width = bitmap.width;
    expected.height = bitmap.height;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            expected.indices.push_back(bitmap.pixel(x, y) & 0x0F);
    expected.colours = colours;
    return expected;
}

AreaColours BitmapColoursAsShown()
{
    AreaColours colours{};
    for (int i = 0; i < 16; ++i)
    {
        uint32_t shown = 0;
        for (int shift : {16, 8, 0})
        {
            const uint32_t c5 = (BitmapColour(i) >> shift & 0xFF) >> 3;
            shown |= (c5 << 3 | c5 >> 2) << shift;
        }
        colours[static_cast<size_t>(i)] = shown;
    }
    return colours;
}

std::string ImportCaption(int entry)
{
    return "Import picture into Enemy pic " + std::to_string(entry);
}

HWND OpenImportDialog(const WindowDriver& driver, HWND main, int entry)
{
    driver.Command(main, ID_OTHER_IMPORT);
    return driver.WaitForWindowTitled(ImportCaption(entry));
}

// The line, once the dialog has caught up with the last change.
std::string PlanLine(HWND dialog)
{
    Settle(dialog);
    return ControlText(dialog, IDC_IMPORT_PLAN);
}

using ImportTest = RomFormWindowTest;

INSTANTIATE_TEST_SUITE_P(RomForms, ImportTest, testing::Bool(), RomFormName);

// In place with the palette written, at an address with it not written, and
// in free space after expanding: each the edit layer's bytes, each shown as
// the game decodes it, each taken back by Undo.
TEST_P(ImportTest, ImportsInEachPlaceAsTheEditLayerDoes)
{
    const Bytes image = FixtureImage(CopierHeader());
    ScratchFile rom(".smc", image);
    const TestBitmap blocks = {128, 128, Blocks};
    const TestBitmap wide = {128, 64, Noise};
    const TestBitmap small = {32, 64, Blocks};
    ScratchFile blocksFile(".bmp", MakeTestBitmap(blocks));
    ScratchFile wideFile(".bmp", MakeTestBitmap(wide));
    ScratchFile smallFile(".bmp", MakeTestBitmap(small));

    const int inPlaceEntry = 26; // 128 x 128
    const int palette26 = GameRomPaletteOf(inPlaceEntry);
    const EditLayerImport inPlace =
        ImportedByEditLayer(image, Request(inPlaceEntry, blocksFile.path(), Placement::InPlace, 0, palette26));
    ASSERT_EQ(inPlace.plan.outcome, ImportOutcome::Done) << DescribeImport(inPlace.plan);
    const int atEntry = 3;
    // $C30000 is the game's code or data: written only after the user's yes.
    const EditLayerImport notFree =
        ImportedByEditLayer(inPlace.after, Request(atEntry, wideFile.path(), Placement::AtAddress, 0xC30000), false);
    ASSERT_EQ(notFree.plan.outcome, ImportOutcome::NotFreeSpace) << DescribeImport(notFree.plan);
    const EditLayerImport atAddress =
        ImportedByEditLayer(inPlace.after, Request(atEntry, wideFile.path(), Placement::AtAddress, 0xC30000, -1, true));
    ASSERT_EQ(atAddress.plan.outcome, ImportOutcome::Done) << DescribeImport(atAddress.plan);
    const EditLayerImport noRoomYet =
        ImportedByEditLayer(atAddress.after, Request(kShownByNoEnemy, smallFile.path(), Placement::FreeSpace), false);
    ASSERT_EQ(noRoomYet.plan.outcome, ImportOutcome::NoFreeSpace);
    ImportRequest expanding = Request(kShownByNoEnemy, smallFile.path(), Placement::FreeSpace);
    expanding.expand = true;
    const EditLayerImport expandedHere = ImportedByEditLayer(atAddress.after, expanding);
    ASSERT_EQ(expandedHere.plan.outcome, ImportOutcome::Done) << DescribeImport(expandedHere.plan);
    Bytes expanded = atAddress.after;
    expanded.resize(0x400000 + (CopierHeader() ? 0x200 : 0), 0);
    // Expand writes the pair the 4 MiB image sums to.
    expanded = WithPlainPair(expanded, CopierHeader() ? kCopierHeaderSize : 0);
    const EditLayerImport inFreeSpace =
        ImportedByEditLayer(expanded, Request(kShownByNoEnemy, smallFile.path(), Placement::FreeSpace));
    ASSERT_EQ(inFreeSpace.plan.outcome, ImportOutcome::Done) << DescribeImport(inFreeSpace.plan);

    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));

        // In place, the entry's palette written (the box starts checked).
        SelectAndWaitForLine(driver, main, CopierHeader(), inPlaceEntry, image);
        HWND dialog = OpenImportDialog(driver, main, inPlaceEntry);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(Checked(dialog, IDC_PLACE_IN_PLACE));
        EXPECT_TRUE(Checked(dialog, IDC_WRITE_PALETTE));
        // The ROM is 3 MiB: the box that expands it is there, for free space only.
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_EXPAND_FIRST)));
        EXPECT_FALSE(IsEnabled(dialog, IDC_EXPAND_FIRST));
        EXPECT_EQ(ControlText(dialog, IDC_WRITE_PALETTE),
                  "&Write the picture's colours to palette " + std::to_string(palette26));
        EXPECT_TRUE(driver.TypeText(dialog, IDC_IMPORT_PATH, blocksFile.path()));
        EXPECT_EQ(PlanLine(dialog), ImportDialogLine(inPlace.plan));
        // In its colours as the palette will hold them.
        const ExpectedPicture blocksAsWritten = BitmapExpected(blocks, BitmapColoursAsShown());
        EXPECT_EQ(WaitForPictureArea(dialog, IDC_IMPORT_PREVIEW, &blocksAsWritten), "");
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        EXPECT_EQ(rom.Read(), inPlace.after) << DescribeDifferences(inPlace.after, rom.Read());
        const ExpectedPicture blocksShown = BitmapExpected(blocks, BitmapColoursAsShown());
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &blocksShown), "");
        EXPECT_EQ(ReadEntryPictureIn(rom.Read(), FixtureMap(CopierHeader()), inPlaceEntry).pixels, blocksShown.indices);
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE),
                  DescribeEntryPicture(ReadEntryPictureIn(rom.Read(), FixtureMap(CopierHeader()), inPlaceEntry)));
        EXPECT_EQ(MenuItemText(main, ID_EDIT_UNDO), "&Undo " + ImportName(inPlaceEntry, palette26) + "\tCtrl+Z");
        // The swatches show the palette as written.
        const AreaColours written = BitmapColoursAsShown();
        EXPECT_EQ(WaitForSwatches(main, IDC_PALETTE_COLOURS, &written), "");

        // At an address that is not free space, the palette not written:
        // Enter answers the question No, which writes nothing; Yes imports,
        // and the picture shows in the entry's own palette.
        SelectAndWaitForLine(driver, main, CopierHeader(), atEntry, inPlace.after);
        dialog = OpenImportDialog(driver, main, atEntry);
        ASSERT_NE(dialog, nullptr);
        driver.SetText(dialog, IDC_IMPORT_PATH, wideFile.path());
        EXPECT_FALSE(IsEnabled(dialog, IDC_PLACE_ADDRESS));
        Press(dialog, IDC_PLACE_AT);
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(dialog, IDC_PLACE_ADDRESS); }));
        EXPECT_TRUE(driver.TypeText(dialog, IDC_PLACE_ADDRESS, "C30000"));
        Press(dialog, IDC_WRITE_PALETTE);
        EXPECT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_WRITE_PALETTE); }));
        EXPECT_EQ(PlanLine(dialog), ImportDialogLine(notFree.plan));
        driver.Click(dialog, IDOK);
        EXPECT_MESSAGE_BOX(driver.AnswerMessageBoxWithEnter(), "Vorlin", ImportOverwriteQuestion(notFree.plan));
        ASSERT_TRUE(Settle(dialog));
        EXPECT_EQ(WindowText(dialog), ImportCaption(atEntry)) << "the dialog closed";
        EXPECT_EQ(rom.Read(), inPlace.after) << DescribeDifferences(inPlace.after, rom.Read());
        driver.Click(dialog, IDOK);
        EXPECT_MESSAGE_BOX(driver.AnswerMessageBox(IDYES), "Vorlin", ImportOverwriteQuestion(notFree.plan));
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        EXPECT_EQ(rom.Read(), atAddress.after) << DescribeDifferences(atAddress.after, rom.Read());
        const ExpectedPicture wideShown = BitmapExpected(wide, FixturePaletteColours(GameRomPaletteOf(atEntry)));
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &wideShown), "");
        EXPECT_EQ(MenuItemText(main, ID_EDIT_UNDO), "&Undo " + ImportName(atEntry, -1) + "\tCtrl+Z");

        // In free space: refused until the ROM is expanded.
        SelectAndWaitForLine(driver, main, CopierHeader(), kShownByNoEnemy, atAddress.after);
        dialog = OpenImportDialog(driver, main, kShownByNoEnemy);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(Checked(dialog, IDC_WRITE_PALETTE)) << "no enemy shows the picture";
        driver.SetText(dialog, IDC_IMPORT_PATH, smallFile.path());
        Press(dialog, IDC_PLACE_FREE);
        EXPECT_TRUE(WaitUntil([&] { return Checked(dialog, IDC_PLACE_FREE); }));
        EXPECT_EQ(PlanLine(dialog), ImportDialogLine(noRoomYet.plan));
        driver.Click(dialog, IDOK);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", ImportFailureText(noRoomYet.plan));
        EXPECT_EQ(rom.Read(), atAddress.after);
        // The box below "In free space" makes the room in the same step, with
        // no question: one edit, which one Undo takes back, the length included.
        EXPECT_TRUE(IsEnabled(dialog, IDC_EXPAND_FIRST));
        EXPECT_FALSE(Checked(dialog, IDC_EXPAND_FIRST));
        Press(dialog, IDC_EXPAND_FIRST);
        EXPECT_TRUE(WaitUntil([&] { return Checked(dialog, IDC_EXPAND_FIRST); }));
        EXPECT_EQ(PlanLine(dialog), ImportDialogLine(expandedHere.plan));
        EXPECT_NE(PlanLine(dialog).find(", in free space, after expanding the ROM to 4 MiB"), std::string::npos);
        if (CopierHeader())
        {
            EXPECT_TRUE(SaveScreenshot(dialog, "import-dialog-expanding"));
        }
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindMessageBox(), nullptr) << "a question was asked";
        EXPECT_EQ(rom.Read(), expandedHere.after) << DescribeDifferences(expandedHere.after, rom.Read());
        EXPECT_EQ(expandedHere.after, inFreeSpace.after) << "expanding first gave other bytes than Expand ROM";
        EXPECT_EQ(MenuItemText(main, ID_EDIT_UNDO),
                  "&Undo expand the ROM and import into Enemy pic " + std::to_string(kShownByNoEnemy) + "\tCtrl+Z");
        EXPECT_TRUE(MenuItemGrayed(main, ID_OTHER_EXPAND));
        const ExpectedPicture smallInPaletteZero = BitmapExpected(small, FixturePaletteColours(0));
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &smallInPaletteZero), "");
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == atAddress.after; }))
            << DescribeDifferences(atAddress.after, rom.Read());
        ASSERT_TRUE(Settle(main));
        EXPECT_FALSE(MenuItemGrayed(main, ID_OTHER_EXPAND));
        driver.Command(main, ID_OTHER_EXPAND);
        EXPECT_NE(driver.AnswerMessageBox(IDYES).window, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == expanded; }));
        dialog = OpenImportDialog(driver, main, kShownByNoEnemy);
        ASSERT_NE(dialog, nullptr);
        driver.SetText(dialog, IDC_IMPORT_PATH, smallFile.path());
        Press(dialog, IDC_PLACE_FREE);
        EXPECT_TRUE(WaitUntil([&] { return Checked(dialog, IDC_PLACE_FREE); }));
        EXPECT_EQ(PlanLine(dialog), ImportDialogLine(inFreeSpace.plan));
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        EXPECT_EQ(rom.Read(), inFreeSpace.after) << DescribeDifferences(inFreeSpace.after, rom.Read());
        const ExpectedPicture smallShown = BitmapExpected(small, FixturePaletteColours(0));
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &smallShown), "");

        // Undo takes back each whole, and selects the entry it was into.
        const struct
        {
            int entry;
            const Bytes* file;
        } undos[] = {{-1, &atAddress.after}, {atEntry, &inPlace.after}, {inPlaceEntry, &image}};
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == expanded; }));
        for (const auto& undo : undos)
        {
            driver.Command(main, ID_EDIT_UNDO);
            ASSERT_TRUE(WaitUntil([&] { return rom.Read() == *undo.file; }))
                << DescribeDifferences(*undo.file, rom.Read());
            ASSERT_TRUE(Settle(main));
            if (undo.entry >= 0)
            {
                EXPECT_EQ(SendDlgItemMessageA(main, IDC_SPRITE_LIST, CB_GETCURSEL, 0, 0), undo.entry);
            }
        }
        const ExpectedPicture own = FixtureEntryExpected(inPlaceEntry, palette26);
        EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &own), "");
        EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE),
                  DescribeEntryPicture(ReadEntryPictureIn(image, FixtureMap(CopierHeader()), inPlaceEntry)));
    });
    EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
}

// Each refusal of the edit layer's order: the line says it before, Import
// shows it in a box, the file stays as it was and the dialog stays open.
// In place is grayed, with the reason beside it, when it cannot be chosen.
TEST_P(ImportTest, RefusalsAreSaidBeforeAndShownAfterAndWriteNothing)
{
    const Bytes image = FixtureImage(CopierHeader());
    ScratchFile rom(".smc", image);
    // In a colour no palette of the fixture's holds: its colours are refused.
    BmpDescription truecolour;
    truecolour.width = 64;
    truecolour.height = 64;
    truecolour.bitCount = 24;
    truecolour.colour = [](int) { return 0x123456u; };
    ScratchFile truecolourFile(".bmp", MakeBmp(truecolour));
    ScratchFile wrongSizeFile(".bmp", MakeTestBitmap({48, 48, Blocks}));
    ScratchFile fitsFile(".bmp", MakeTestBitmap({64, 64, Blocks}));
    ScratchFile noiseFile(".bmp", MakeTestBitmap({128, 128, Noise}));
    const uint32_t entry7 = GameRomEntries()[7].pointer;
    struct Case
    {
        const char* name;
        ImportRequest request;
        ImportOutcome outcome;
    };
    const int entry = 15; // 64 x 64
    const Case cases[] = {
        {"no such file", Request(entry, fitsFile.path() + ".missing", Placement::AtAddress, 0xC30000),
         ImportOutcome::BitmapRefused},
        {"24-bit bitmap in no palette's colours", Request(entry, truecolourFile.path(), Placement::AtAddress, 0xC30000),
         ImportOutcome::BitmapRefused},
        {"48 x 48", Request(entry, wrongSizeFile.path(), Placement::AtAddress, 0xC30000), ImportOutcome::WrongSize},
        {"below the banks", Request(entry, fitsFile.path(), Placement::AtAddress, 0xBFFFFF), ImportOutcome::OutOfRange},
        {"past $FFFFFF", Request(entry, fitsFile.path(), Placement::AtAddress, 0xFFFFF0), ImportOutcome::OutOfRange},
        {"over entry 7", Request(entry, fitsFile.path(), Placement::AtAddress, entry7),
         ImportOutcome::OverlapsGraphics},
        {"over the pointer table", Request(entry, fitsFile.path(), Placement::AtAddress, 0xCE6300),
         ImportOutcome::OverlapsTable},
        {"over the internal header", Request(entry, fitsFile.path(), Placement::AtAddress, 0xC0FFB0),
         ImportOutcome::OverlapsTable},
        {"no free space", Request(entry, fitsFile.path(), Placement::FreeSpace), ImportOutcome::NoFreeSpace},
    };
    // A file the picture readers refuse is refused as it is read, before any
    // plan; every other refusal is the edit layer's.
    std::vector<std::string> refusals;
    for (const Case& c : cases)
    {
        ::Picture unread;
        const PictureFileRead read = ReadPictureFile(c.request.picture.source, unread);
        const ImportPlan plan = ImportedByEditLayer(image, c.request, false).plan;
        if (read.code != PictureFileCode::Ok)
        {
            refusals.push_back(PictureFileRefusalText(read));
            continue;
        }
        ASSERT_EQ(plan.outcome, c.outcome) << c.name << ": " << DescribeImport(plan);
        refusals.push_back(ImportFailureText(plan, ColourTextsFor::Window));
    }
    const ImportPlan tooLong =
        ImportedByEditLayer(image, Request(26, noiseFile.path(), Placement::InPlace), false).plan;
    ASSERT_EQ(tooLong.outcome, ImportOutcome::InPlaceTooLong) << DescribeImport(tooLong);
    const ImportPlan failedWrite =
        ImportedByEditLayer(image, Request(entry, fitsFile.path(), Placement::AtAddress, 0xC30000), false).plan;
    ASSERT_EQ(failedWrite.outcome, ImportOutcome::NotFreeSpace);

    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        SelectAndWaitForLine(driver, main, CopierHeader(), entry, image);
        HWND dialog = OpenImportDialog(driver, main, entry);
        ASSERT_NE(dialog, nullptr);
        for (size_t i = 0; i < std::size(cases); ++i)
        {
            const Case& c = cases[i];
            SCOPED_TRACE(c.name);
            driver.SetText(dialog, IDC_IMPORT_PATH, c.request.picture.source);
            if (c.request.placement == Placement::AtAddress)
            {
                Press(dialog, IDC_PLACE_AT);
                EXPECT_TRUE(WaitUntil([&] { return IsEnabled(dialog, IDC_PLACE_ADDRESS); }));
                EXPECT_TRUE(driver.TypeText(dialog, IDC_PLACE_ADDRESS, Hex6(c.request.address)));
            }
            else
            {
                Press(dialog, IDC_PLACE_FREE);
                EXPECT_TRUE(WaitUntil([&] { return Checked(dialog, IDC_PLACE_FREE); }));
            }
            if (Checked(dialog, IDC_WRITE_PALETTE))
            {
                Press(dialog, IDC_WRITE_PALETTE);
                EXPECT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_WRITE_PALETTE); }));
            }
            EXPECT_EQ(PlanLine(dialog), OneLine(refusals[i]));
            driver.Click(dialog, IDOK);
            EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", refusals[i]);
            EXPECT_EQ(WindowText(dialog), ImportCaption(entry)) << "the dialog closed";
        }
        // An address typed with a letter that is no digit is no address, as
        // the command line says, not one out of range.
        driver.SetText(dialog, IDC_IMPORT_PATH, fitsFile.path());
        Press(dialog, IDC_PLACE_AT);
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(dialog, IDC_PLACE_ADDRESS); }));
        EXPECT_TRUE(driver.TypeText(dialog, IDC_PLACE_ADDRESS, "12345G"));
        EXPECT_EQ(PlanLine(dialog), "\"12345G\" is not a hexadecimal address.");
        driver.Click(dialog, IDOK);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "\"12345G\" is not a hexadecimal address.");
        EXPECT_EQ(WindowText(dialog), ImportCaption(entry)) << "the dialog closed";
        // A write that fails, after the yes: the stream taking no byte.
        ASSERT_TRUE(ReopenRom(main, FileAccess::Read));
        driver.SetText(dialog, IDC_IMPORT_PATH, fitsFile.path());
        Press(dialog, IDC_PLACE_AT);
        EXPECT_TRUE(driver.TypeText(dialog, IDC_PLACE_ADDRESS, "C30000"));
        EXPECT_EQ(PlanLine(dialog), ImportDialogLine(failedWrite));
        driver.Click(dialog, IDOK);
        EXPECT_MESSAGE_BOX(driver.AnswerMessageBox(IDYES), "Vorlin", ImportOverwriteQuestion(failedWrite));
        const MessageBoxSeen failure = driver.AcceptMessageBox();
        EXPECT_NE(failure.window, nullptr);
        EXPECT_FALSE(failure.text.empty());
        EXPECT_EQ(WindowText(dialog), ImportCaption(entry));
        driver.Click(dialog, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_UNDO)) << "a refused import is in the journal";

        // In place is grayed with its reason: a bitmap whose stream is longer
        // than the one there, and a picture there that cannot be read.
        ASSERT_TRUE(ReopenRom(main, FileAccess::Update));
        SelectAndWaitForLine(driver, main, CopierHeader(), 26, image);
        dialog = OpenImportDialog(driver, main, 26);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(IsEnabled(dialog, IDC_PLACE_IN_PLACE));
        EXPECT_EQ(ControlText(dialog, IDC_IN_PLACE_REASON), "");
        driver.SetText(dialog, IDC_IMPORT_PATH, noiseFile.path());
        EXPECT_TRUE(WaitUntil([&] { return !IsEnabled(dialog, IDC_PLACE_IN_PLACE); }));
        EXPECT_EQ(ControlText(dialog, IDC_IN_PLACE_REASON), DescribeImport(tooLong));
        EXPECT_TRUE(Checked(dialog, IDC_PLACE_FREE));
        EXPECT_FALSE(Checked(dialog, IDC_PLACE_IN_PLACE));
        // A bitmap that fits there allows it again.
        driver.SetText(dialog, IDC_IMPORT_PATH, fitsFile.path());
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(dialog, IDC_PLACE_IN_PLACE); }));
        EXPECT_EQ(ControlText(dialog, IDC_IN_PLACE_REASON), "");
        driver.Click(dialog, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));

        for (int unreadable : {kDamagedStream, kWrongLength, kNoPicture, kPointerOutsideBanks})
        {
            SCOPED_TRACE("entry " + std::to_string(unreadable));
            SelectAndWaitForLine(driver, main, CopierHeader(), unreadable, image);
            dialog = OpenImportDialog(driver, main, unreadable);
            ASSERT_NE(dialog, nullptr);
            EXPECT_FALSE(IsEnabled(dialog, IDC_PLACE_IN_PLACE));
            EXPECT_TRUE(Checked(dialog, IDC_PLACE_FREE)) << "the dialog did not start on free space";
            EXPECT_EQ(ControlText(dialog, IDC_IN_PLACE_REASON),
                      PictureProblemText(ReadEntryPictureIn(image, FixtureMap(CopierHeader()), unreadable)));
            driver.Click(dialog, IDCANCEL);
            ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        }
    });
    EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
}

using ImportDialogTest = WindowTest;

// The picture is read once, when its path is given: the file replaced after
// the preview and before Import, what is written is the picture shown, not
// the file as it is by then.
TEST_F(ImportDialogTest, ImportsThePictureItShowsWhateverBecomesOfTheFile)
{
    const Bytes image = GameRomImage();
    ScratchFile rom(".smc", image);
    const int entry = 5; // 64 x 64
    const TestBitmap shown = {64, 64, Blocks};
    const TestBitmap other = {64, 64, Noise};
    ScratchFile picture(".bmp", MakeTestBitmap(shown));
    ScratchFile replacement(".bmp", MakeTestBitmap(other));
    const EditLayerImport inPlace = ImportedByEditLayer(image, Request(entry, picture.path(), Placement::InPlace));
    ASSERT_EQ(inPlace.plan.outcome, ImportOutcome::Done) << DescribeImport(inPlace.plan);
    // Read from the file at Import, the other picture would be refused in place.
    const EditLayerImport replaced =
        ImportedByEditLayer(image, Request(entry, replacement.path(), Placement::InPlace), false);
    ASSERT_EQ(replaced.plan.outcome, ImportOutcome::InPlaceTooLong) << DescribeImport(replaced.plan);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        SelectAndWaitForLine(driver, main, true, entry, image);
        HWND dialog = OpenImportDialog(driver, main, entry);
        ASSERT_NE(dialog, nullptr);
        Press(dialog, IDC_WRITE_PALETTE);
        EXPECT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_WRITE_PALETTE); }));
        driver.SetText(dialog, IDC_IMPORT_PATH, picture.path());
        // Its colours in no palette, it shows in the palette on screen's.
        const ExpectedPicture preview = BitmapExpected(shown, FixturePaletteColours(GameRomPaletteOf(entry)));
        EXPECT_EQ(WaitForPictureArea(dialog, IDC_IMPORT_PREVIEW, &preview), "");
        EXPECT_EQ(PlanLine(dialog), ImportDialogLine(inPlace.plan));
        picture.Write(replacement.Read());
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
    });
    EXPECT_EQ(rom.Read(), inPlace.after) << DescribeDifferences(inPlace.after, rom.Read());
}

// The picture and the palette as the edit layer matches them: what the
// preview must show.
ExpectedPicture MatchedExpected(const Bytes& image, const ImportRequest& request)
{
    MemoryFile rom{image};
    const auto canvas = std::make_unique<SpriteCanvas>();
    const ColourMatch match = MatchImportColours(rom, RomMap(kCopierHeaderSize), request, *canvas);
    EXPECT_EQ(match.code, ColourMatchCode::Ok);
    ExpectedPicture expected;
    expected.width = request.picture.width;
    expected.height = request.picture.height;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            expected.indices.push_back(canvas->pixels[y * kCanvasSide + x]);
    for (size_t i = 0; i < 16; ++i)
    {
        const Rgb8& c = match.colours[i];
        expected.colours[i] = uint32_t{c.red} << 16 | uint32_t{c.green} << 8 | c.blue;
    }
    return expected;
}

// A truecolour PNG: refused in colours the palette on screen does not hold,
// with the window's next step; with "Write the picture's colours" checked,
// shown and written in its own; then, the palette holding them, matched to it.
TEST_F(ImportDialogTest, TakesATruecolourPictureMatchedToThePaletteOnScreen)
{
    const Bytes image = GameRomImage();
    ScratchFile rom(".smc", image);
    const int entry = 5; // 64 x 64
    const int palette = GameRomPaletteOf(entry);
    ScratchFile picture(".png", PictureInForm(PictureForm::RgbPng, 64, 64, Blocks, Vivid));
    ImportRequest matched = Request(entry, picture.path(), Placement::InPlace);
    matched.matchPalette = palette;
    const EditLayerImport refused = ImportedByEditLayer(image, matched, false);
    ASSERT_EQ(refused.plan.outcome, ImportOutcome::BitmapRefused);
    const EditLayerImport written =
        ImportedByEditLayer(image, Request(entry, picture.path(), Placement::InPlace, 0, palette));
    ASSERT_EQ(written.plan.outcome, ImportOutcome::Done) << DescribeImport(written.plan);
    // Past the end of the 3 MiB ROM: the dialog expands it in the same edit.
    ImportRequest past = Expanding(Request(entry, picture.path(), Placement::AtAddress, 0xF00000));
    past.matchPalette = palette;
    const EditLayerImport matchedPast = ImportedByEditLayer(written.after, past, false);
    ASSERT_EQ(matchedPast.plan.outcome, ImportOutcome::Done) << DescribeImport(matchedPast.plan);
    const ExpectedPicture preview = MatchedExpected(written.after, past);
    EXPECT_EQ(preview.colours,
              MatchedExpected(image, Request(entry, picture.path(), Placement::InPlace, 0, palette)).colours);

    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        SelectAndWaitForLine(driver, main, true, entry, image);
        HWND dialog = OpenImportDialog(driver, main, entry);
        ASSERT_NE(dialog, nullptr);
        Press(dialog, IDC_WRITE_PALETTE);
        EXPECT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_WRITE_PALETTE); }));
        driver.SetText(dialog, IDC_IMPORT_PATH, picture.path());
        EXPECT_EQ(PlanLine(dialog), ImportDialogLine(refused.plan));
        EXPECT_NE(PlanLine(dialog).find("Choose the palette on screen, or check \"Write the picture's colours\"."),
                  std::string::npos)
            << PlanLine(dialog);
        EXPECT_EQ(WaitForPictureArea(dialog, IDC_IMPORT_PREVIEW, nullptr), "");
        Press(dialog, IDC_WRITE_PALETTE);
        EXPECT_TRUE(WaitUntil([&] { return Checked(dialog, IDC_WRITE_PALETTE); }));
        EXPECT_EQ(PlanLine(dialog), ImportDialogLine(written.plan));
        // The blocks take 13 of the colours.
        EXPECT_NE(PlanLine(dialog).find("; 13 colours written to palette " + std::to_string(palette)),
                  std::string::npos)
            << PlanLine(dialog);
        EXPECT_EQ(WaitForPictureArea(dialog, IDC_IMPORT_PREVIEW, &preview), "");
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        EXPECT_EQ(rom.Read(), written.after) << DescribeDifferences(written.after, rom.Read());

        // The palette on screen holds the picture's colours now.
        dialog = OpenImportDialog(driver, main, entry);
        ASSERT_NE(dialog, nullptr);
        Press(dialog, IDC_WRITE_PALETTE);
        EXPECT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_WRITE_PALETTE); }));
        driver.SetText(dialog, IDC_IMPORT_PATH, picture.path());
        EXPECT_EQ(PlanLine(dialog), "unchanged: nothing written");
        Press(dialog, IDC_PLACE_AT);
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(dialog, IDC_PLACE_ADDRESS); }));
        EXPECT_TRUE(driver.TypeText(dialog, IDC_PLACE_ADDRESS, "F00000"));
        EXPECT_EQ(PlanLine(dialog), ImportDialogLine(matchedPast.plan));
        EXPECT_NE(PlanLine(dialog).find("; colours matched to palette " + std::to_string(palette)), std::string::npos)
            << PlanLine(dialog);
        EXPECT_EQ(WaitForPictureArea(dialog, IDC_IMPORT_PREVIEW, &preview), "");
        driver.Click(dialog, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
    });
    EXPECT_EQ(rom.Read(), written.after) << DescribeDifferences(written.after, rom.Read());
}

// A picture of each of the six sizes into entries of other sizes, in free
// space of the expanded ROM with the palette written, each saved another
// way (bitmaps of 4 and 8 bits, PNGs of every depth): each shows exactly as
// the game decodes it from the file, and Undo takes them all back.
TEST_F(ImportDialogTest, ImportsEachOfTheSixSizesIntoAnyEntry)
{
    Bytes image = GameRomImage();
    image.resize(0x400200, 0);
    ScratchFile rom(".smc", image);
    const TestBitmap bitmaps[] = {
        {32, 32, Noise, SavedAs::Png8Interlaced}, {64, 32, Blocks, SavedAs::Bitmap8},
        {32, 64, Noise, SavedAs::Png4},           {64, 64, Blocks, SavedAs::Bitmap4},
        {128, 64, Noise4, SavedAs::Png2},         {128, 128, Blocks2, SavedAs::Png1Interlaced}};
    const int entries[] = {29, 0, 108, 5, 2, 14};
    std::vector<std::unique_ptr<ScratchFile>> files;
    std::vector<Bytes> after;
    Bytes file = image;
    for (size_t k = 0; k < std::size(bitmaps); ++k)
    {
        files.push_back(std::make_unique<ScratchFile>(ExtensionOf(bitmaps[k]), MakeTestBitmap(bitmaps[k])));
        const int entry = entries[k];
        const EditLayerImport done = ImportedByEditLayer(
            file, Request(entry, files.back()->path(), Placement::FreeSpace, 0, GameRomPaletteOf(entry)));
        ASSERT_EQ(done.plan.outcome, ImportOutcome::Done) << DescribeImport(done.plan);
        file = done.after;
        after.push_back(file);
    }
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        for (size_t k = 0; k < std::size(bitmaps); ++k)
        {
            const int entry = entries[k];
            SCOPED_TRACE(std::to_string(bitmaps[k].width) + " x " + std::to_string(bitmaps[k].height) + " into entry " +
                         std::to_string(entry));
            SelectAndWaitForLine(driver, main, true, entry, k == 0 ? image : after[k - 1]);
            HWND dialog = OpenImportDialog(driver, main, entry);
            ASSERT_NE(dialog, nullptr);
            driver.SetText(dialog, IDC_IMPORT_PATH, files[k]->path());
            Press(dialog, IDC_PLACE_FREE);
            EXPECT_TRUE(WaitUntil([&] { return Checked(dialog, IDC_PLACE_FREE); }));
            EXPECT_TRUE(Checked(dialog, IDC_WRITE_PALETTE));
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_EXPAND_FIRST))) << "the ROM is 4 MiB already";
            driver.Click(dialog, IDOK);
            ASSERT_TRUE(driver.WaitUntilClosed(dialog));
            ASSERT_EQ(rom.Read(), after[k]) << DescribeDifferences(after[k], rom.Read());
            const EntryPicture decoded = ReadEntryPictureIn(after[k], RomMap(kCopierHeaderSize), entry);
            ASSERT_EQ(decoded.problem, PictureProblem::None);
            const ExpectedPicture shown = BitmapExpected(bitmaps[k], BitmapColoursAsShown());
            EXPECT_EQ(decoded.pixels, shown.indices);
            EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &shown), "");
            EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE), DescribeEntryPicture(decoded));
        }
        for (size_t k = std::size(bitmaps); k-- > 0;)
        {
            driver.Command(main, ID_EDIT_UNDO);
            const Bytes& before = k == 0 ? image : after[k - 1];
            ASSERT_TRUE(WaitUntil([&] { return rom.Read() == before; })) << DescribeDifferences(before, rom.Read());
            ASSERT_TRUE(Settle(main));
            EXPECT_EQ(SendDlgItemMessageA(main, IDC_SPRITE_LIST, CB_GETCURSEL, 0, 0), entries[k]);
            EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE),
                      DescribeEntryPicture(ReadEntryPictureIn(before, RomMap(kCopierHeaderSize), entries[k])));
        }
    });
    EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
}

// Ctrl+I (wherever the focus is, the fields included) and the button open
// the dialog for the selected entry; Cancel and Escape write nothing; with no
// ROM there is nothing to import into.
TEST_F(ImportDialogTest, ImportOpensFromTheMenuCtrlIAndTheButton)
{
    const Bytes image = GameRomImage();
    ScratchFile rom(".smc", image);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        driver.Command(main, ID_OTHER_IMPORT);
        driver.Click(main, IDC_IMPORT_PICTURE);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindWindowTitled(ImportCaption(0)), nullptr);

        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        SelectAndWaitForLine(driver, main, true, 12, image);
        EXPECT_EQ(MenuItemText(main, ID_OTHER_IMPORT), "&Import picture...\tCtrl+I");
        for (int focus : {IDC_SPRITE_LIST, IDC_SNES_POINTER})
        {
            SCOPED_TRACE(focus);
            driver.Focus(main, focus);
            ASSERT_TRUE(Settle(main));
            ASSERT_TRUE(PressWithControlAndWait(driver, 'I'));
            HWND dialog = driver.WaitForWindowTitled(ImportCaption(12));
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(GetWindow(dialog, GW_OWNER), main);
            ASSERT_TRUE(driver.PressKey(VK_ESCAPE));
            ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        }
        driver.Click(main, IDC_IMPORT_PICTURE);
        HWND dialog = driver.WaitForWindowTitled(ImportCaption(12));
        ASSERT_NE(dialog, nullptr);
        ScratchFile bmp(".bmp", MakeTestBitmap({64, 64, Blocks}));
        driver.SetText(dialog, IDC_IMPORT_PATH, bmp.path());
        driver.Click(dialog, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_UNDO));
    });
    EXPECT_EQ(rom.Read(), image);
}

// A picture exported from one entry and imported into another, as a PNG
// and as a bitmap, through Browse and its file types: the dialog draws the
// picture in its colours (the palette's, as the export wrote them), and the
// entry then shows it exactly as the one it came from, in the palette the
// import wrote.
TEST_F(ImportDialogTest, ExportedPictureImportsIntoAnotherEntryAsItWasShown)
{
    const Bytes image = GameRomImage();
    ScratchFile rom(".smc", image);
    const int from = 26;
    const int into = 29;
    const ExpectedPicture asExported = FixtureEntryExpected(from, GameRomPaletteOf(from));
    for (const char* extension : {".png", ".bmp"})
    {
        SCOPED_TRACE(extension);
        ScratchFile exported(extension);
        {
            RomOpenResult opened = OpenRomForReading(rom.c_str());
            ASSERT_TRUE(opened.rom);
            ASSERT_EQ(ExportPicture(opened.rom->Stream(), opened.rom->map, from, exported.c_str()).outcome,
                      ExportOutcome::Done);
            opened.rom.reset();
        }
        const EditLayerImport done =
            ImportedByEditLayer(image, Request(into, exported.path(), Placement::InPlace, 0, GameRomPaletteOf(into)));
        ASSERT_EQ(done.plan.outcome, ImportOutcome::Done) << DescribeImport(done.plan);
        const bool png = extension[1] == 'p';
        RunMainWindow([&](const WindowDriver& driver, HWND main) {
            ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
            SelectAndWaitForLine(driver, main, true, into, image);
            driver.Click(main, IDC_IMPORT_PICTURE);
            HWND dialog = driver.WaitForWindowTitled(ImportCaption(into));
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(PlanLine(dialog), "");
            EXPECT_EQ(WaitForPictureArea(dialog, IDC_IMPORT_PREVIEW, nullptr), "");
            driver.Click(dialog, IDC_IMPORT_BROWSE);
            EXPECT_EQ(driver.FileTypes(), (std::vector<std::string>{"Pictures (*.png; *.bmp)",
                                                                    "Windows Bitmap File (*.bmp)", "All Files (*.*)"}));
            if (!png)
            {
                EXPECT_TRUE(driver.ChooseFileType(1));
            }
            EXPECT_TRUE(driver.ChooseFile(exported.path()));
            EXPECT_TRUE(WaitUntil([&] { return ControlText(dialog, IDC_IMPORT_PATH) == exported.path(); }));
            EXPECT_EQ(WaitForPictureArea(dialog, IDC_IMPORT_PREVIEW, &asExported), "");
            EXPECT_TRUE(Checked(dialog, IDC_PLACE_IN_PLACE));
            EXPECT_EQ(PlanLine(dialog), ImportDialogLine(done.plan));
            if (png)
            {
                // The README's picture, with the box that expands the ROM
                // checked; back in place, the box counts for nothing.
                Press(dialog, IDC_PLACE_FREE);
                Press(dialog, IDC_EXPAND_FIRST);
                EXPECT_TRUE(WaitUntil([&] { return Checked(dialog, IDC_EXPAND_FIRST); }));
                EXPECT_NE(PlanLine(dialog).find(", in free space, after expanding the ROM to 4 MiB"),
                          std::string::npos);
                EXPECT_TRUE(SaveScreenshot(dialog, "import-dialog"));
                Press(dialog, IDC_PLACE_IN_PLACE);
                EXPECT_TRUE(WaitUntil([&] { return !IsEnabled(dialog, IDC_EXPAND_FIRST); }));
                EXPECT_EQ(PlanLine(dialog), ImportDialogLine(done.plan));
            }
            driver.Click(dialog, IDOK);
            ASSERT_TRUE(driver.WaitUntilClosed(dialog));
            EXPECT_EQ(rom.Read(), done.after) << DescribeDifferences(done.after, rom.Read());
            // The palette written holds the exported colours, 5 bits a channel as they were.
            EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &asExported), "");
            EXPECT_EQ(ControlText(main, IDC_PICTURE_LINE),
                      DescribeEntryPicture(ReadEntryPictureIn(done.after, RomMap(kCopierHeaderSize), into)));
            if (png)
            {
                EXPECT_TRUE(SaveScreenshot(main, "main-window-imported"));
            }

            driver.Command(main, ID_EDIT_UNDO);
            const ExpectedPicture before = FixtureEntryExpected(into, GameRomPaletteOf(into));
            EXPECT_EQ(WaitForPictureArea(main, IDC_PICTURE, &before), "");
            EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
        });
        EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
    }
}

} // namespace

namespace {

// At an address past the end of the 3 MiB ROM, the import expands it to
// 4 MiB in the same edit: the box says so, checked and grayed, while the
// place lies there, and gives back the user's own choice when it does not.
TEST_F(ImportDialogTest, APlacePastTheEndChecksAndGraysTheExpansionBox)
{
    const Bytes image = GameRomImage();
    ScratchFile rom(".smc", image);
    const int entry = 5;
    ScratchFile picture(".bmp", MakeTestBitmap({64, 64, Blocks}));
    const ImportRequest pastTheEnd = Request(entry, picture.path(), Placement::AtAddress, 0xF01000);
    const EditLayerImport refused = ImportedByEditLayer(image, pastTheEnd, false);
    ASSERT_EQ(refused.plan.outcome, ImportOutcome::ExpansionNeeded);
    const EditLayerImport expanded = ImportedByEditLayer(image, Expanding(pastTheEnd));
    ASSERT_EQ(expanded.plan.outcome, ImportOutcome::Done) << DescribeImport(expanded.plan);
    EXPECT_NE(DescribeImport(expanded.plan).find(", at the address given, after expanding the ROM to 4 MiB"),
              std::string::npos);
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        SelectAndWaitForLine(driver, main, true, entry, image);
        HWND dialog = OpenImportDialog(driver, main, entry);
        ASSERT_NE(dialog, nullptr);
        Press(dialog, IDC_WRITE_PALETTE);
        EXPECT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_WRITE_PALETTE); }));
        driver.SetText(dialog, IDC_IMPORT_PATH, picture.path());
        Press(dialog, IDC_PLACE_AT);
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(dialog, IDC_PLACE_ADDRESS); }));
        EXPECT_TRUE(driver.TypeText(dialog, IDC_PLACE_ADDRESS, "F01000"));
        EXPECT_TRUE(WaitUntil([&] { return Checked(dialog, IDC_EXPAND_FIRST); }));
        EXPECT_FALSE(IsEnabled(dialog, IDC_EXPAND_FIRST));
        EXPECT_EQ(PlanLine(dialog), ImportDialogLine(expanded.plan));
        // Inside the file the box is the user's again: unchecked, and grayed
        // as it is for every place but free space.
        EXPECT_TRUE(driver.TypeText(dialog, IDC_PLACE_ADDRESS, "EF0000"));
        EXPECT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_EXPAND_FIRST); }));
        EXPECT_FALSE(IsEnabled(dialog, IDC_EXPAND_FIRST));
        Press(dialog, IDC_PLACE_FREE);
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(dialog, IDC_EXPAND_FIRST); }));
        EXPECT_FALSE(Checked(dialog, IDC_EXPAND_FIRST));
        Press(dialog, IDC_PLACE_AT);
        EXPECT_TRUE(driver.TypeText(dialog, IDC_PLACE_ADDRESS, "F01000"));
        EXPECT_TRUE(
            WaitUntil([&] { return Checked(dialog, IDC_EXPAND_FIRST) && !IsEnabled(dialog, IDC_EXPAND_FIRST); }));
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        EXPECT_EQ(rom.Read(), expanded.after) << DescribeDifferences(expanded.after, rom.Read());
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(WaitUntil([&] { return rom.Read() == image; })) << DescribeDifferences(image, rom.Read());
    });
    EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
}

} // namespace
