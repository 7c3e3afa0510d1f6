// A picture's colours against one of the game's palettes: whether it is read
// index for index or by colour, the 16-colour index of each of its pixels,
// and, when its colours are to be written, the palette they make. Pure, over
// the picture value and the palette's colours: what an import, a palette
// write or a preview asks before it writes or shows anything.
#pragma once

#include <cstdint>
#include <vector>

#include "game_gfx/colour.h"
#include "sprite/picture.h"
#include "sprite/sprite_canvas.h"

enum class ColourReading
{
    // Each pixel's index in the file is its colour: an indexed picture whose
    // indices are all below 16, whose colours are the palette's where it
    // uses them or are written as they stand.
    IndexForIndex,
    // Each pixel takes the index of its colour (5 bits a channel) in the
    // palette, or in the palette its own colours make.
    ByColour,
};

enum class ColourMatchCode
{
    Ok,
    // A pixel is neither opaque nor fully transparent: the first in row
    // order, at `x`, `y`, with its `alpha`.
    PartlyTransparent,
    // `missing` pixels have a colour that is in no colour of the palette
    // they may take; `misses` are the first three in row order.
    NotInPalette,
    // With the picture's colours written: it has `colourCount` colours
    // (beside its transparent pixels, when `transparent`), more than the
    // palette has room for; the first pixel of the one too many is at `x`,
    // `y`.
    TooManyColours,
};

struct ColourMatchRequest
{
    // The palette's number, 0 to 31, which the texts name.
    int palette = 0;
    // Its 16 colours as the ROM holds them (DecodePalette's).
    Palette colours{};
    // The picture's colours are to be written into the palette.
    bool writeColours = false;
};

// A pixel whose colour is in no colour of the palette, with the palette
// colour nearest to it.
struct ColourMiss
{
    int x = 0;
    int y = 0;
    Rgb8 colour;
    int nearest = 0;
};

struct ColourMatch
{
    ColourMatchCode code = ColourMatchCode::Ok;
    // The request's palette.
    int palette = 0;
    ColourReading reading = ColourReading::IndexForIndex;
    // The palette is to be written, as `colours`; its `writtenColours`
    // colours from `firstWritten` on are the picture's (16 from 0 when an
    // indexed picture's table is written as it stands).
    bool writesPalette = false;
    int firstWritten = 0;
    int writtenColours = 0;
    // The colours the picture shows in, as the ROM holds them (8 to 5 to 8
    // bits): the palette to write, or else (and on a refusal) the request's.
    Palette colours{};
    // The picture has a fully transparent pixel: its opaque pixels took (or
    // were given) colours 1 to 15 only.
    bool transparent = false;
    // Read index for index against a palette: the indices of the picture's
    // colour table, ascending, whose colours are in no colour of it that a
    // pixel may take (partly transparent ones among them). The picture shows
    // in the palette's colours there.
    std::vector<int> notInPalette;
    // Read by colour against the palette: each run of equal colours of the
    // palette (ascending indices, 5 bits a channel) whose first some pixel
    // took, by lowest index first.
    std::vector<std::vector<int>> equalColours;
    // PartlyTransparent and TooManyColours: the pixel named.
    int x = 0;
    int y = 0;
    int alpha = 0;
    // NotInPalette.
    int64_t missing = 0;
    std::vector<ColourMiss> misses;
    // TooManyColours: how many colours the picture has in all (its opaque
    // ones beside its transparent pixels).
    int colourCount = 0;
};

// The most colours a picture's own can fill in a palette: all 16, or 15
// beside its transparent pixels, which keep colour 0.
int MostOwnColours(bool transparent);

// Reads `picture`'s colours against the request's palette, as every reader of
// pictures but the converter does. On Ok the canvas holds each pixel's index
// at the picture's place from the top left and 0 everywhere else; on a
// refusal it is all 0. The picture is the readers' (at most 256 x 256); its
// size against the game's is not checked here.
//
// - Index for index: an indexed picture whose every index is below 16, when
//   its table's colours at the indices it uses are the palette's, or when its
//   colours are written (then its table's first 16 entries as they stand,
//   black where it has fewer). Its alphas are not looked at. When some colour
//   it uses is in no colour of the palette, it is read so too, and
//   `notInPalette` names them.
// - By colour: every other picture, and an indexed one whose colours all are
//   in the palette at other indices. A fully transparent pixel takes 0;
//   beside one, opaque pixels take colours 1 to 15 only; of equal colours,
//   the lowest. With the colours written, the picture's distinct colours
//   fill the palette from 0 (from 1 beside transparent pixels, colour 0 kept)
//   in the order first met, rows from the top, each from the left; the
//   palette's other colours stay.
ColourMatch MatchPictureColours(const Picture& picture, const ColourMatchRequest& request, SpriteCanvas& canvas);
