// Small ROM images for the tests.
#include "support/rom_image.h"

#include "rom/rom_file.h"

// The bank stays 0xC1 while both lower bytes follow the entry number: entry 2 gives 0xC10202.
uint32_t FixturePointer(int entry)
{
    return 0xC10000u + 0x0101u * static_cast<uint32_t>(entry);
}

// Falls by one from entry to entry, so neighbouring entries differ in size as well as in pointer.
uint8_t FixtureSize(int entry)
{
    return static_cast<uint8_t>(200 - entry);
}

Bytes MakeRomImage(const std::string& title, size_t length)
{
    Bytes image(length);
    // Steps of 7 make the filler repeat only every 256 bytes; the title and then the table are
    // laid over it.
    for (size_t i = 0; i < length; ++i)
        image[i] = static_cast<uint8_t>(i * 7 + 3);
    for (size_t i = 0; i < title.size() && kRomTitleOffset + i < length; ++i)
        image[kRomTitleOffset + i] = static_cast<uint8_t>(title[i]);
    for (int entry = 0; entry < kSpriteEntryCount; ++entry)
    {
        const size_t at = kSpriteTableStart + size_t{kSpriteEntrySize} * entry;
        const uint32_t pointer = FixturePointer(entry);
        const uint8_t bytes[5] = {static_cast<uint8_t>(pointer), static_cast<uint8_t>(pointer >> 8),
                                  static_cast<uint8_t>(pointer >> 16), static_cast<uint8_t>(pointer >> 24),
                                  FixtureSize(entry)};
        // Checked byte by byte, so a length that ends in the middle of an entry still gets that
        // entry's first bytes.
        for (size_t k = 0; k < 5 && at + k < length; ++k)
            image[at + k] = bytes[k];
    }
    return image;
}

// Changes its own copy of the image, which must reach past the entry's five bytes, as no length is
// checked here.
Bytes WithEntry(Bytes image, int entry, uint32_t pointer, uint8_t sizeValue)
{
    const size_t at = kSpriteTableStart + size_t{kSpriteEntrySize} * static_cast<size_t>(entry);
    for (size_t k = 0; k < 4; ++k)
        image[at + k] = static_cast<uint8_t>(pointer >> (8 * k));
    image[at + 4] = sizeValue;
    return image;
}
