// The fixture ROM's two forms.
#include "rom_forms.h"

#include "edit/entry_picture.h"
#include "res/resource.h"
#include "rom/sprite_table.h"
#include "support/game_rom.h"
#include "texts/picture_texts.h"
#include "window_test.h"

Bytes FixtureImage(bool copierHeader)
{
    return copierHeader ? GameRomImage() : WithoutCopierHeader(GameRomImage());
}

RomMap FixtureMap(bool copierHeader)
{
    // A header size of 0 stands for the bare form, so this must be passed the same flag as the
    // FixtureImage it describes.
    return RomMap(copierHeader ? kCopierHeaderSize : 0);
}

std::string TableOffsetText(bool copierHeader, int index)
{
    // The header moves the whole table, so an entry's two offsets differ by 0x200; entry 3 lies
    // three entry sizes past entry 0 in both forms.
    return Hex6(kSpriteTableCartridgeStart + (copierHeader ? 0x200 : 0) + kSpriteEntrySize * index);
}

std::string RomFormName(const testing::TestParamInfo<bool>& info)
{
    return info.param ? "WithCopierHeader" : "WithoutCopierHeader";
}

void SelectAndWaitForLine(const WindowDriver& driver, HWND main, bool copierHeader, int index, const Bytes& file)
{
    // Worked out from `file` rather than the window, so bytes read before the latest edit would
    // make the wait fail.
    const std::string line = DescribeEntryPicture(ReadEntryPictureIn(file, FixtureMap(copierHeader), index));
    driver.SelectListItem(main, IDC_SPRITE_LIST, index);
    EXPECT_TRUE(WaitUntil([&] {
        // Both must match: two entries can share a picture line, and the offset alone does not
        // show that the line has been updated.
        return ControlText(main, IDC_PTR_LOCATION) == TableOffsetText(copierHeader, index) &&
               ControlText(main, IDC_PICTURE_LINE) == line;
    })) << "entry "
        << index << " shows \"" << ControlText(main, IDC_PICTURE_LINE) << "\", expected \"" << line << "\"";
}
