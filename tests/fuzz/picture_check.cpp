// The fuzz targets' checks of a picture. Not built with coverage
// instrumentation, as the canvas checks are not.
#include "picture_check.h"

#include "canvas_check.h"

namespace {

// Ties the parallel arrays together: pixels[i] must be the colour and alpha that indices[i] picks
// from colourTable and tableAlphas. The lengths are compared before the loop, which uses one index
// for several arrays.
void CheckIndexed(const Picture& picture)
{
    const size_t count = picture.pixels.size();
    Require(picture.indices.size() == count, "an index missing or too many");
    Require(picture.tableAlphas.size() == picture.colourTable.size(), "a colour table without its alphas");
    Require(picture.colourTable.size() <= 256, "a colour table of more than 256 colours");
    const bool png = picture.format == PictureFormat::Png;
    // A bitmap's table may be short or even empty, but not past its depth: at 4 bits, at most 16
    // colours. A PNG's is held only to the 256 above.
    if (png)
        Require(!picture.colourTable.empty(), "an indexed PNG without colours");
    else
        Require(picture.colourTable.size() <= (1u << picture.bitDepth), "a bitmap's table past its bits");
    for (size_t i = 0; i < count; ++i)
    {
        const uint8_t index = picture.indices[i];
        // With 5 colours at 8 bits, index 7 fails for a PNG; in a bitmap it passes, but its pixel
        // must then be a default Rgb8 with alpha 255.
        const bool inTable = index < picture.colourTable.size();
        Require(inTable || !png, "a PNG's index outside its palette");
        Require(index < (1u << picture.bitDepth), "an index wider than its bits");
        const Rgb8 colour = inTable ? picture.colourTable[index] : Rgb8{};
        const uint8_t alpha = inTable ? picture.tableAlphas[index] : 255;
        Require(picture.pixels[i] == Rgba8{colour.red, colour.green, colour.blue, alpha},
                "a pixel not in its entry's colour");
    }
    if (!png)
        for (uint8_t alpha : picture.tableAlphas)
            Require(alpha == 255, "a bitmap's colour table with alpha");
}

} // namespace

void CheckPicture(const Picture& picture)
{
    Require(picture.width >= 1 && picture.width <= kMaxPictureSide && picture.height >= 1 &&
                picture.height <= kMaxPictureSide,
            "accepted size outside 1..256");
    Require(picture.pixels.size() == static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height),
            "a pixel missing or too many");
    const bool png = picture.format == PictureFormat::Png;
    // Depth decides only for bitmaps: an 8-bit grey PNG (type 0) has no indices, an 8-bit bitmap
    // has.
    const bool indexed = png ? picture.pngColourType == 3 : picture.bitDepth <= 8;
    Require(picture.IsIndexed() == indexed, "indices for a picture of colours, or none for an indexed one");
    if (indexed)
    {
        CheckIndexed(picture);
        return;
    }
    Require(picture.colourTable.empty() && picture.tableAlphas.empty(), "a colour table for a picture of colours");
    const bool grey = png && (picture.pngColourType == 0 || picture.pngColourType == 4);
    // Of the PNG types left here, 4 and 6 carry alpha; among bitmaps, only 24-bit ones are held to
    // 0 or 255.
    const bool alphaChannel = png ? picture.pngColourType >= 4 : picture.bitDepth != 24;
    for (const Rgba8& pixel : picture.pixels)
    {
        Require(!grey || (pixel.red == pixel.green && pixel.green == pixel.blue), "a grey pixel in colour");
        // Alpha 0 stays allowed without a channel, since a PNG's tRNS colour key can make single
        // pixels transparent.
        Require(alphaChannel || pixel.alpha == 0 || pixel.alpha == 255, "a partial alpha without an alpha channel");
    }
}

// The PNG target reads every input into the same Picture, so this also catches pixels left from an
// earlier input. Format, depth and colour type are not compared.
void CheckPictureEmpty(const Picture& picture)
{
    Require(picture.width == 0 && picture.height == 0 && picture.pixels.empty() && picture.indices.empty() &&
                picture.colourTable.empty() && picture.tableAlphas.empty(),
            "a refused picture left with pixels");
}
