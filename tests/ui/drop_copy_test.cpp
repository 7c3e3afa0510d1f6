// What comes from other programs and goes to them: files dropped from
// Explorer (a WM_DROPFILES built here, in the program's own process, as the
// shell builds it) and the picture copied to the clipboard, read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "picture_check.h"
#include "res/resource.h"
#include "rom_forms.h"
#include "sprite/picture_reader.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "support/png_file.h"
#include "support/rom_image.h"
#include "window_test.h"

namespace {

std::wstring Wide(const std::string& text)
{
    std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &wide[0], static_cast<int>(wide.size()));
    return wide;
}

// The shell's DROPFILES, whose header would bring names of its own here.
struct DropHeader
{
    DWORD pFiles;
    POINT pt;
    BOOL fNC;
    BOOL fWide;
};

// Posts a drop of `paths` onto `window`, which finishes it (and frees it).
void Drop(HWND window, const std::vector<std::string>& paths)
{
    std::wstring list;
    for (const std::string& path : paths)
        list += Wide(path); // each with its terminator
    list += L'\0';
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DropHeader) + list.size() * sizeof(wchar_t));
    auto* files = static_cast<DropHeader*>(GlobalLock(memory));
    files->pFiles = sizeof(DropHeader);
    files->fWide = TRUE;
    memcpy(files + 1, list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

using DropTest = WindowTest;

TEST_F(DropTest, ADroppedRomOpensAndADroppedPictureOpensTheImportDialogWithItsPath)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    ScratchFile other(".sfc", MakeRomImage("EARTH BOUND    "));
    // Told by its first bytes, whatever its name says.
    ScratchFile png(".dat", MakePng(PngDescription()));
    ScratchFile bitmap(".bmp", MakePicture(32, 32));
    const Bytes before = rom.Read();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        EXPECT_NE(GetWindowLongPtrA(main, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
        Drop(main, {png.path()});
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "Open a ROM first.");

        // Several files: the first.
        Drop(main, {rom.path(), other.path()});
        ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == LoadedTitle(rom.path()); }));
        ASSERT_TRUE(SelectEntry(driver, main, 3));

        for (const ScratchFile* picture : {&png, &bitmap})
        {
            Drop(main, {picture->path(), other.path()});
            HWND dialog = driver.WaitForWindowTitled("Import picture into Enemy pic 3");
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(ControlText(dialog, IDC_IMPORT_PATH), picture->path());
            driver.Click(dialog, IDCANCEL);
            ASSERT_TRUE(driver.WaitUntilClosed(dialog));
        }
        EXPECT_EQ(WindowText(main), LoadedTitle(rom.path()));

        // The converter takes a dropped bitmap into its path field.
        driver.Command(main, ID_OTHER_GFX);
        HWND converter = driver.WaitForWindowTitled("BMP->EB Converter & Insertor");
        ASSERT_NE(converter, nullptr);
        Drop(converter, {bitmap.path()});
        EXPECT_TRUE(WaitUntil([&] { return ControlText(converter, IDC_BMP_FILE) == bitmap.path(); }));
        driver.Click(converter, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(converter));

        Drop(main, {other.path()});
        ASSERT_TRUE(WaitUntil([&] { return WindowText(main) == LoadedTitle(other.path()); }));
    });
    EXPECT_EQ(rom.Read(), before) << "a drop wrote to the ROM";
}

// The clipboard's data of `format` as bytes; empty when it has none.
Bytes ClipboardBytes(UINT format)
{
    Bytes bytes;
    if (!OpenClipboard(nullptr))
        return bytes;
    if (HANDLE data = GetClipboardData(format))
    {
        const auto* at = static_cast<const uint8_t*>(GlobalLock(data));
        if (at != nullptr)
            bytes.assign(at, at + GlobalSize(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return bytes;
}

// Empty when `read` is `expected`'s indices in its colours.
std::string CheckReadBack(const Picture& read, const ExpectedPicture& expected)
{
    if (read.width != expected.width || read.height != expected.height)
        return "size " + std::to_string(read.width) + " x " + std::to_string(read.height);
    if (read.indices != expected.indices)
        return "other indices";
    if (read.colourTable.size() != 16)
        return std::to_string(read.colourTable.size()) + " colours";
    for (size_t i = 0; i < 16; ++i)
    {
        const Rgb8 c = read.colourTable[i];
        if ((uint32_t{c.red} << 16 | uint32_t{c.green} << 8 | c.blue) != expected.colours[i])
            return "colour " + std::to_string(i) + " differs";
    }
    return "";
}

using CopyTest = RomFormWindowTest;

INSTANTIATE_TEST_SUITE_P(RomForms, CopyTest, testing::Bool(), RomFormName);

// Copy picture puts the picture shown on the clipboard as a 4-bit CF_DIB and
// a "PNG", both in the palette on screen, colour 0 transparent in the PNG;
// Ctrl+C in a field copies the field's text instead.
TEST_P(CopyTest, CopyPutsTheShownPictureInThePaletteOnScreen)
{
    ScratchFile rom(".smc", FixtureImage(CopierHeader()));
    const int entry = 1;
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        EXPECT_TRUE(MenuItemGrayed(main, ID_EDIT_COPY_PICTURE));
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        driver.SelectListItem(main, IDC_SPRITE_LIST, entry);
        ASSERT_TRUE(Settle(main));
        EXPECT_FALSE(MenuItemGrayed(main, ID_EDIT_COPY_PICTURE));
        for (int palette : {GameRomPaletteOf(entry), 7})
        {
            SCOPED_TRACE("palette " + std::to_string(palette));
            driver.SelectListItem(main, IDC_PALETTE_LIST, palette);
            ASSERT_TRUE(Settle(main));
            // Through the keys, the focus on the window's list.
            driver.Focus(main, IDC_SPRITE_LIST);
            ASSERT_TRUE(PressWithControlAndWait(driver, 'C'));
            const ExpectedPicture expected = FixtureEntryExpected(entry, palette);

            Bytes dib = ClipboardBytes(CF_DIB);
            ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER));
            BITMAPINFOHEADER header;
            memcpy(&header, dib.data(), sizeof header);
            EXPECT_EQ(header.biBitCount, 4);
            EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
            // A bitmap file of it, for the program's own reader.
            Bytes file = {'B', 'M'};
            const uint32_t size = static_cast<uint32_t>(14 + dib.size());
            const uint32_t offset = 14 + 40 + 16 * 4;
            for (uint32_t value : {size, 0u, offset})
                for (int shift = 0; shift < 32; shift += 8)
                    file.push_back(static_cast<uint8_t>(value >> shift));
            file.insert(file.end(), dib.begin(), dib.end());
            Picture fromDib;
            ASSERT_EQ(ReadPictureBytes(file.data(), file.size(), "dib", fromDib).code, PictureReadCode::Ok);
            EXPECT_EQ(CheckReadBack(fromDib, expected), "");

            const Bytes png = ClipboardBytes(RegisterClipboardFormatA("PNG"));
            Picture fromPng;
            ASSERT_EQ(ReadPictureBytes(png.data(), png.size(), "png", fromPng).code, PictureReadCode::Ok);
            EXPECT_EQ(CheckReadBack(fromPng, expected), "");
            ASSERT_EQ(fromPng.tableAlphas.size(), 16u);
            EXPECT_EQ(fromPng.tableAlphas[0], 0);
            EXPECT_EQ(fromPng.tableAlphas[15], 255);
        }

        // In a field, Ctrl+C copies its text.
        driver.Focus(main, IDC_PTR_LOCATION);
        ASSERT_TRUE(PressWithControlAndWait(driver, 'C'));
        const Bytes text = ClipboardBytes(CF_TEXT);
        EXPECT_EQ(std::string(text.begin(), std::find(text.begin(), text.end(), 0)),
                  ControlText(main, IDC_PTR_LOCATION));
        EXPECT_TRUE(ClipboardBytes(CF_DIB).empty());
    });
}

} // namespace
