// The words every text of Vorlin is made of, the same in the windows and on
// the command line: numbers with their digits grouped, addresses, sizes,
// lists of entries and enemies, colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rom/rom_map.h"
#include "sprite/colour_table.h"

// 5760 as "5,760".
std::string GroupedDigits(int64_t value);

// An entry as every text names it: "Enemy pic 12", its description in the
// table.
std::string EntryName(int index);

// "1,234 bytes".
std::string ByteCount(size_t count);

// A Super NES address as the user reads it: "$C10000".
std::string Address(uint32_t address);

// Addresses of a run of file offsets of the image `map` places:
// "$C2A000 to $C2A4D1".
std::string RangeText(const RomMap& map, const FileRange& range);

// A file offset as the main window's offset field shows it: "0x0E64EE".
std::string FileOffsetText(int64_t offset);

// A run an edit writes, at a file offset of the image `map` places, with its
// length and its addresses: "0x300200: 1,234 bytes, $F00000 to $F004D1".
std::string RunText(const RomMap& map, int64_t offset, size_t length);

// What a dry run says last.
extern const char kDryRunEnd[];

// What a run past the end of the file does: ", extends the ROM by 1,024 bytes";
// empty for none.
std::string ExtendsText(int64_t bytes);

// A message box's text on one line: its lines joined with blanks.
std::string OneLine(std::string text);

// "a", "a and b", "a, b and c" (or "a, b or c"); empty for none.
std::string ListText(const std::vector<std::string>& items, const char* lastJoin = " and ");

// A list in a line: as ListText up to three items, then the first three and
// how many more: "a, b, c and 3 more".
std::string ShortListText(const std::vector<std::string>& items);

// Each number as its text, for the lists above: {7, 9} gives {"7", "9"}.
std::vector<std::string> NumberTexts(const std::vector<int>& numbers);

// Entries as a list in a line names them (ShortListText), "Enemy pic" once:
// "Enemy pic 7", "Enemy pic 7 and 9", "Enemy pic 7, 8, 9 and 41 more".
std::string EntryListText(const std::vector<int>& entries);

// An enemy's name as the user reads it: the name the table holds, or
// "Enemy 26" when it is empty.
std::string EnemyNameText(int number, const std::string& name);

// The one form an enemy is named by in every text: "Starman (26)"; an enemy
// whose name is empty is "Enemy 26".
std::string EnemyText(int number, const std::string& name);

// EnemyText of each enemy, `numbers` and `names` in the same order.
std::vector<std::string> EnemyTexts(const std::vector<int>& numbers, const std::vector<std::string>& names);

// Every one of the enemies as ListText names them, "Starman (26) and Starman
// Super (27)" (or with `lastJoin` ", " as a field's list of values:
// "Starman (26), Starman Super (27)"); "no enemy" for none.
std::string EnemyNamesText(const std::vector<int>& numbers, const std::vector<std::string>& names,
                           const char* lastJoin = " and ");

// The same as a list in a line names them (ShortListText).
std::string EnemyNamesInALineText(const std::vector<int>& numbers, const std::vector<std::string>& names);

// "64 x 32".
std::string PictureSizeText(int width, int height);

// A size value with the size the game draws: "4 (64 x 64)", "7 (drawn as
// 32 x 32)", "0 (no picture)".
std::string SizeValueText(uint8_t sizeValue);

// "#RRGGBB".
std::string ColourText(const Rgb8& colour);

// A BGR555 word as the game shows its colour, with the word itself:
// "#FFADC6 ($62BF)".
std::string ColourWordText(uint16_t word);
