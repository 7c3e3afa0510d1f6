// The texts of the tile records.
#include "texts/insertion_texts.h"

#include "texts/file_texts.h"
#include "texts/picture_texts.h"
#include "texts/rom_texts.h"
#include "texts/words.h"

const char kBitmapWriteFailedText[] = "Error writing the bitmap file.";
const char kOutOfRangeText[] = "Address out of range.\nThe picture must fit between $C00000 and $FFFFFF.";

// Gives null, not an empty text, when there is no refusal. InsertionResultText and DescribePlan
// turn the result into a std::string, which must not be built from null, so they call this only
// for the BitmapRefused outcome.
const char* BitmapRefusalText(BitmapLoadResult result)
{
    switch (result)
    {
    case BmpOpenFailed:
        return "Error opening bitmap file.";
    case BmpTooLarge:
        return "Bitmap dimensions out of range.\nMaximum dimensions are 256x256.";
    case BmpNot16Color:
        return "File is not a 16-color bitmap file.";
    case BmpCompressed:
        return "Bitmap is compressed. This program will load only uncompressed bitmap files.";
    default:
        return nullptr;
    }
}

namespace {

// "$C0FF00 to $C0FFBF overlaps the ROM's internal header ($C0FFB0 to $C0FFFF)".
std::string OverlapsHeaderText(const InsertionPlan& plan)
{
    // The header is passed as a table kind with its range from the plan's map, so the wording is
    // the one used for the other game tables. No full stop is added, because DescribePlan uses the
    // text inside a line and InsertionResultText ends the sentence itself.
    return OverlapsTableText(plan.firstAddress, plan.lastAddress, plan.map,
                             {GameTableKind::InternalHeader, plan.map.InternalHeader()});
}

} // namespace

std::string InsertionResultText(const InsertionPlan& plan)
{
    // A failed write comes before the outcome, so that a plan which fitted but could not be
    // written does not read as a success.
    if (plan.written.Failed())
        return WriteResultText(plan.written);
    switch (plan.outcome)
    {
    case InsertionOutcome::Done:
        return "Sprite successfully converted and inserted!";
    case InsertionOutcome::BitmapRefused:
        return BitmapRefusalText(plan.bitmap);
    case InsertionOutcome::NothingToInsert:
        return "Nothing was inserted: the picture is smaller than one 8x8 tile.";
    case InsertionOutcome::OutOfRange:
        return kOutOfRangeText;
    case InsertionOutcome::OverlapsHeader:
        return OverlapsHeaderText(plan) + ".";
    default:
        return std::string();
    }
}

std::string NotFreeSpaceWarning(const InsertionPlan& plan)
{
    // The count matters only for a plan that fits; a refused plan overwrites nothing, whatever
    // notFreeBytes holds.
    if (plan.outcome != InsertionOutcome::Done || plan.notFreeBytes == 0)
        return std::string();
    return NotFreeSpaceText(plan.notFreeBytes);
}

std::string DescribeRun(const InsertionPlan& plan)
{
    // The last address belongs to the run: 5,760 bytes from $C10000 are 0x1680 bytes and end at
    // $C1167F.
    return GroupedDigits(plan.tiles) + (plan.tiles == 1 ? " tile, " : " tiles, ") + GroupedDigits(plan.bytes) +
           " bytes, " + Address(plan.firstAddress) + " to " + Address(plan.lastAddress);
}

std::string OverwriteWarning(const std::vector<EntryGraphics>& overwritten)
{
    if (overwritten.empty())
        return std::string();
    // EntryListText takes entry numbers, so the ranges are dropped here; the user reads which
    // entries are hit, not where.
    std::vector<int> entries;
    for (const EntryGraphics& graphics : overwritten)
        entries.push_back(graphics.entry);
    return "; overwrites the graphics of " + EntryListText(entries);
}

std::string DescribePlan(const InsertionPlan& plan)
{
    // These two cases return before the size is put in front, so the line holds only the failure
    // or the refusal. OneLine is needed because those texts may span two lines, as the one for a
    // bitmap that is too large does.
    if (plan.written.Failed())
        return OneLine(WriteResultText(plan.written));
    if (plan.outcome == InsertionOutcome::BitmapRefused)
        return OneLine(BitmapRefusalText(plan.bitmap));
    const std::string size = PictureSizeText(plan.width, plan.height) + ": ";
    switch (plan.outcome)
    {
    case InsertionOutcome::NothingToInsert:
        return size + "no whole 8x8 tile";
    case InsertionOutcome::OutOfRange:
        return size + "out of range: must fit between $C00000 and $FFFFFF";
    case InsertionOutcome::OverlapsHeader:
        return size + OverlapsHeaderText(plan);
    // Done leaves the switch to get the full line below; so does any outcome without a case, which
    // would then be described as a run that fits.
    default:
        break;
    }
    // NotFreeSpaceWarning has no separator of its own, so it is kept in a variable to add "; "
    // only when there is something to say. ExtendsText and OverwriteWarning can be joined
    // directly.
    const std::string notFree = NotFreeSpaceWarning(plan);
    return size + DescribeRun(plan) + ExtendsText(plan.extendsBy) + OverwriteWarning(plan.overwrites) +
           (notFree.empty() ? "" : "; " + notFree);
}

std::string ExtractionFailureText(const Extraction& extraction)
{
    const std::string record = Address(extraction.recordAddress);
    switch (extraction.outcome)
    {
    case ExtractOutcome::BadSize:
        return "Picture size out of range.\nThe width and height must be multiples of 8 from 8 to 256.";
    case ExtractOutcome::OutOfRange:
        // The extraction's run is an InsertionPlan, so its refusal is worded by
        // InsertionResultText. That works only if the run carries its own OutOfRange outcome,
        // since the text is chosen from the run and not from this outcome.
        return InsertionResultText(extraction.run);
    case ExtractOutcome::PastEnd:
        return "The tile record at " + record + " runs past the end of the ROM file.";
    case ExtractOutcome::Malformed:
        return "The bytes at " + record + " are not a tile record: its 0x01 bytes are not in place.";
    case ExtractOutcome::RomReadFailed:
        return RomReadFailedText(extraction.reason);
    case ExtractOutcome::OutputRefused:
        return FileFailureText(extraction.file);
    case ExtractOutcome::WriteFailed:
        // The fixed sentence names what failed, and the file result adds the system's reason.
        return WithReason(kBitmapWriteFailedText, extraction.file.reason);
    default:
        return std::string();
    }
}
