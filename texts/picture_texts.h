// What the user reads about an entry's picture: why it cannot be shown, the
// line under it in the main window, what an export wrote or why it did not.
#pragma once

#include <string>

#include "edit/entry_graphics.h"
#include "edit/entry_picture.h"
#include "edit/picture_export.h"

// Why the picture cannot be shown: "No picture: the size value is 0.",
// "The pointer $123456 is outside the ROM.", the stream's fault with its
// address, the lengths that do not match; empty with no problem.
std::string PictureProblemText(const EntryPicture& picture);

// The window's line under the picture: "64 x 64, 1,234 bytes compressed,
// palette 5, shown by Starman (26), Starman Super (27), Starman DX (28) and
// 3 more" (ShortListText); the problem's text when there is one.
std::string DescribeEntryPicture(const EntryPicture& picture);

// The same line for the picture drawn in palette `shown`: that palette is
// named, and where none of the enemies that show the picture has it, the
// palettes they have (ShortListText): "64 x 64, 1,234 bytes compressed,
// palette 24 (the game shows it in 5), shown by Starman (26)".
std::string DescribeShownPicture(const EntryPicture& picture, int shown);

// "There is no palette 40: the palettes are 0 to 31."
std::string NoSuchPaletteText(int number);

// What an export wrote: "64 x 64 in palette 5".
std::string DescribeExport(const PictureExport& result);

// Why an export wrote nothing; empty when it was done.
std::string ExportFailureText(const PictureExport& result);

// "the pointer table", "the palettes", "the enemy table", "the ROM's internal header".
const char* GameTableName(GameTableKind kind);

// What a picture's run from `first` to `last` may not overlap: "$C0FF00 to
// $C0FFBF overlaps the ROM's internal header ($C0FFB0 to $C0FFFF)".
std::string OverlapsTableText(uint32_t first, uint32_t last, const RomMap& map, const GameTable& table);

// "2,053 bytes of the game's code or data": what a run writes over.
std::string NotFreeBytesText(int64_t count);

// "not free space: 5,760 bytes of the game's code or data would be
// overwritten": the import's refusal and the converter's warning.
std::string NotFreeSpaceText(int64_t count);
