// The texts of a picture's colours matched to a palette.
#include "texts/colour_match_texts.h"

#include <vector>

#include "texts/words.h"

namespace {

std::string PaletteName(int number)
{
    return "palette " + std::to_string(number);
}

std::string PixelPlace(int x, int y)
{
    return std::to_string(x) + ", " + std::to_string(y);
}

// "at 3, 0 #FF0801 (nearest: colour 5, #F80000)"; a colour that only the
// transparent colour 0 holds says so.
std::string MissText(const ColourMatch& match, const ColourMiss& miss)
{
    std::string text = "at " + PixelPlace(miss.x, miss.y) + " " + ColourText(miss.colour) + " (";
    // The missing colour is compared as AsShown gives it, not as the picture stores it, since the
    // palette's colours are held against what is shown. Without this note a reader would see a
    // colour refused that the palette seems to hold.
    if (match.transparent && AsShown(miss.colour) == match.colours[0])
        text += "colour 0's, which only transparent pixels take; ";
    return text + "nearest: colour " + std::to_string(miss.nearest) + ", " + ColourText(match.colours[miss.nearest]) +
           ")";
}

// Builds one sentence from the count in `missing` and the examples in `misses`. The two can
// differ: `missing` counts the pixels, while `misses` may hold just the first of them.
std::string NotInPaletteText(const ColourMatch& match)
{
    std::string list;
    for (const ColourMiss& miss : match.misses)
        list += (list.empty() ? "" : "; ") + MissText(match, miss);
    const bool one = match.missing == 1;
    const std::string text = GroupedDigits(match.missing) +
                             (one ? " pixel of the picture has a colour" : " pixels of the picture have colours") +
                             " that " + PaletteName(match.palette) + " does not hold";
    // More pixels missed than are listed, so the text says the list is cut. The word "three" is
    // fixed here and has to agree with how many misses the matching keeps: with 40 missing and 3
    // listed it reads "40 pixels ...; the first three: ...".
    if (static_cast<size_t>(match.missing) > match.misses.size())
        return text + "; the first three: " + list + ".";
    return text + ": " + list + ".";
}

// Takes "th" for every number, which suits its one use: the colour after a palette's limit, the
// 16th for a limit of 15 and the 17th for 16.
std::string Ordinal(int number)
{
    return std::to_string(number) + "th";
}

std::string TooManyColoursText(const ColourMatch& match)
{
    // The limit depends on whether the picture has transparent pixels, and so does the wording
    // below. The place given is that of the first colour over the limit.
    const int most = MostOwnColours(match.transparent);
    const std::string colours = std::to_string(match.colourCount) + " colours";
    const std::string first = ": the " + Ordinal(most + 1) + " is first met at " + PixelPlace(match.x, match.y) + ".";
    if (match.transparent)
        return "The picture has " + colours + " beside its transparent pixels, more than the " + std::to_string(most) +
               " a palette holds beside them" + first;
    return "The picture has " + colours + ", more than the " + std::to_string(most) + " of a palette" + first;
}

// The code is looked at before the front end: partial transparency and too many colours can be put
// right only in the picture, so their advice is the same everywhere. The other codes leave the
// first switch and get advice in the front end's own terms.
std::string NextStep(const ColourMatch& match, ColourTextsFor frontEnd)
{
    switch (match.code)
    {
    case ColourMatchCode::PartlyTransparent:
        return "Save the picture with every pixel opaque or fully transparent.";
    case ColourMatchCode::TooManyColours:
        return match.transparent ? "Save the picture with 15 colours or fewer beside its transparent pixels."
                                 : "Save the picture with 16 colours or fewer.";
    default:
        break;
    }
    switch (frontEnd)
    {
    case ColourTextsFor::CommandLine:
        return "Choose the palette with --match-palette, or write the picture's colours with --palette.";
    case ColourTextsFor::Window:
        return "Choose the palette on screen, or check \"Write the picture's colours\".";
    // The import of a folder. It takes no palette option for a single picture, so the advice names
    // the palette the colours were matched to.
    default:
        return "Save the picture in the colours of " + PaletteName(match.palette) +
               ", or write the pictures' colours with --palettes.";
    }
}

} // namespace

std::string ColourWarningText(const ColourMatch& match, ColourTextsFor frontEnd)
{
    // A warning belongs to a picture that was accepted. A refused one gets its words from
    // ColourRefusalText, so the two never speak of the same match.
    if (match.code != ColourMatchCode::Ok || match.notInPalette.empty())
        return "";
    const std::string palette = PaletteName(match.palette);
    const bool one = match.notInPalette.size() == 1;
    const std::string warning = (one ? "Colour " : "Colours ") + ShortListText(NumberTexts(match.notInPalette)) +
                                " of the picture " + (one ? "is" : "are") + " not in " + palette +
                                ": it will show in " + palette + "'s colours. ";
    switch (frontEnd)
    {
    // The command line's advice repeats the palette's number, so that the option can be typed as
    // it stands.
    case ColourTextsFor::CommandLine:
        return warning + "Write the picture's colours with --palette " + std::to_string(match.palette) +
               " to keep them.";
    case ColourTextsFor::Window:
        return warning + "Check \"Write the picture's colours\" to keep them.";
    default:
        return warning + "Write the pictures' colours with --palettes to keep them.";
    }
}

std::string ColourRefusalText(const ColourMatch& match, ColourTextsFor frontEnd)
{
    // Each refusal sets just the reason; the next step is added once, after the switch. Ok returns
    // from inside the switch, as it would otherwise get a next step without a reason.
    std::string text;
    switch (match.code)
    {
    case ColourMatchCode::Ok:
        return "";
    case ColourMatchCode::PartlyTransparent:
        text = "The pixel at " + PixelPlace(match.x, match.y) + " is partly transparent (alpha " +
               std::to_string(match.alpha) + "): the game's pixels are opaque or fully transparent.";
        break;
    case ColourMatchCode::NotInPalette:
        text = NotInPaletteText(match);
        break;
    case ColourMatchCode::TooManyColours:
        text = TooManyColoursText(match);
        break;
    }
    return text + "\n" + NextStep(match, frontEnd);
}

std::string EqualColoursText(const ColourMatch& match)
{
    // Each group lists the numbers of colours that are equal, so its first number serves both to
    // look up the colour and to name the one taken. A group must therefore not be empty. For 3 and
    // 9 the run ends in "colours 3 and 9 (3 taken)".
    std::vector<std::string> runs;
    for (const std::vector<int>& equal : match.equalColours)
        runs.push_back(ColourText(match.colours[equal.front()]) + " as colours " + ListText(NumberTexts(equal)) + " (" +
                       std::to_string(equal.front()) + " taken)");
    return runs.empty() ? "" : PaletteName(match.palette) + " holds " + ListText(runs, ", ");
}

std::string ColourMatchLine(const ColourMatch& match)
{
    if (match.code != ColourMatchCode::Ok)
        return "";
    const std::string palette = PaletteName(match.palette);
    // Asked before the reading, because a picture read index for index can still write its
    // colours, and that has to be reported. Zero written colours get words of their own rather
    // than an empty line.
    if (match.writesPalette)
    {
        const int count = match.writtenColours;
        if (count == 0)
            return "no colour written to " + palette;
        return std::to_string(count) + (count == 1 ? " colour" : " colours") + " written to " + palette;
    }
    if (match.reading == ColourReading::IndexForIndex)
        return "";
    // Equal colours are told only for matched pixels: there a choice between the equal numbers was
    // made, which the user may want to know.
    const std::string equal = EqualColoursText(match);
    return "colours matched to " + palette + (equal.empty() ? "" : "; " + equal);
}
