// One picture saved in each of the forms other editors save pictures in: an
// indexed bitmap, an indexed PNG whose colour table is in another order, a
// truecolour PNG with and without alpha, a 24-bit bitmap. Read by colour
// against the palette of its colours, each is the same picture.
#pragma once

#include <cstdint>
#include <functional>

#include "support/scratch_file.h"

enum class PictureForm
{
    // 4 bits a pixel, the colours as the colour table.
    IndexedBitmap,
    // 4 bits a pixel, the table reversed and each pixel's index with it; no tRNS.
    ReorderedPng,
    RgbPng,
    // Colour 0's pixels fully transparent (and of a colour no palette needs
    // to hold), every other pixel opaque.
    RgbaPng,
    Bitmap24,
};

struct PictureFormCase
{
    const char* name;
    PictureForm form;
};

// Every form, by name.
extern const PictureFormCase kPictureForms[5];

// The `width` x `height` picture whose pixel at x, y (from the top left) has
// colour `index(x, y)` of `colour` (0xRRGGBB), saved as `form`.
Bytes PictureInForm(PictureForm form, int32_t width, int32_t height, const std::function<uint8_t(int x, int y)>& index,
                    const std::function<uint32_t(int index)>& colour);

// `image` (a fixture ROM with its copier header) with palette `number`'s 16
// colours `colour(i)`, at 5 bits a channel.
Bytes WithPaletteColours(Bytes image, int number, const std::function<uint32_t(int index)>& colour);
