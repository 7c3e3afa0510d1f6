// Paste picture: the clipboard's picture, put there by the test in the
// program's own process as a pixel editor puts one, taken into the import
// dialog in place of a file and imported to the very ROM its file gives;
// "PNG" before a DIB; the menu item grayed when the Edit menu opens without
// a picture or a ROM; Ctrl+V in a field pasting text there; a path browsed
// in place of the pasted picture.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "edit/edit_fixture.h"
#include "edit/picture_import.h"
#include "res/resource.h"
#include "rom/rom_open.h"
#include "rom_forms.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "support/png_file.h"
#include "texts/import_texts.h"
#include "texts/picture_file_texts.h"
#include "window_test.h"

namespace {

constexpr size_t kFileHeaderBytes = 14;
// 128 x 128, in place; shown by an enemy, so the dialog writes its palette.
constexpr int kEntry = 26;

// A bitmap file's CF_DIB: the file without its file header.
Bytes DibOf(const Bytes& file)
{
    return Bytes(file.begin() + kFileHeaderBytes, file.end());
}

struct ClipboardItem
{
    UINT format;
    Bytes bytes;
};

// Empties the clipboard and puts `items` on it, as a program's Copy does.
bool PutOnClipboard(const std::vector<ClipboardItem>& items)
{
    if (!OpenClipboard(nullptr))
        return false;
    bool put = EmptyClipboard() != FALSE;
    for (const ClipboardItem& item : items)
    {
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, item.bytes.size());
        if (memory == nullptr)
        {
            CloseClipboard();
            return false;
        }
        memcpy(GlobalLock(memory), item.bytes.data(), item.bytes.size());
        GlobalUnlock(memory);
        if (SetClipboardData(item.format, memory) == nullptr)
        {
            GlobalFree(memory);
            put = false;
        }
    }
    return CloseClipboard() && put;
}

UINT PngFormat()
{
    return RegisterClipboardFormatA("PNG");
}

Bytes TextBytes(const std::string& text)
{
    return Bytes(text.c_str(), text.c_str() + text.size() + 1);
}

// Blocks of 16 x 16 pixels, which the game's stream takes in less room than
// the entry's own picture: in place fits.
uint8_t Blocks(int x, int y)
{
    return static_cast<uint8_t>((x / 16 + y / 16 * 3) % 16);
}

uint8_t OtherBlocks(int x, int y)
{
    return static_cast<uint8_t>((x / 32 * 5 + y / 16) % 16);
}

// The import of `picture` into kEntry in place, its palette written, made by
// the edit layer on a copy of `image`; named as the dialog names a pasted
// picture when `source` says so. Run while no window has the ROM open.
struct EditLayerImport
{
    ImportPlan plan;
    Bytes after;
};

EditLayerImport ImportedByEditLayer(const Bytes& image, const std::string& file, const std::string& source)
{
    ImportRequest request;
    request.entry = kEntry;
    EXPECT_EQ(ReadPictureFile(file, request.picture).code, PictureFileCode::Ok);
    request.picture.source = source;
    request.palette = GameRomPaletteOf(kEntry);
    ScratchFile copy(".smc", image);
    RomOpenResult opened = OpenRom(copy.c_str());
    EditLayerImport result;
    EXPECT_TRUE(opened.rom);
    if (!opened.rom)
        return result;
    // As the window imports: with the sum it took when the ROM opened.
    const SumNow sum = SumOf(opened.rom->Stream(), opened.rom->map);
    result.plan = ImportPicture(opened.rom->Stream(), opened.rom->map, request, nullptr, nullptr, sum);
    EXPECT_EQ(result.plan.outcome, ImportOutcome::Done) << DescribeImport(result.plan);
    opened.rom.reset();
    result.after = copy.Read();
    return result;
}

const char kImportCaption[] = "Import picture into Enemy pic 26";

// Whether Paste picture is grayed in the Edit menu as it opens, read while
// it is open, as the user sees it; the menu closed again.
bool PasteGrayedInOpenMenu(const WindowDriver& driver, HWND main)
{
    EXPECT_TRUE(Settle(main));
    PostMessageA(main, WM_SYSCOMMAND, SC_KEYMENU, 'e');
    HWND popup = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
        popup = nullptr;
        while ((popup = FindWindowExA(nullptr, popup, "#32768", nullptr)) != nullptr)
            if (IsWindowVisible(popup))
                return true;
        return false;
    }));
    const bool grayed = MenuItemGrayed(main, ID_EDIT_PASTE_PICTURE);
    EXPECT_TRUE(RunOnUiThread(main, [] { EndMenu(); }));
    EXPECT_TRUE(driver.WaitUntilClosed(popup));
    return grayed;
}

using PasteTest = WindowTest;

// A 4-bit CF_DIB, a 24-bit one, a "PNG" beside a DIB, a program's own V5
// header before its DIB, each pasted by Ctrl+V: through the import dialog,
// "(pasted picture)" in its Bitmap field and its line, to the ROM the
// picture's file gives; Undo takes it back.
TEST_F(PasteTest, APastedPictureImportsToTheRomItsFileGives)
{
    const Bytes image = FixtureImage(true);
    ScratchFile rom(".smc", image);
    ScratchFile bitmap(".bmp", MakePicture(128, 128, Blocks));
    PngDescription pngPicture;
    pngPicture.width = 128;
    pngPicture.height = 128;
    pngPicture.pixel = [](int x, int y) { return unsigned{OtherBlocks(x, y)}; };
    ScratchFile png(".png", MakePng(pngPicture));
    BmpDescription v5Picture;
    v5Picture.width = 128;
    v5Picture.height = -128;
    v5Picture.infoHeaderSize = 124;
    v5Picture.pixel = [](int x, int y) { return OtherBlocks(y, x); };
    ScratchFile v5(".bmp", MakeBmp(v5Picture));
    // 16 colours of its own, which the dialog writes to the palette.
    BmpDescription truecolour;
    truecolour.bitCount = 24;
    truecolour.width = 128;
    truecolour.height = 128;
    truecolour.pixel = Blocks;
    truecolour.colour = [](int index) { return 0x0810F8u + 0x100800u * static_cast<uint32_t>(index); };
    ScratchFile truecolourFile(".bmp", MakeBmp(truecolour));
    // The file imports to the same bytes as its paste.
    EXPECT_EQ(ImportedByEditLayer(image, bitmap.path(), bitmap.path()).after,
              ImportedByEditLayer(image, bitmap.path(), kPastedPictureSource).after);

    struct Case
    {
        const char* name;
        std::vector<ClipboardItem> items;
        const ScratchFile& file;
    };
    const Case cases[] = {
        {"a 4-bit CF_DIB", {{CF_DIB, DibOf(bitmap.Read())}}, bitmap},
        {"a 24-bit CF_DIB", {{CF_DIB, DibOf(truecolourFile.Read())}}, truecolourFile},
        {"a PNG before the DIB beside it", {{CF_DIB, DibOf(bitmap.Read())}, {PngFormat(), png.Read()}}, png},
        {"a V5 header put before the DIB", {{CF_DIBV5, DibOf(v5.Read())}, {CF_DIB, DibOf(bitmap.Read())}}, v5},
    };
    std::vector<EditLayerImport> expected;
    for (const Case& c : cases)
        expected.push_back(ImportedByEditLayer(image, c.file.path(), kPastedPictureSource));
    for (size_t i = 1; i < expected.size(); ++i)
        ASSERT_NE(expected[i - 1].after, expected[i].after) << cases[i].name;

    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        ASSERT_TRUE(SelectEntry(driver, main, kEntry));
        for (size_t i = 0; i < std::size(cases); ++i)
        {
            SCOPED_TRACE(cases[i].name);
            ASSERT_TRUE(PutOnClipboard(cases[i].items));
            driver.Focus(main, IDC_SPRITE_LIST);
            ASSERT_TRUE(PressWithControlAndWait(driver, 'V'));
            HWND dialog = driver.WaitForWindowTitled(kImportCaption);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(ControlText(dialog, IDC_IMPORT_PATH), kPastedPictureSource);
            EXPECT_TRUE(Checked(dialog, IDC_PLACE_IN_PLACE));
            EXPECT_TRUE(Checked(dialog, IDC_WRITE_PALETTE));
            EXPECT_TRUE(WaitUntil([&] {
                return ControlText(dialog, IDC_IMPORT_PLAN) == ImportDialogLine(expected[i].plan);
            })) << ControlText(dialog, IDC_IMPORT_PLAN);
            driver.Click(dialog, IDOK);
            ASSERT_TRUE(driver.WaitUntilClosed(dialog));
            EXPECT_EQ(rom.Read(), expected[i].after) << DescribeDifferences(expected[i].after, rom.Read());

            driver.Command(main, ID_EDIT_UNDO);
            ASSERT_TRUE(Settle(main));
            ASSERT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
        }
    });
    EXPECT_EQ(rom.Read(), image) << DescribeDifferences(image, rom.Read());
}

// Grayed as the Edit menu opens with no ROM, with an empty clipboard and
// with text alone on it, and then Ctrl+V opens nothing; in a text field
// Ctrl+V pastes the clipboard's text, a picture beside it or not.
TEST_F(PasteTest, PasteIsGrayedWithoutAPictureOrARomAndAFieldKeepsCtrlV)
{
    ScratchFile rom(".smc", FixtureImage(true));
    const Bytes dib = DibOf(MakePicture(32, 32));
    const Bytes before = rom.Read();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(PutOnClipboard({{CF_DIB, dib}}));
        EXPECT_TRUE(PasteGrayedInOpenMenu(driver, main)) << "no ROM";
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        EXPECT_FALSE(PasteGrayedInOpenMenu(driver, main));

        struct Case
        {
            const char* name;
            std::vector<ClipboardItem> items;
        };
        const Case cases[] = {
            {"an empty clipboard", {}},
            {"text alone", {{CF_TEXT, TextBytes("C20000")}}},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(PutOnClipboard(c.items));
            EXPECT_TRUE(PasteGrayedInOpenMenu(driver, main));
            driver.Focus(main, IDC_SPRITE_LIST);
            ASSERT_TRUE(PressWithControlAndWait(driver, 'V'));
            ASSERT_TRUE(Settle(main));
            EXPECT_EQ(driver.FindWindowTitled("Import picture into Enemy pic 0"), nullptr);
            EXPECT_EQ(driver.FindMessageBox(), nullptr);
        }

        ASSERT_TRUE(PutOnClipboard({{CF_TEXT, TextBytes("Moth")}, {CF_DIB, dib}}));
        driver.Focus(main, IDC_ENEMY_FIND);
        ASSERT_TRUE(PressWithControlAndWait(driver, 'V'));
        EXPECT_TRUE(WaitUntil([&] { return ControlText(main, IDC_ENEMY_FIND) == "Moth"; }))
            << ControlText(main, IDC_ENEMY_FIND);
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindWindowTitled("Import picture into Enemy pic 0"), nullptr);
    });
    EXPECT_EQ(rom.Read(), before) << DescribeDifferences(before, rom.Read());
}

// A pasted picture that is refused says why in a box, naming "(pasted
// picture)", and no dialog opens; a path browsed into the field in place of
// one taken replaces it, and Import takes that file.
TEST_F(PasteTest, ARefusedPasteSaysWhyAndABrowsedPathReplacesAPastedPicture)
{
    const Bytes image = FixtureImage(true);
    ScratchFile rom(".smc", image);
    ScratchFile bitmap(".bmp", MakePicture(128, 128, OtherBlocks));
    const EditLayerImport fromFile = ImportedByEditLayer(image, bitmap.path(), bitmap.path());
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        ASSERT_TRUE(SelectEntry(driver, main, kEntry));
        ASSERT_TRUE(PutOnClipboard({{PngFormat(), TextBytes("not a picture at all")}}));
        driver.Command(main, ID_EDIT_PASTE_PICTURE);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "(pasted picture) is neither a PNG nor a BMP picture.");
        ASSERT_TRUE(Settle(main));
        EXPECT_EQ(driver.FindWindowTitled(kImportCaption), nullptr);

        ASSERT_TRUE(PutOnClipboard({{CF_DIB, DibOf(MakePicture(128, 128, Blocks))}}));
        driver.Command(main, ID_EDIT_PASTE_PICTURE);
        HWND dialog = driver.WaitForWindowTitled(kImportCaption);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ControlText(dialog, IDC_IMPORT_PATH), kPastedPictureSource);
        driver.Click(dialog, IDC_IMPORT_BROWSE);
        ASSERT_TRUE(driver.ChooseFile(bitmap.path()));
        EXPECT_TRUE(WaitUntil([&] { return ControlText(dialog, IDC_IMPORT_PATH) == bitmap.path(); }));
        EXPECT_TRUE(WaitUntil([&] { return ControlText(dialog, IDC_IMPORT_PLAN) == ImportDialogLine(fromFile.plan); }))
            << ControlText(dialog, IDC_IMPORT_PLAN);
        driver.Click(dialog, IDOK);
        ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        EXPECT_EQ(rom.Read(), fromFile.after) << DescribeDifferences(fromFile.after, rom.Read());
    });
}

} // namespace
