// The values of vorlin-cli's arguments. Each is taken only when it is wholly
// a number (blanks and "0x" allowed in front), so that a typo in a script
// writes nothing; otherwise the reading is refused. A number with a sign is
// out of range (texts/number_text.h), but for set's pointer, which reads a
// minus sign as the main window's Apply does.
#pragma once

#include <cstdint>
#include <string>

#include "sprite/colour_table.h"

// A Super NES address in hexadecimal.
bool ParseAddressArgument(const std::string& text, uint32_t& address);

// A pointer in hexadecimal, a minus sign negating it modulo 2^32 as Apply's field does.
bool ParsePointerArgument(const std::string& text, uint32_t& pointer);

// A pointer-table entry number, 0 to 109, in decimal.
bool ParseEntryArgument(const std::string& text, int& index);

// An enemy number, 0 to 230, in decimal.
bool ParseEnemyArgument(const std::string& text, int& number);

// A palette number, 0 to 31, in decimal.
bool ParsePaletteArgument(const std::string& text, int& number);

// A colour of a palette, 0 to 15, in decimal.
bool ParseColourIndexArgument(const std::string& text, int& index);

// A colour as "#RRGGBB": "#" and exactly six hexadecimal digits, 8 bits a
// channel.
bool ParseColourArgument(const std::string& text, Rgb8& colour);

// A decimal number.
bool ParseDecimalArgument(const std::string& text, uint32_t& value);

// A picture size "WxH" in pixels, both decimal ("128x64"). The size itself
// is the operation's to check.
bool ParsePictureSizeArgument(const std::string& text, int32_t& width, int32_t& height);
