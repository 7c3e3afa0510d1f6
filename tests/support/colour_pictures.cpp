// One picture in the forms other editors save it in.
#include "support/colour_pictures.h"

#include "rom/rom_map.h"
#include "support/bmp_file.h"
#include "support/png_file.h"

namespace {

unsigned Channel(uint32_t colour, int channel)
{
    return colour >> (16 - 8 * channel) & 0xFF;
}

} // namespace

const PictureFormCase kPictureForms[5] = {
    {"an indexed bitmap", PictureForm::IndexedBitmap},
    {"an indexed PNG reordered", PictureForm::ReorderedPng},
    {"an RGB PNG", PictureForm::RgbPng},
    {"an RGBA PNG", PictureForm::RgbaPng},
    {"a 24-bit bitmap", PictureForm::Bitmap24},
};

Bytes PictureInForm(PictureForm form, int32_t width, int32_t height, const std::function<uint8_t(int x, int y)>& index,
                    const std::function<uint32_t(int index)>& colour)
{
    if (form == PictureForm::IndexedBitmap || form == PictureForm::Bitmap24)
    {
        BmpDescription bmp;
        bmp.width = width;
        bmp.height = height;
        bmp.bitCount = form == PictureForm::IndexedBitmap ? 4 : 24;
        bmp.pixel = index;
        bmp.colour = colour;
        return MakeBmp(bmp);
    }
    PngDescription png;
    png.width = static_cast<uint32_t>(width);
    png.height = static_cast<uint32_t>(height);
    png.transparentColour0 = false;
    if (form == PictureForm::ReorderedPng)
    {
        png.pixel = [index](int x, int y) { return 15u - index(x, y); };
        png.colour = [colour](int i) { return colour(15 - i); };
        return MakePng(png);
    }
    png.bitDepth = 8;
    png.paletteEntries = 0;
    png.colourType = form == PictureForm::RgbPng ? 2 : 6;
    const bool alpha = form == PictureForm::RgbaPng;
    png.sample = [index, colour, alpha](int x, int y, int channel) {
        if (channel == 3)
            return index(x, y) == 0 ? 0u : 255u;
        const bool transparent = alpha && index(x, y) == 0;
        return Channel(transparent ? 0x123456u : colour(index(x, y)), channel);
    };
    return MakePng(png);
}

Bytes WithPaletteColours(Bytes image, int number, const std::function<uint32_t(int index)>& colour)
{
    const auto at = static_cast<size_t>(RomMap(kCopierHeaderSize).PaletteOffset(number));
    for (int i = 0; i < 16; ++i)
    {
        const uint32_t c = colour(i);
        const uint16_t word = static_cast<uint16_t>((c >> 19 & 0x1F) | (c >> 11 & 0x1F) << 5 | (c >> 3 & 0x1F) << 10);
        image[at + 2 * static_cast<size_t>(i)] = static_cast<uint8_t>(word);
        image[at + 2 * static_cast<size_t>(i) + 1] = static_cast<uint8_t>(word >> 8);
    }
    return image;
}
