// Drawing a picture of colour indices as the game shows it: in a palette's
// exact colours, at the largest whole zoom that fits the area, centred, with
// colour 0 (transparent) as a checkerboard. The main window's picture and
// the import dialog's bitmap are drawn by this.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "sprite/colour_table.h"

// Transparent pixels: 8 x 8 screen-pixel cells counted from the picture's
// top-left corner, that corner's cell light grey, alternating with white.
constexpr int kCheckerCell = 8;
constexpr COLORREF kCheckerLight = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kCheckerWhite = RGB(0xFF, 0xFF, 0xFF);

// Colour indices, `stride` bytes a row, row 0 at the top; only each byte's
// low four bits count.
struct IndexedPicture
{
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    ColourTable colours{};
};

struct PicturePlace
{
    // min(area width / picture width, area height / picture height), whole;
    // at least 1, so that a picture larger than the area shows its middle.
    int zoom = 1;
    // The picture's top-left corner in the area (negative when it is larger).
    int left = 0;
    int top = 0;
};

PicturePlace PlacePicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight);

// The colour of the screen pixel at (x, y) of an area showing `picture` at
// `place`; `background` outside the picture.
COLORREF PictureAreaPixel(const IndexedPicture& picture, const PicturePlace& place, int x, int y, COLORREF background);

// Paints `area` of `dc` whole: the picture when it has pixels, otherwise
// only `background`.
void DrawPicture(HDC dc, const RECT& area, const IndexedPicture& picture, COLORREF background);
