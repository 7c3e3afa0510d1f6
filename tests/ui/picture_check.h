// What a picture area of the windows must show, worked out here from the
// rules the windows follow (the largest whole zoom that fits, centred; colour
// 0 as a checkerboard of #C0C0C0 and #FFFFFF in 8-pixel cells from the
// picture's corner; the colours exactly), and compared with what a capture
// holds, naming the first pixel that differs.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screenshot.h"

using AreaColours = std::array<uint32_t, 16>;

struct ExpectedPicture
{
    // width x height colour indices, row 0 at the top.
    std::vector<uint8_t> indices;
    int width = 0;
    int height = 0;
    AreaColours colours{};
};

// Colours of 8 bits a channel, 0x00RRGGBB, from the game's BGR555 words.
AreaColours ColoursFromBgr555(const std::array<uint16_t, 16>& words);

// The fixture ROM's palette `number` (tests/support/game_rom.h).
AreaColours FixturePaletteColours(int number);

// Vector picture `k` (tests/support/game_rom.h) as the game draws it: its
// tiles arranged from the block order, in `colours`.
ExpectedPicture VectorExpected(int k, const AreaColours& colours);

// The fixture ROM's entry `entry` as it shows, in palette `palette`; the
// entry must show a picture.
ExpectedPicture FixtureEntryExpected(int entry, int palette);

// A picture of support/bmp_file.h's MakePicture (MixedColour's pattern) of
// this size, as it shows in `colours`.
ExpectedPicture MixedPictureExpected(int width, int height, const AreaColours& colours);

// The zoom the area must use for a picture of this size.
int ExpectedZoom(int areaWidth, int areaHeight, int width, int height);

// Empty when `shown` is the picture drawn so, or (`picture` null) the empty
// area in `background`; otherwise what differs first.
std::string CheckPictureArea(const CapturedPixels& shown, const ExpectedPicture* picture, uint32_t background);

// The background the windows fill around a picture: the dialog's face.
uint32_t FaceColour();

// Waits until control `id` of `window` shows `expected` (null: the empty
// area) around it the face colour; empty then, else what differs.
std::string WaitForPictureArea(HWND window, int id, const ExpectedPicture* expected);

// Empty when `shown` is the main window's swatch strip showing `colours` (null:
// grayed, showing none), as the strip's rules give it: 16 equal cells of
// width / 16 pixels from the left, colour 0 first, what is left at the
// right the face colour; inside each cell's ring of 2 pixels its colour
// exactly, or for colour 0 its colour above the middle and below it a
// checkerboard of #C0C0C0 and #FFFFFF in 4-pixel cells, light in its corner;
// the face colour there when grayed. Otherwise what differs first.
std::string CheckSwatches(const CapturedPixels& shown, const AreaColours* colours);

// Waits until control `id` of `window` shows the swatches of `colours`.
std::string WaitForSwatches(HWND window, int id, const AreaColours* colours);
