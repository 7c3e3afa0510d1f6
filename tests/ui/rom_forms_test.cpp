// The ROM's two forms in the windows: the same edits made through the
// windows on the game-like fixture ROM with its 512-byte copier header and
// on the same image without it give the same results: the files after them
// differ exactly by the header's 512 bytes, and the exported bitmap is the
// same.
#include <gtest/gtest.h>

#include <cstdio>

#include "res/resource.h"
#include "rom_forms.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "window_test.h"

namespace {

struct FormResult
{
    Bytes rom;
    Bytes exported;
};

// Selects the entry, imports the bitmap through the import dialog at the
// place its radio button `place` names (with `address` for At $, answering
// Yes when `notFree` says the place asks first), and waits until the dialog
// has closed.
void ImportInto(const WindowDriver& driver, HWND main, int entry, const std::string& path, int place,
                const std::string& address, bool notFree = false)
{
    driver.SelectListItem(main, IDC_SPRITE_LIST, entry);
    ASSERT_TRUE(Settle(main));
    driver.Command(main, ID_OTHER_IMPORT);
    HWND dialog = driver.WaitForWindowTitled("Import picture into Enemy pic " + std::to_string(entry));
    ASSERT_NE(dialog, nullptr);
    driver.SetText(dialog, IDC_IMPORT_PATH, path);
    PostMessageA(GetDlgItem(dialog, place), BM_CLICK, 0, 0);
    if (!address.empty())
    {
        EXPECT_TRUE(driver.TypeText(dialog, IDC_PLACE_ADDRESS, address));
    }
    ASSERT_TRUE(Settle(dialog));
    driver.Click(dialog, IDOK);
    if (notFree)
    {
        EXPECT_NE(driver.AnswerMessageBox(IDYES).window, nullptr);
    }
    ASSERT_TRUE(driver.WaitUntilClosed(dialog));
}

class RomFormsTest : public WindowTest
{
protected:
    FormResult EditThroughTheWindows(bool copierHeader, const std::string& insertedPath,
                                     const std::string& importedPath, const std::string& smallPath);
};

// Apply, Convert and Insert with its Undo and Redo, Export, an import at an
// address, Expand, an import in free space and its Undo and Redo, all
// through the windows, on the fixture in one form.
FormResult RomFormsTest::EditThroughTheWindows(bool copierHeader, const std::string& insertedPath,
                                               const std::string& importedPath, const std::string& smallPath)
{
    ScratchFile rom(".smc", FixtureImage(copierHeader));
    ScratchFile exported(".bmp");
    remove(exported.c_str());
    const std::vector<GameRomEntry>& entries = GameRomEntries();
    RunMainWindow([&](const WindowDriver& driver, HWND main) {
        ASSERT_TRUE(OpenRomThroughMenu(driver, main, rom.path()));
        driver.SelectListItem(main, IDC_SPRITE_LIST, 3);
        ASSERT_TRUE(WaitUntil([&] { return ControlText(main, IDC_PTR_LOCATION) == TableOffsetText(copierHeader, 3); }));
        const std::string pointer = Hex6(entries[26].pointer);
        EXPECT_MESSAGE_BOX(Apply(driver, main, pointer, "6"), "Vorlin", "$" + pointer + "\n6");

        driver.Command(main, ID_OTHER_GFX);
        HWND converter = driver.WaitForWindowTitled("BMP->EB Converter & Insertor");
        ASSERT_NE(converter, nullptr);
        EXPECT_TRUE(driver.TypeText(converter, IDC_BMP_FILE, insertedPath));
        EXPECT_TRUE(driver.TypeText(converter, IDC_INSERT_ADDRESS, "C30000"));
        driver.Click(converter, IDC_CONVERT_INSERT);
        EXPECT_MESSAGE_BOX(driver.AcceptMessageBox(), "Vorlin", "Sprite successfully converted and inserted!");
        driver.Click(converter, IDCANCEL);
        ASSERT_TRUE(driver.WaitUntilClosed(converter));
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
        driver.Command(main, ID_EDIT_REDO);
        ASSERT_TRUE(Settle(main));

        driver.Command(main, ID_OTHER_EXPORT);
        EXPECT_TRUE(driver.ChooseFile(exported.path()));
        ASSERT_TRUE(Settle(main));

        ImportInto(driver, main, 10, importedPath, IDC_PLACE_AT, "C31000", true);

        driver.Command(main, ID_OTHER_EXPAND);
        EXPECT_NE(driver.AnswerMessageBox(IDYES).window, nullptr);
        ASSERT_TRUE(Settle(main));

        ImportInto(driver, main, kShownByNoEnemy, smallPath, IDC_PLACE_FREE, "");
        // The one after it is undone and redone.
        driver.Command(main, ID_EDIT_UNDO);
        ASSERT_TRUE(Settle(main));
        driver.Command(main, ID_EDIT_REDO);
        ASSERT_TRUE(Settle(main));
        driver.Command(main, ID_FILE_CLOSE);
        ASSERT_TRUE(Settle(main));
    });
    FILE* file = fopen(exported.c_str(), "rb");
    FormResult result{rom.Read(), {}};
    if (file != nullptr)
    {
        fclose(file);
        result.exported = exported.Read();
    }
    return result;
}

TEST_F(RomFormsTest, EveryEditGivesTheSameBytesInBothForms)
{
    ScratchFile inserted(".bmp", MakePicture(16, 8));
    ScratchFile imported(".bmp",
                         MakePicture(64, 64, [](int x, int y) { return static_cast<uint8_t>((x / 8 + y / 8) % 16); }));
    ScratchFile small(".bmp", MakePicture(32, 32, [](int x, int y) { return static_cast<uint8_t>((x ^ y) % 16); }));
    const FormResult headered = EditThroughTheWindows(true, inserted.path(), imported.path(), small.path());
    const FormResult bare = EditThroughTheWindows(false, inserted.path(), imported.path(), small.path());

    const Bytes original = GameRomImage();
    ASSERT_EQ(headered.rom.size(), 0x400200u) << "the ROM was not expanded";
    EXPECT_NE(Bytes(headered.rom.begin(), headered.rom.begin() + 0x300200), original) << "nothing was edited";
    const Bytes header(headered.rom.begin(), headered.rom.begin() + 0x200);
    EXPECT_EQ(header, Bytes(original.begin(), original.begin() + 0x200)) << "the copier header changed";
    const Bytes behindHeader(headered.rom.begin() + 0x200, headered.rom.end());
    EXPECT_EQ(behindHeader, bare.rom) << DescribeDifferences(behindHeader, bare.rom);
    ASSERT_FALSE(headered.exported.empty()) << "nothing was exported";
    EXPECT_EQ(headered.exported, bare.exported);
}

} // namespace
