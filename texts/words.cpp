// The shared words of the texts.
#include "texts/words.h"

#include <cstdio>

#include "game_gfx/colour.h"
#include "game_gfx/picture_layout.h"
#include "rom/sprite_table.h"

// Formats the small pieces that longer texts are put together from: numbers, addresses, file
// ranges, lists, enemies, sizes and colours. The pieces build on one another: RunText uses
// FileOffsetText, ByteCount and RangeText, and the lists of entries and enemies first become
// strings, then go through ListText or ShortListText. The functions keep no state and return new
// strings.
std::string EntryName(int index)
{
    return SpriteEntryDescription(index);
}

std::string GroupedDigits(int64_t value)
{
    std::string digits = std::to_string(value);
    // Works from the right, so an inserted comma does not move the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping at 0 keeps 123 from getting a leading comma.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

std::string ByteCount(size_t count)
{
    return GroupedDigits(static_cast<int64_t>(count)) + " bytes";
}

std::string Address(uint32_t address)
{
    char text[16];
    // Pads to six digits, so 0x1234 reads "$001234"; a longer value keeps all its digits, and the
    // buffer has room for eight.
    snprintf(text, sizeof text, "$%.6X", static_cast<unsigned>(address));
    return text;
}

std::string RangeText(const RomMap& map, const FileRange& range)
{
    // The range's end is one past its last byte, so 1 is taken off before mapping: the last byte
    // itself is placed, not its neighbour. The range must hold at least one byte.
    return Address(map.FileOffsetToSnes(range.start)) + " to " + Address(map.FileOffsetToSnes(range.end - 1));
}

std::string FileOffsetText(int64_t offset)
{
    char text[24];
    snprintf(text, sizeof text, "0x%.6llX", static_cast<unsigned long long>(offset));
    return text;
}

std::string RunText(const RomMap& map, int64_t offset, size_t length)
{
    // Makes the exclusive end that RangeText expects: 1,234 bytes at 0x300200 end at 0x3006D2, and
    // the last byte shown is that of 0x3006D1.
    return FileOffsetText(offset) + ": " + ByteCount(length) + ", " +
           RangeText(map, {offset, offset + static_cast<int64_t>(length)});
}

const char kDryRunEnd[] = "nothing written (dry run)";

std::string ExtendsText(int64_t bytes)
{
    // Starts with a comma because it is added to the end of another phrase; zero or less adds
    // nothing.
    return bytes > 0 ? ", extends the ROM by " + GroupedDigits(bytes) + " bytes" : std::string();
}

std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    return text;
}

std::string ListText(const std::vector<std::string>& items, const char* lastJoin)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
    {
        // The separator goes before each item but the first, and the last item gets `lastJoin`; a
        // single item therefore has none.
        if (i > 0)
            text += i + 1 == items.size() ? lastJoin : ", ";
        text += items[i];
    }
    return text;
}

std::string ShortListText(const std::vector<std::string>& items)
{
    constexpr size_t kNamed = 3;
    if (items.size() <= kNamed)
        return ListText(items);
    std::vector<std::string> named(items.begin(), items.begin() + kNamed);
    // The count goes in as a fourth item, so ListText puts its " and " before it: five items give
    // "a, b, c and 2 more".
    named.push_back(std::to_string(items.size() - kNamed) + " more");
    return ListText(named);
}

std::vector<std::string> NumberTexts(const std::vector<int>& numbers)
{
    std::vector<std::string> texts;
    for (const int number : numbers)
        texts.push_back(std::to_string(number));
    return texts;
}

std::string EntryListText(const std::vector<int>& entries)
{
    std::vector<std::string> numbers = NumberTexts(entries);
    // "Enemy pic 7" names the first; the others by their numbers.
    if (!numbers.empty())
        numbers.front() = EntryName(entries.front());
    // Only the first number was replaced by its name, so 7, 8 and 9 read "Enemy pic 7, 8 and 9".
    return ShortListText(numbers);
}

std::string EnemyNameText(int number, const std::string& name)
{
    return name.empty() ? "Enemy " + std::to_string(number) : name;
}

std::string EnemyText(int number, const std::string& name)
{
    // "Enemy 26" names its number already.
    return name.empty() ? EnemyNameText(number, name) : name + " (" + std::to_string(number) + ")";
}

std::vector<std::string> EnemyTexts(const std::vector<int>& numbers, const std::vector<std::string>& names)
{
    std::vector<std::string> texts;
    // `names` may be shorter than `numbers`: an enemy without a name there is treated as one with
    // an empty name and reads "Enemy 26".
    for (size_t i = 0; i < numbers.size(); ++i)
        texts.push_back(EnemyText(numbers[i], i < names.size() ? names[i] : std::string()));
    return texts;
}

std::string EnemyNamesText(const std::vector<int>& numbers, const std::vector<std::string>& names, const char* lastJoin)
{
    // Names every enemy, however many, where EnemyNamesInALineText stops after three. Both say "no
    // enemy" themselves, since an empty list would give an empty text.
    return numbers.empty() ? "no enemy" : ListText(EnemyTexts(numbers, names), lastJoin);
}

std::string EnemyNamesInALineText(const std::vector<int>& numbers, const std::vector<std::string>& names)
{
    return numbers.empty() ? "no enemy" : ShortListText(EnemyTexts(numbers, names));
}

std::string PictureSizeText(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

std::string SizeValueText(uint8_t sizeValue)
{
    const PictureShape* shape = ShapeOfSizeValue(sizeValue);
    const std::string value = std::to_string(sizeValue);
    // A size value without a shape gives a null pointer, so this must come before the width and
    // height are read.
    if (shape == nullptr)
        return value + " (no picture)";
    return value + (sizeValue > 6 ? " (drawn as " : " (") + PictureSizeText(shape->width, shape->height) + ")";
}

std::string ColourText(const Rgb8& colour)
{
    char text[8];
    // Two digits for each 8-bit channel, the sign and the closing zero fill the eight characters
    // exactly.
    snprintf(text, sizeof text, "#%.2X%.2X%.2X", unsigned{colour.red}, unsigned{colour.green}, unsigned{colour.blue});
    return text;
}

std::string ColourWordText(uint16_t word)
{
    char text[8];
    snprintf(text, sizeof text, "$%.4X", unsigned{word});
    // Shows the converted colour first and the stored word after it, so the exact value can still
    // be read.
    return ColourText(ColourFromBgr555(word)) + " (" + text + ")";
}
