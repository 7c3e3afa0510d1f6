// Expected picture areas, worked out pixel by pixel.
#include "picture_check.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "game_gfx/picture_layout.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "window_driver.h"

namespace {

// Works out the colours a picture area or swatch strip must show and compares them with a capture,
// giving the first difference as text or an empty string for a match. Expected pictures keep
// colour indices at their own size together with 16 colours; zoom, centring and the checkerboard
// are applied only during the comparison. The two waiting functions capture and compare again
// until nothing differs, and otherwise return the difference found last.
uint32_t Channel8(unsigned c5)
{
    // Repeats the top three bits at the bottom so the full range is reached: 31 becomes 255 and 16
    // becomes 132, where a plain shift would stop at 248.
    return (c5 << 3 | c5 >> 2) & 0xFF;
}

std::string Hex(uint32_t colour)
{
    char text[16];
    snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour));
    return text;
}

} // namespace

AreaColours ColoursFromBgr555(const std::array<uint16_t, 16>& words)
{
    AreaColours colours{};
    for (size_t i = 0; i < words.size(); ++i)
    {
        const uint16_t word = words[i];
        // Red sits in the low five bits and blue in the high ones, so the order is reversed here:
        // 0x7C00 becomes 0x0000FF. Bit 15 is masked away.
        colours[i] = Channel8(word & 31) << 16 | Channel8(word >> 5 & 31) << 8 | Channel8(word >> 10 & 31);
    }
    return colours;
}

AreaColours FixturePaletteColours(int number)
{
    std::array<uint16_t, 16> words{};
    for (int i = 0; i < 16; ++i)
        words[static_cast<size_t>(i)] = GameRomColour(number, i);
    return ColoursFromBgr555(words);
}

ExpectedPicture VectorExpected(int k, const AreaColours& colours)
{
    const VectorPicture& vector = VectorPictures()[static_cast<size_t>(k)];
    // The result is dereferenced below, so a vector's size value must be one that has a shape.
    const PictureShape* shape = ShapeOfSizeValue(vector.sizeValue);
    // The canvas is shared between calls and has to be cleared first, or pixels of an earlier,
    // larger picture could remain.
    static SpriteCanvas canvas;
    ClearCanvas(canvas);
    ArrangeFromBlockOrder(vector.raw.data(), *shape, canvas);
    ExpectedPicture expected;
    expected.width = shape->width;
    expected.height = shape->height;
    // Canvas rows are kCanvasSide apart, but the indices are packed at the picture's own width.
    // CheckPictureArea relies on that when it looks up y * width + x.
    for (int y = 0; y < shape->height; ++y)
        for (int x = 0; x < shape->width; ++x)
            expected.indices.push_back(canvas.pixels[y * kCanvasSide + x]);
    expected.colours = colours;
    return expected;
}

ExpectedPicture FixtureEntryExpected(int entry, int palette)
{
    return VectorExpected(GameRomEntries()[static_cast<size_t>(entry)].picture, FixturePaletteColours(palette));
}

ExpectedPicture MixedPictureExpected(int width, int height, const AreaColours& colours)
{
    ExpectedPicture expected;
    expected.width = width;
    expected.height = height;
    // Row by row, as in VectorExpected; the mask keeps each index within the 16 colours.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            expected.indices.push_back(MixedColour(x, y) & 0x0F);
    expected.colours = colours;
    return expected;
}

int ExpectedZoom(int areaWidth, int areaHeight, int width, int height)
{
    // Whole division rounds down: a 300 x 260 area gives a 128 x 128 picture zoom 2. A picture
    // larger than the area would give 0, so 1 is the floor. Neither picture side may be 0.
    return std::max(1, std::min(areaWidth / width, areaHeight / height));
}

std::string CheckPictureArea(const CapturedPixels& shown, const ExpectedPicture* picture, uint32_t background)
{
    // Without this an empty capture would skip the loops below and count as a match.
    if (shown.width <= 0 || shown.height <= 0)
        return "nothing was captured";
    int zoom = 1;
    int left = 0;
    int top = 0;
    if (picture != nullptr)
    {
        zoom = ExpectedZoom(shown.width, shown.height, picture->width, picture->height);
        // For 300 pixels and a 256-pixel drawing this is 22. It goes negative when the picture is
        // larger than the area, which then shows the picture's middle part.
        left = (shown.width - picture->width * zoom) / 2;
        top = (shown.height - picture->height * zoom) / 2;
    }
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
        {
            uint32_t expected = background;
            std::string what = "background";
            // These count area pixels from the drawing's corner; only dividing by the zoom gives
            // picture pixels.
            const int px = x - left;
            const int py = y - top;
            if (picture != nullptr && px >= 0 && py >= 0 && px < picture->width * zoom && py < picture->height * zoom)
            {
                // At zoom 2 in a picture 24 wide, px 5 and py 3 give index 1 * 24 + 2 = 26.
                const int index = picture->indices[static_cast<size_t>(py / zoom * picture->width + px / zoom)];
                if (index == 0)
                {
                    // Cells are measured before dividing by the zoom, so they stay 8 area pixels
                    // wide at every zoom.
                    expected = (px / 8 + py / 8) % 2 == 0 ? 0xC0C0C0 : 0xFFFFFF;
                    what = "checkerboard";
                }
                else
                {
                    expected = picture->colours[static_cast<size_t>(index)];
                    what = "colour " + std::to_string(index);
                }
                what += " of picture pixel (" + std::to_string(px / zoom) + ", " + std::to_string(py / zoom) +
                        ") at zoom " + std::to_string(zoom);
            }
            if (shown.At(x, y) != expected)
                return "area pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") of " +
                       std::to_string(shown.width) + " x " + std::to_string(shown.height) + " is " +
                       Hex(shown.At(x, y)) + ", expected " + Hex(expected) + " (" + what + ")";
        }
    return "";
}

uint32_t FaceColour()
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // A COLORREF holds red in its lowest byte, the reverse of the 0x00RRGGBB used here.
    return uint32_t{GetRValue(face)} << 16 | uint32_t{GetGValue(face)} << 8 | GetBValue(face);
}

std::string WaitForPictureArea(HWND window, int id, const ExpectedPicture* expected)
{
    HWND area = GetDlgItem(window, id);
    std::string difference;
    // The wait's own result is not needed: after a timeout `difference` still holds what the last
    // capture got wrong.
    WaitUntil([&] {
        difference = CheckPictureArea(CaptureClient(area), expected, FaceColour());
        return difference.empty();
    });
    return difference;
}

std::string CheckSwatches(const CapturedPixels& shown, const AreaColours* colours)
{
    constexpr int kRing = 2;
    constexpr int kChecker = 4;
    // At least 80 x 5 pixels, so that each cell has a pixel inside its ring; otherwise the loops
    // could compare nothing and pass.
    if (shown.width < 16 * (2 * kRing + 1) || shown.height <= 2 * kRing)
        return "the strip is " + std::to_string(shown.width) + " x " + std::to_string(shown.height);
    // A strip 250 wide has cells of 15, leaving columns 240 to 249 for the face colour.
    const int cell = shown.width / 16;
    for (int x = 16 * cell; x < shown.width; ++x)
        for (int y = 0; y < shown.height; ++y)
            if (shown.At(x, y) != FaceColour())
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") right of the swatches is " +
                       Hex(shown.At(x, y));
    const int top = kRing;
    const int bottom = shown.height - kRing;
    const int middle = top + (bottom - top) / 2;
    // The rings themselves are not compared. With cells of 15, swatch 1 is checked from x 17 to
    // 27.
    for (int index = 0; index < 16; ++index)
        for (int y = top; y < bottom; ++y)
            for (int x = index * cell + kRing; x < (index + 1) * cell - kRing; ++x)
            {
                uint32_t expected = FaceColour();
                if (colours != nullptr)
                    expected = (*colours)[static_cast<size_t>(index)];
                if (colours != nullptr && index == 0 && y >= middle)
                {
                    // Only swatch 0 gets here and its cell starts at x 0, so taking off the ring
                    // is enough.
                    const int cx = (x - kRing) / kChecker;
                    const int cy = (y - middle) / kChecker;
                    expected = (cx + cy) % 2 == 0 ? 0xC0C0C0 : 0xFFFFFF;
                }
                if (shown.At(x, y) != expected)
                    return "swatch " + std::to_string(index) + "'s pixel (" + std::to_string(x) + ", " +
                           std::to_string(y) + ") is " + Hex(shown.At(x, y)) + ", expected " + Hex(expected);
            }
    return "";
}

std::string WaitForSwatches(HWND window, int id, const AreaColours* colours)
{
    HWND strip = GetDlgItem(window, id);
    std::string difference;
    WaitUntil([&] {
        difference = CheckSwatches(CaptureClient(strip), colours);
        return difference.empty();
    });
    return difference;
}
