// Matching a picture's colours to a palette.
#include "edit/colour_match.h"

#include <array>
#include <cstddef>

namespace {

// Every colour at 5 bits a channel is one of 2^15 BGR555 words.
constexpr size_t kColourWords = size_t{1} << 15;
// Negative, so it cannot be mistaken for a palette index; the signed 8-bit type still has room for
// 16, which ReadOwnColours uses as a mark.
constexpr int8_t kNoColour = -1;

// Details are kept for the first three misses only; `missing` goes on counting all of them.
constexpr size_t kMostMisses = 3;

// Rows are kCanvasSide apart and not the picture's width, so pixel (3, 2) is at 2 * kCanvasSide +
// 3. A smaller picture therefore fills the canvas's top left corner.
size_t CanvasOffset(int x, int y)
{
    return static_cast<size_t>(y) * kCanvasSide + static_cast<size_t>(x);
}

// The colour of an index of the picture's table: black past its end, as a
// bitmap's pixel of that index is.
Rgb8 TableColour(const Picture& picture, int index)
{
    return static_cast<size_t>(index) < picture.colourTable.size() ? picture.colourTable[static_cast<size_t>(index)]
                                                                   : Rgb8{};
}

// True for a picture without pixels. Other code relies on this check when it looks at 16 table
// entries only.
bool IndicesBelow16(const Picture& picture)
{
    for (const uint8_t index : picture.indices)
        if (index >= kPaletteColours)
            return false;
    return true;
}

bool HasTransparentPixel(const Picture& picture)
{
    for (const Rgba8& pixel : picture.pixels)
        if (pixel.alpha == 0)
            return true;
    return false;
}

// Makes a converted copy for the result; the matching itself works on the request's own colours.
Palette ShownPalette(const Palette& colours)
{
    Palette shown;
    for (int i = 0; i < kPaletteColours; ++i)
        shown[i] = AsShown(colours[i]);
    return shown;
}

// The request's palette as the ROM holds it, and nothing else decided yet.
ColourMatch MatchOf(const ColourMatchRequest& request, ColourReading reading)
{
    ColourMatch match;
    match.palette = request.palette;
    match.reading = reading;
    match.colours = ShownPalette(request.colours);
    return match;
}

// The first pixel in row order that is neither opaque nor fully transparent
// refuses the picture; false when there is none.
bool RefusePartlyTransparent(const Picture& picture, ColourMatch& match)
{
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            const uint8_t alpha = picture.PixelAt(x, y).alpha;
            if (alpha != 0 && alpha != 255)
            {
                match.code = ColourMatchCode::PartlyTransparent;
                match.x = x;
                match.y = y;
                match.alpha = alpha;
                return true;
            }
        }
    }
    return false;
}

// The palette colours an opaque pixel may take, from `lowest` to 15, by their
// BGR555 word: the lowest index of each word, kNoColour for none.
struct PaletteWords
{
    // Index 0 is the transparent colour. When the picture has transparent pixels, opaque ones may
    // take 1 to 15 only, or they would vanish among them.
    int lowest = 0;
    std::vector<int8_t> index = std::vector<int8_t>(kColourWords, kNoColour);

    PaletteWords(const Palette& palette, bool transparent) : lowest(transparent ? 1 : 0)
    {
        // Runs downwards so that the lowest index is written last and wins: if colours 3 and 7 are
        // equal, their word ends up at 3.
        for (int i = kPaletteColours - 1; i >= lowest; --i)
            index[Bgr555FromColour(palette[i])] = static_cast<int8_t>(i);
    }

    int IndexOf(const Rgb8& colour) const { return index[Bgr555FromColour(colour)]; }
};

// The shift picks one 5-bit channel: 0, 5 or 10. For 0x001F and 0x001C at shift 0 the difference
// is 31 - 28 = 3, and the result 9.
int ChannelDistance(uint16_t a, uint16_t b, int shift)
{
    const int difference = (a >> shift & 0x1F) - (b >> shift & 0x1F);
    return difference * difference;
}

// The palette colour, from `lowest` on, least far from `colour` by the sum of
// the squared differences of its 5-bit channels; of equal distances the lowest.
int NearestColour(const Palette& palette, int lowest, const Rgb8& colour)
{
    const uint16_t word = Bgr555FromColour(colour);
    int nearest = lowest;
    // No distance is negative, so -1 marks that nothing has been compared yet and the first colour
    // is always taken.
    int least = -1;
    for (int i = lowest; i < kPaletteColours; ++i)
    {
        const uint16_t other = Bgr555FromColour(palette[i]);
        const int distance =
            ChannelDistance(word, other, 0) + ChannelDistance(word, other, 5) + ChannelDistance(word, other, 10);
        // The strict comparison keeps the earlier index when two distances are equal.
        if (least < 0 || distance < least)
        {
            least = distance;
            nearest = i;
        }
    }
    return nearest;
}

// Each run of equal colours whose first a pixel took.
std::vector<std::vector<int>> EqualColoursTaken(const Palette& palette, int lowest,
                                                const std::array<bool, kPaletteColours>& taken)
{
    std::vector<std::vector<int>> runs;
    for (int i = lowest; i < kPaletteColours; ++i)
    {
        // PaletteWords hands out the lowest index of equal colours, so a later equal one is not
        // marked as taken and no run is listed twice.
        if (!taken[static_cast<size_t>(i)])
            continue;
        std::vector<int> equal = {i};
        for (int j = i + 1; j < kPaletteColours; ++j)
            if (Bgr555FromColour(palette[j]) == Bgr555FromColour(palette[i]))
                equal.push_back(j);
        if (equal.size() > 1)
            runs.push_back(equal);
    }
    return runs;
}

// Copies the indices as they are, without looking at colours or alpha. The match was settled by
// the caller and is passed through unchanged.
ColourMatch ReadIndexForIndex(const Picture& picture, ColourMatch match, SpriteCanvas& canvas)
{
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            canvas.pixels[CanvasOffset(x, y)] = picture.IndexAt(x, y);
    return match;
}

// An indexed picture's colours at the indices it uses are the palette's.
bool UsesThePalettesColours(const Picture& picture, const Palette& palette)
{
    std::array<bool, 256> used{};
    for (const uint8_t index : picture.indices)
        used[index] = true;
    // Looking at 16 entries is enough because the caller has made sure with IndicesBelow16 that no
    // pixel has a higher index. Table entries that no pixel uses may differ from the palette.
    for (int i = 0; i < kPaletteColours; ++i)
        if (used[static_cast<size_t>(i)] && Bgr555FromColour(TableColour(picture, i)) != Bgr555FromColour(palette[i]))
            return false;
    return true;
}

// The indices of an indexed picture's table, ascending, whose pixels could not
// be read by colour against the palette.
std::vector<int> IndicesNotInPalette(const Picture& picture, const Palette& palette)
{
    const PaletteWords words(palette, HasTransparentPixel(picture));
    std::array<bool, 256> missing{};
    for (size_t i = 0; i < picture.pixels.size(); ++i)
    {
        const Rgba8& pixel = picture.pixels[i];
        // Fully transparent pixels need no colour. A partly transparent one counts as missing
        // whatever its colour is, since ReadAgainstPalette refuses it.
        if (pixel.alpha != 0 && (pixel.alpha != 255 || words.IndexOf(pixel.Colour()) == kNoColour))
            missing[picture.indices[i]] = true;
    }
    std::vector<int> indices;
    for (int i = 0; i < 256; ++i)
        if (missing[static_cast<size_t>(i)])
            indices.push_back(i);
    return indices;
}

// Gives each opaque pixel the palette index of its colour at 5 bits a channel. On failure the
// canvas may be partly filled, and the caller clears it.
ColourMatch ReadAgainstPalette(const Picture& picture, const ColourMatchRequest& request, SpriteCanvas& canvas)
{
    ColourMatch match = MatchOf(request, ColourReading::ByColour);
    if (RefusePartlyTransparent(picture, match))
        return match;
    match.transparent = HasTransparentPixel(picture);
    const PaletteWords words(request.colours, match.transparent);
    std::array<bool, kPaletteColours> taken{};
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            const Rgba8& pixel = picture.PixelAt(x, y);
            // Nothing is written for a transparent pixel; it keeps what ClearCanvas put there.
            if (pixel.alpha == 0)
                continue;
            const int index = words.IndexOf(pixel.Colour());
            if (index != kNoColour)
            {
                canvas.pixels[CanvasOffset(x, y)] = static_cast<uint8_t>(index);
                taken[static_cast<size_t>(index)] = true;
                continue;
            }
            // The nearest colour is only reported with the miss; it is not put on the canvas. The
            // scan goes on after a miss, so that `missing` is the total.
            if (match.misses.size() < kMostMisses)
                match.misses.push_back(
                    {x, y, pixel.Colour(), NearestColour(request.colours, words.lowest, pixel.Colour())});
            ++match.missing;
        }
    }
    if (match.missing > 0)
    {
        match.code = ColourMatchCode::NotInPalette;
        return match;
    }
    match.equalColours = EqualColoursTaken(request.colours, words.lowest, taken);
    return match;
}

// Builds a palette from the picture's own colours in the order in which they first appear, row by
// row. Colours that agree in their 5-bit channels share one entry.
ColourMatch ReadOwnColours(const Picture& picture, const ColourMatchRequest& request, SpriteCanvas& canvas)
{
    ColourMatch match = MatchOf(request, ColourReading::ByColour);
    if (RefusePartlyTransparent(picture, match))
        return match;
    match.transparent = HasTransparentPixel(picture);
    match.writesPalette = true;
    match.firstWritten = match.transparent ? 1 : 0;
    // Each word's index in the palette being made; kPaletteColours for a
    // colour past the room.
    std::vector<int8_t> index(kColourWords, kNoColour);
    // The next free entry. With transparent pixels it starts at 1, so entry 0 keeps the colour
    // from the request.
    int next = match.firstWritten;
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            const Rgba8& pixel = picture.PixelAt(x, y);
            if (pixel.alpha == 0)
                continue;
            const uint16_t word = Bgr555FromColour(pixel.Colour());
            if (index[word] == kNoColour)
            {
                // Counts all distinct colours, those without room too, so that the result can tell
                // how many the picture has.
                ++match.colourCount;
                if (next < kPaletteColours)
                {
                    match.colours[next] = ColourFromBgr555(word);
                    index[word] = static_cast<int8_t>(next++);
                }
                else
                {
                    // Just the first colour without room sets the code and the position; later
                    // ones add to the count alone.
                    if (match.code == ColourMatchCode::Ok)
                    {
                        match.code = ColourMatchCode::TooManyColours;
                        match.x = x;
                        match.y = y;
                    }
                    // Marks the word as seen, so that it is counted once. 16 is no valid index,
                    // but it does not get out: the caller clears the canvas when the code is not
                    // Ok.
                    index[word] = kPaletteColours;
                }
            }
            canvas.pixels[CanvasOffset(x, y)] = static_cast<uint8_t>(index[word]);
        }
    }
    // With transparent pixels and three colours, `next` goes from 1 to 4, and 4 - 1 = 3 colours
    // were written.
    match.writtenColours = next - match.firstWritten;
    return match;
}

} // namespace

int MostOwnColours(bool transparent)
{
    return transparent ? kPaletteColours - 1 : kPaletteColours;
}

ColourMatch MatchPictureColours(const Picture& picture, const ColourMatchRequest& request, SpriteCanvas& canvas)
{
    ClearCanvas(canvas);
    ColourMatch match;
    // An indexed picture that uses an index of 16 or more is read by its colours, like one without
    // a table.
    if (picture.IsIndexed() && IndicesBelow16(picture))
    {
        match = MatchOf(request, ColourReading::IndexForIndex);
        if (request.writeColours)
        {
            match.writesPalette = true;
            match.writtenColours = kPaletteColours;
            // All 16 entries are taken from the picture's table, used or not; entries past its end
            // become black.
            for (int i = 0; i < kPaletteColours; ++i)
                match.colours[i] = AsShown(TableColour(picture, i));
            return ReadIndexForIndex(picture, match, canvas);
        }
        if (UsesThePalettesColours(picture, request.colours))
            return ReadIndexForIndex(picture, match, canvas);
        // The table does not agree with the palette at the indices used, perhaps because the same
        // colours stand in another order. Reading by colour finds them wherever they are.
        ColourMatch byColour = ReadAgainstPalette(picture, request, canvas);
        if (byColour.code == ColourMatchCode::Ok)
            return byColour;
        // The failed reading may have left pixels behind. The picture's own indices are used after
        // all, and `notInPalette` lists those whose colours the palette lacks.
        ClearCanvas(canvas);
        match.notInPalette = IndicesNotInPalette(picture, request.colours);
        return ReadIndexForIndex(picture, match, canvas);
    }
    match =
        request.writeColours ? ReadOwnColours(picture, request, canvas) : ReadAgainstPalette(picture, request, canvas);
    // A refused picture leaves an empty canvas and the request's palette; ReadOwnColours may have
    // replaced some of its colours before it ran out of room.
    if (match.code != ColourMatchCode::Ok)
    {
        ClearCanvas(canvas);
        match.colours = ShownPalette(request.colours);
    }
    return match;
}
