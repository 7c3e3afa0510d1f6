// Reading the values of vorlin-cli's arguments.
#include "cli/argument_values.h"

#include <cctype>
#include <cstdlib>

#include "game_gfx/colour.h"

#include "rom/rom_map.h"
#include "texts/number_text.h"

namespace {

// A decimal number from 0 to `count` - 1.
bool ParseDecimalBelow(const std::string& text, int count, int& number)
{
    // The number is compared as an unsigned 32-bit value before it is narrowed to int:
    // "4294967295" is refused against `count`, where a cast first would make it -1 and pass. On
    // refusal `number` keeps what the caller had in it.
    uint32_t value = 0;
    if (!ParseWholeUnsignedNumberText(text.c_str(), 10, value) || value >= static_cast<uint32_t>(count))
        return false;
    number = static_cast<int>(value);
    return true;
}

} // namespace

bool ParseAddressArgument(const std::string& text, uint32_t& address)
{
    return ParseWholeUnsignedNumberText(text.c_str(), 16, address);
}

bool ParsePointerArgument(const std::string& text, uint32_t& pointer)
{
    // This is the reader that accepts a sign, unlike the unsigned one used for the other numbers:
    // "-1" reads as 0xFFFFFFFF.
    return ParseWholeNumberText(text.c_str(), 16, pointer);
}

bool ParseEntryArgument(const std::string& text, int& index)
{
    return ParseDecimalBelow(text, kSpriteEntryCount, index);
}

bool ParseEnemyArgument(const std::string& text, int& number)
{
    return ParseDecimalBelow(text, kEnemyCount, number);
}

bool ParsePaletteArgument(const std::string& text, int& number)
{
    return ParseDecimalBelow(text, kPaletteCount, number);
}

bool ParseColourIndexArgument(const std::string& text, int& index)
{
    return ParseDecimalBelow(text, kPaletteColours, index);
}

bool ParseColourArgument(const std::string& text, Rgb8& colour)
{
    constexpr size_t kDigits = 6;
    if (text.size() != kDigits + 1 || text[0] != '#')
        return false;
    // strtoul would itself accept blanks, a sign or "0x", so every character is checked first:
    // "#0x12AB" has the right length but is refused at its "x".
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    // For "#F81020" the shifts give 0xF8, 0xF810 and 0xF81020, and each cast keeps the low 8 bits:
    // 0xF8, 0x10 and 0x20.
    const unsigned long rgb = std::strtoul(text.c_str() + 1, nullptr, 16);
    colour = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
    return true;
}

bool ParseDecimalArgument(const std::string& text, uint32_t& value)
{
    return ParseWholeUnsignedNumberText(text.c_str(), 10, value);
}

bool ParsePictureSizeArgument(const std::string& text, int32_t& width, int32_t& height)
{
    // The first "x" splits the text, so neither number can have "0x" in front: "0x80x40" splits
    // into "0" and "80x40", and the second is refused.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    uint32_t w = 0;
    uint32_t h = 0;
    if (!ParseDecimalArgument(text.substr(0, x), w) || !ParseDecimalArgument(text.substr(x + 1), h))
        return false;
    // Past 31 bits a size is as far out of range as a negative one.
    width = w > 0x7FFFFFFFu ? -1 : static_cast<int32_t>(w);
    // 2147483647 stays as it is and 2147483648 becomes -1. The result is still true, so a caller
    // must check the range itself.
    height = h > 0x7FFFFFFFu ? -1 : static_cast<int32_t>(h);
    return true;
}
