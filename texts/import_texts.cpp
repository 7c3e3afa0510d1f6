// The texts of an import.
#include "texts/import_texts.h"

#include <algorithm>

#include "game_gfx/picture_layout.h"
#include "rom/sprite_table.h"
#include "texts/checksum_texts.h"
#include "texts/insertion_texts.h"
#include "texts/picture_file_texts.h"
#include "texts/picture_texts.h"
#include "texts/rom_texts.h"
#include "texts/words.h"

namespace {

// Any value other than InPlace and AtAddress reads as free space, so a new Placement needs its own
// case here or it silently takes that wording.
const char* PlacementText(Placement placement)
{
    switch (placement)
    {
    case Placement::InPlace:
        return "in place";
    case Placement::AtAddress:
        return "at the address given";
    default:
        return "in free space";
    }
}

// "$F00000 to $F004D1" of the plan's place.
std::string PlaceText(const ImportPlan& plan)
{
    // Both ends are inclusive: $F00000 to $F004D1 is 0x4D2, or 1,234 bytes.
    return Address(plan.firstAddress) + " to " + Address(plan.lastAddress);
}

// "Enemy pic 7 ($C2A000 to $C2A4FF)", each overlapped entry, as a list in a line.
std::string OverlapsText(const ImportPlan& plan)
{
    std::vector<std::string> named;
    // The range goes through the plan's map because RangeText needs it to turn the entry's range
    // into what the user reads.
    for (const EntryGraphics& graphics : plan.overlaps)
        named.push_back(EntryName(graphics.entry) + " (" + RangeText(plan.map, graphics.range) + ")");
    return ShortListText(named);
}

// The sizes come from kPictureShapes, so the refusal follows that table when a shape is added or
// taken out; only the function's name fixes a number.
std::string SixSizesText()
{
    std::vector<std::string> sizes;
    for (const PictureShape& shape : kPictureShapes)
        sizes.push_back(PictureSizeText(shape.width, shape.height));
    return ListText(sizes, " or ");
}

// What a done import did beside the stream: the entries that share it, the palette.
std::string ImportSideEffects(const ImportPlan& plan)
{
    std::string text;
    // An import in place replaces the very stream the sharing entries use, so they show the new
    // picture too. With any other placement they still point at the old stream, which the branch
    // below reports instead.
    if (!plan.sharing.empty() && plan.request.placement == Placement::InPlace)
    {
        const bool one = plan.sharing.size() == 1;
        text +=
            "; " + EntryListText(plan.sharing) + (one ? " shares it and shows it too" : " share it and show it too");
    }
    else if (!plan.sharing.empty())
    {
        std::vector<int> showing;
        // Splits the sharing entries in two, since one that shows no picture cannot be said to
        // keep the old one. With sharing 33, 34 and 35 and sharingShowNone holding 34, entries 33
        // and 35 keep the old picture and 34 gets the clause of its own below.
        for (int entry : plan.sharing)
            if (std::find(plan.sharingShowNone.begin(), plan.sharingShowNone.end(), entry) ==
                plan.sharingShowNone.end())
                showing.push_back(entry);
        if (!showing.empty())
            text += "; " + EntryListText(showing) +
                    (showing.size() == 1 ? " keeps the old picture" : " keep the old picture");
        if (!plan.sharingShowNone.empty())
            text += "; " + EntryListText(plan.sharingShowNone) +
                    (plan.sharingShowNone.size() == 1 ? " still points there and still shows no picture"
                                                      : " still point there and still show no picture");
    }
    // An indexed picture's table written as it stands is the palette written, as it always was.
    const std::string colours =
        plan.colourMatch.reading == ColourReading::ByColour ? ColourMatchLine(plan.colourMatch) : std::string();
    // A negative palette means none is written. The colour line then stands alone if the picture
    // was read by colour, and nothing is added otherwise.
    if (plan.request.palette >= 0)
    {
        // The colour line takes the place of "palette N written" and is not added to it, so the
        // palette is reported once. The recoloured enemies follow as a "which" clause and
        // therefore must come directly behind this text.
        text += "; " + (colours.empty() ? "palette " + std::to_string(plan.request.palette) + " written" : colours);
        if (!plan.recoloured.empty())
            text += ", which also colours " + EnemyNamesInALineText(plan.recoloured, plan.recolouredNames);
    }
    else if (!colours.empty())
        text += "; " + colours;
    return text;
}

} // namespace

std::string DescribeImport(const ImportPlan& plan, ColourTextsFor frontEnd)
{
    // Unchanged counts only while no read or write failed; otherwise a failure would be reported
    // as a picture that needed no writing. Such a plan goes on to the checks below.
    if (plan.outcome == ImportOutcome::Unchanged && !plan.written.Failed())
        return "unchanged: nothing written";
    // The failure text can hold line breaks for a message box, and OneLine makes it fit this
    // function's promise of a single line.
    if (!plan.Done())
        return OneLine(ImportFailureText(plan, frontEnd));
    // Each optional clause brings its own leading comma or semicolon and is empty when it does not
    // apply, so the pieces can be joined without looking at their neighbours. The conditional
    // expressions need their brackets, because + binds tighter than ?: and would otherwise swallow
    // the text before them.
    return PictureSizeText(plan.width, plan.height) + ": " + ByteCount(plan.rawBytes) + " compressed to " +
           GroupedDigits(static_cast<int64_t>(plan.streamBytes)) + ", " + PlaceText(plan) + ", " +
           PlacementText(plan.request.placement) +
           (plan.notFreeBytes > 0 ? ", over " + NotFreeBytesText(plan.notFreeBytes) : "") +
           (plan.expandedBy > 0 ? ", after expanding the ROM to 4 MiB" : "") + ExtendsText(plan.extendsBy) +
           ImportSideEffects(plan) + ChecksumUpdatedText(plan.checksumUpdated);
}

std::string ImportDialogLine(const ImportPlan& plan)
{
    const std::string line = DescribeImport(plan, ColourTextsFor::Window);
    // The warning is asked for only when the import would go ahead, so a refusal is not followed
    // by a second remark on colours.
    const std::string warning = plan.Done() ? ColourWarningText(plan.colourMatch, ColourTextsFor::Window) : "";
    return warning.empty() ? line : line + "\n" + warning;
}

std::string AddressFieldRefusalText(const std::string& typed)
{
    // An empty field gets a request for an address, since quoting it back would show only a pair
    // of quotation marks.
    if (typed.empty())
        return "Type the address to import the picture at, in hexadecimal.";
    return "\"" + typed + "\" is not a hexadecimal address.";
}

std::string ImportOverwriteQuestion(const ImportPlan& plan)
{
    // The refusal keeps its own line breaks here, and the question follows on a new line. The plan
    // must carry a refusal: for Done the first part is empty and the text would begin with a line
    // break.
    return ImportFailureText(plan) + "\nImport the picture there all the same?";
}

std::string ImportFailureText(const ImportPlan& plan, ColourTextsFor frontEnd)
{
    // A failed read or write is held in `written`, apart from the outcome, and is tested first so
    // that the outcome cannot hide it.
    if (plan.written.Failed())
        return WriteResultText(plan.written);
    const std::string stream = ByteCount(plan.streamBytes);
    switch (plan.outcome)
    {
    case ImportOutcome::BadPalette:
        // Two palettes can be at fault, the one to write and the one to match against. If the one
        // to write is -1 (none) or a real palette, the fault lies with matchPalette, so that
        // number is named. A `palette` of -2 or of kPaletteCount is out of range and is named
        // itself.
        return NoSuchPaletteText(plan.request.palette >= -1 && plan.request.palette < kPaletteCount
                                     ? plan.request.matchPalette
                                     : plan.request.palette);
    case ImportOutcome::CutShort:
        return CutShortText(plan.cutShort);
    case ImportOutcome::BitmapRefused:
        return ColourRefusalText(plan.colourMatch, frontEnd);
    case ImportOutcome::WrongSize:
        return "The picture is " + PictureSizeText(plan.width, plan.height) + ".\nThe game's pictures are " +
               SixSizesText() + ".";
    case ImportOutcome::OutOfRange:
        return kOutOfRangeText;
    case ImportOutcome::ExpansionNeeded:
        return PlaceText(plan) +
               " lies past the end of the ROM: an import there expands the ROM to 4 MiB first, in the same edit.";
    case ImportOutcome::NoFreeSpace:
        // The same outcome has two wordings: when expandFirst is set the advice is to expand the
        // ROM, otherwise the search up to $FFFFFF is said to have found no run inside one bank.
        if (plan.expandFirst)
            return "No free space for the picture's " + stream + " from " + Address(kFreeSpaceStart) +
                   " up.\nExpand the ROM first.";
        return "No run of " + stream + " free inside one bank was found from " + Address(kFreeSpaceStart) +
               " to $FFFFFF.";
    case ImportOutcome::InPlaceUnreadable:
        return "The picture cannot be imported in place.\n" + PictureProblemText(plan.current);
    case ImportOutcome::InPlaceTooLong:
        // Only the first number carries the word for bytes; the second is bare digits because the
        // sentence already gives the unit.
        return "The picture cannot be imported in place: its stream takes " + stream + ", the one there " +
               GroupedDigits(static_cast<int64_t>(plan.oldStreamBytes)) + ".";
    case ImportOutcome::OverlapsGraphics:
        return PlaceText(plan) + " overlaps the graphics of " + OverlapsText(plan) + ".";
    case ImportOutcome::OverlapsTable:
        // The shared overlap text has no full stop, so it is added here.
        return OverlapsTableText(plan.firstAddress, plan.lastAddress, plan.map, plan.table) + ".";
    case ImportOutcome::NotFreeSpace:
        return PlaceText(plan) + " is " + NotFreeSpaceText(plan.notFreeBytes) + ".";
    // Done and Unchanged end here with an empty text, which callers can read as nothing to report.
    default:
        return std::string();
    }
}
