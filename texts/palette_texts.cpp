// The texts of a palette's write and of its colours' changes.
#include "texts/palette_texts.h"

#include "texts/checksum_texts.h"
#include "texts/colour_match_texts.h"
#include "texts/picture_file_texts.h"
#include "texts/picture_texts.h"
#include "texts/rom_texts.h"
#include "texts/words.h"

namespace {

const char kOutsideFileText[] = "The palette lies outside the ROM file.";

} // namespace

std::string PaletteFailureText(const PaletteWrite& result)
{
    // The failed write is looked at before the outcome, which does not record it.
    if (result.written.Failed())
        return WriteResultText(result.written);
    switch (result.outcome)
    {
    case PaletteOutcome::CutShort:
        return CutShortText(result.cutShort);
    case PaletteOutcome::OutsideFile:
        return kOutsideFileText;
    case PaletteOutcome::BitmapRefused:
        return ColourRefusalText(result.colourMatch, ColourTextsFor::CommandLine);
    default:
        return std::string();
    }
}

std::string SwatchText(int index, uint16_t word)
{
    // Colour 0 is marked as transparent by its position in the palette, whatever its word holds.
    return "Colour " + std::to_string(index) + (index == 0 ? ", transparent: " : ": ") + ColourWordText(word);
}

std::vector<std::string> DescribeColourChange(const ColourChangePlan& plan)
{
    std::vector<std::string> lines;
    // The lines follow the order in which the colours were asked for, not their order in the
    // palette.
    for (const ColourSetting& setting : plan.request.colours)
    {
        // The index goes straight into `before` and `after` with no check here, so the plan must
        // already have passed the test that its colours are 0 to 15. Refused plans belong to
        // ColourChangeFailureText.
        const size_t at = static_cast<size_t>(setting.index);
        std::string line = "colour " + std::to_string(setting.index) + ": " + ColourWordText(plan.before[at]);
        // Compares the stored words, so asking for the colour already there reads as unchanged and
        // the same value is not printed twice.
        line += plan.after[at] == plan.before[at] ? ", unchanged" : " to " + ColourWordText(plan.after[at]);
        lines.push_back(line);
    }
    // The checksum concerns the whole change and not one colour, so it gets a single line behind
    // them all.
    if (plan.checksumUpdated)
        lines.push_back(kChecksumUpdated);
    return lines;
}

std::string ColourChangeFailureText(const ColourChangePlan& plan)
{
    if (plan.written.Failed())
        return WriteResultText(plan.written);
    // Made before the switch because two refusals name this colour. The number means something
    // only for those outcomes, and the other cases leave it out.
    const std::string colour = std::to_string(plan.badIndex);
    switch (plan.outcome)
    {
    case ColourChangeOutcome::NoSuchPalette:
        return NoSuchPaletteText(plan.request.palette);
    case ColourChangeOutcome::NoSuchColour:
        return "There is no colour " + colour + ": a palette's colours are 0 to 15.";
    case ColourChangeOutcome::ColourTwice:
        return "Colour " + colour + " is asked for twice.";
    case ColourChangeOutcome::CutShort:
        return CutShortText(plan.cutShort);
    default:
        return std::string();
    }
}
