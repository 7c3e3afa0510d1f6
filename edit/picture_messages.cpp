// The texts of the picture operations: reading an entry's picture, import,
// export, palettes and expansion.
#include "edit/picture_messages.h"

#include <cstdio>

#include "edit/edit_messages.h"
#include "edit/entry_picture.h"
#include "edit/palette_edit.h"
#include "edit/picture_export.h"
#include "edit/picture_import.h"
#include "edit/rom_expansion.h"
#include "game_gfx/picture_layout.h"
#include "rom/rom_file.h"
#include "rom/sprite_table.h"

namespace {

std::string Size(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

std::string ByteCount(size_t count)
{
    // The unit is said once per sentence: a text that names a second count beside this one gives
    // that one through GroupedDigits alone.
    return GroupedDigits(static_cast<int64_t>(count)) + " bytes";
}

// Each reason starts in lower case and brings its own full stop, because PictureProblemText puts
// it last, after "breaks at" and the address. The default is an empty text and not null, since the
// result is appended to a std::string.
const char* StreamFaultText(StreamFault fault)
{
    switch (fault)
    {
    case StreamFault::DataEnded:
        return "it runs past the end of the ROM file.";
    case StreamFault::CopyOfUnwritten:
        return "a copy reads a byte not yet written.";
    case StreamFault::TooMuchOutput:
        return "it decodes to more than 65,536 bytes.";
    default:
        return "";
    }
}

// "64 x 64", or "32 x 32 (size value 7)" for the values drawn as 32 x 32.
std::string DrawnSize(const EntryPicture& picture)
{
    std::string text = Size(picture.width, picture.height);
    // The size alone would not tell the reader that the entry holds a value above 6.
    if (picture.sizeValue > 6)
        text += " (size value " + std::to_string(picture.sizeValue) + ")";
    return text;
}

// Import and export both refuse a palette with this text. The number is printed as it was asked
// for, so -2 reads "There is no palette -2".
std::string NoSuchPaletteText(int number)
{
    return "There is no palette " + std::to_string(number) + ": the palettes are 0 to 31.";
}

const char* PlacementText(Placement placement)
{
    // FreeSpace takes the default, so a value added to Placement would read as free space until it
    // gets a case of its own.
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
    // Both ends are bytes of the stream: $F00000 to $F004D1 is 0x4D2, or 1,234 bytes. The plan
    // fills the addresses from the placement step on, so only outcomes decided after it may use
    // this.
    return Address(plan.firstAddress) + " to " + Address(plan.lastAddress);
}

// "Enemy pic 7 ($C2A000 to $C2A4FF)", each overlapped entry.
std::string OverlapsText(const std::vector<EntryGraphics>& overlaps)
{
    std::vector<std::string> named;
    for (const EntryGraphics& graphics : overlaps)
        named.push_back(EntryName(graphics.entry) + " (" + RangeText(graphics.range) + ")");
    return ListText(named);
}

std::string SixSizesText()
{
    // The sizes come from kPictureShapes, so the refusal text follows that table when it changes.
    std::vector<std::string> sizes;
    for (const PictureShape& shape : kPictureShapes)
        sizes.push_back(Size(shape.width, shape.height));
    return ListText(sizes, " or ");
}

// What a done import did beside the stream: the entries that share it, the palette.
std::string ImportSideEffects(const ImportPlan& plan)
{
    // Each part brings its own "; " in front, so the result can be appended to a finished line and
    // is empty when there is nothing to add.
    std::string text;
    if (!plan.sharing.empty())
    {
        const bool one = plan.sharing.size() == 1;
        // In place, the stream behind the shared pointer is replaced, so the sharing entries show
        // the new picture. Elsewhere only the importing entry's pointer moves, and the others
        // still point at the old stream.
        const bool inPlace = plan.request.placement == Placement::InPlace;
        text += "; " + EntryNames(plan.sharing);
        if (inPlace)
            text += one ? " shares it and shows it too" : " share it and show it too";
        else
            text += one ? " keeps the old picture" : " keep the old picture";
    }
    // Palette 0 is a real palette and -1 means none, hence the comparison with zero.
    if (plan.request.palette >= 0)
    {
        text += "; palette " + std::to_string(plan.request.palette) + " written";
        if (!plan.recoloured.empty())
            text += ", which also colours " + EnemiesText(plan.recoloured);
    }
    return text;
}

} // namespace

std::string ListText(const std::vector<std::string>& items, const char* lastJoin)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
    {
        // Nothing goes before the first item, and lastJoin goes before the last. With three items,
        // i = 1 gives ", " and i = 2 gives lastJoin, as i + 1 is then 3; with two items, i = 1
        // already gives lastJoin. The caller's lastJoin must carry its own spaces.
        if (i > 0)
            text += i + 1 == items.size() ? lastJoin : ", ";
        text += items[i];
    }
    return text;
}

// Keeps the order given and any duplicates. No entries give an empty text, which is why
// OverwriteWarning and ImportSideEffects test for that before building a phrase around it.
std::string EntryNames(const std::vector<int>& entries)
{
    std::vector<std::string> names;
    for (int entry : entries)
        names.push_back(EntryName(entry));
    return ListText(names);
}

std::string EnemiesText(const std::vector<int>& enemies)
{
    // Without this an empty list would take the plural below and end as "enemies " with no number.
    if (enemies.empty())
        return "no enemy";
    std::vector<std::string> numbers;
    for (int enemy : enemies)
        numbers.push_back(std::to_string(enemy));
    return (enemies.size() == 1 ? "enemy " : "enemies ") + ListText(numbers);
}

std::string SizeValueText(uint8_t sizeValue)
{
    const PictureShape* shape = ShapeOfSizeValue(sizeValue);
    const std::string value = std::to_string(sizeValue);
    // A value without a shape has no size to print, so this returns before the shape is read.
    if (shape == nullptr)
        return value + " (no picture)";
    return value + (sizeValue > 6 ? " (drawn as " : " (") + Size(shape->width, shape->height) + ")";
}

// The range's end is one past its last byte, hence the - 1. The range must hold at least one byte:
// an empty one would name the byte before its start as the last.
std::string RangeText(const FileRange& range)
{
    return Address(FileOffsetToSnes(range.start)) + " to " + Address(FileOffsetToSnes(range.end - 1));
}

std::string OverwriteWarning(const std::vector<EntryGraphics>& overwritten)
{
    // An empty text lets the caller append the result without a test of its own.
    if (overwritten.empty())
        return std::string();
    std::vector<int> entries;
    for (const EntryGraphics& graphics : overwritten)
        entries.push_back(graphics.entry);
    return "; overwrites the graphics of " + EntryNames(entries);
}

// Export and import failures reuse these sentences. Each case reads only the fields that belong to
// its problem; a picture without one gives an empty text.
std::string PictureProblemText(const EntryPicture& picture)
{
    switch (picture.problem)
    {
    case PictureProblem::NoPicture:
        return "No picture: the size value is 0.";
    case PictureProblem::PointerOutsideRom:
        return "The pointer " + Address(picture.pointer) + " is outside the ROM.";
    case PictureProblem::StreamFault:
        return "The picture's stream breaks at " + Address(picture.faultAddress) + ": " +
               StreamFaultText(picture.fault);
    case PictureProblem::WrongLength:
        // SizeValueText adds the drawn size to the value, so the reader sees which picture the
        // expected count belongs to.
        return "The picture's stream decodes to " + ByteCount(picture.decodedBytes) + "; size value " +
               SizeValueText(picture.sizeValue) + " takes " +
               GroupedDigits(static_cast<int64_t>(picture.expectedBytes)) + ".";
    default:
        return std::string();
    }
}

std::string DescribeEntryPicture(const EntryPicture& picture)
{
    // A problem replaces the whole line, as there is then no readable picture whose size and
    // stream could be described.
    if (picture.problem != PictureProblem::None)
        return PictureProblemText(picture);
    return DrawnSize(picture) + ", " + ByteCount(picture.streamBytes) + " compressed, palette " +
           std::to_string(picture.palette) + ", shown by " + EnemiesText(picture.enemies);
}

std::string DescribeExport(const PictureExport& result)
{
    return Size(result.picture.width, result.picture.height) + " in palette " + std::to_string(result.palette);
}

std::string ExportFailureText(const PictureExport& result)
{
    switch (result.outcome)
    {
    case ExportOutcome::CannotShow:
        return PictureProblemText(result.picture);
    case ExportOutcome::BadPalette:
        return NoSuchPaletteText(result.palette);
    case ExportOutcome::WriteFailed:
        return kBitmapWriteFailedText;
    default:
        return std::string();
    }
}

std::string PaletteWriteName(int number)
{
    return "write palette " + std::to_string(number);
}

std::string ColourText(const Rgb8& colour)
{
    // Room for the number sign, six digits and the closing zero.
    char text[8];
    // The precision pads each part to two digits, so red 255, green 8, blue 0 gives #FF0800. The
    // parts are widened to unsigned because that is the type the format reads.
    snprintf(text, sizeof text, "#%.2X%.2X%.2X", unsigned{colour.red}, unsigned{colour.green}, unsigned{colour.blue});
    return text;
}

std::string PaletteFailureText(const PaletteWrite& result)
{
    // Write failures are mapped to EditOutcome so that palettes, expansion and import all report
    // them in the same words.
    switch (result.outcome)
    {
    case PaletteOutcome::OutsideFile:
        return "The palette lies outside the ROM file.";
    case PaletteOutcome::BitmapRefused:
        return BitmapRefusalText(result.bitmap);
    case PaletteOutcome::WriteFailed:
        return ApplyFailureText(EditOutcome::WriteFailed);
    case PaletteOutcome::WriteFailedPartly:
        return ApplyFailureText(EditOutcome::WriteFailedPartly);
    default:
        return std::string();
    }
}

std::string ExpansionName()
{
    return "expand the ROM";
}

// Does not look at the outcome: it is meant for a plan that is Done, since one with nothing to add
// would ask about 0 bytes.
std::string ExpansionQuestion(const ExpansionPlan& plan)
{
    return "Expand the ROM to 4 MiB? This adds " + GroupedDigits(plan.bytesAdded) +
           " zero bytes to the end of the file.";
}

std::string ExpansionResultText(const ExpansionPlan& plan)
{
    switch (plan.outcome)
    {
    case ExpansionOutcome::Done:
        // The last address is that of the final byte added. A 3 MiB file without a copier header
        // gains 1,048,576 bytes, $F00000 to $FFFFFF.
        return "expands the ROM to 4 MiB: " + GroupedDigits(plan.bytesAdded) + " zero bytes, " +
               Address(FileOffsetToSnes(plan.lengthBefore)) + " to " +
               Address(FileOffsetToSnes(plan.lengthBefore + plan.bytesAdded - 1));
    case ExpansionOutcome::AlreadyExpanded:
        return "The ROM is already 4 MiB long or longer: there is nothing to expand.";
    case ExpansionOutcome::WriteFailed:
        return ApplyFailureText(EditOutcome::WriteFailed);
    case ExpansionOutcome::WriteFailedPartly:
        return ApplyFailureText(EditOutcome::WriteFailedPartly);
    default:
        return std::string();
    }
}

std::string ImportName(int entry, int palette)
{
    std::string name = "import into " + EntryName(entry);
    if (palette >= 0)
        name += " and palette " + std::to_string(palette);
    return name;
}

std::string DescribeImport(const ImportPlan& plan)
{
    // Some failure texts hold a line break, such as those for WrongSize and NoFreeSpace, so they
    // go through OneLine here.
    if (plan.outcome != ImportOutcome::Done)
        return OneLine(ImportFailureText(plan));
    // Reads like "64 x 64: 2,048 bytes compressed to 1,234, $F00000 to $F004D1, in free space".
    std::string text = Size(plan.width, plan.height) + ": " + ByteCount(plan.rawBytes) + " compressed to " +
                       GroupedDigits(static_cast<int64_t>(plan.streamBytes)) + ", " + PlaceText(plan) + ", " +
                       PlacementText(plan.request.placement);
    if (plan.extendsBy > 0)
        text += ", extends the ROM by " + ByteCount(static_cast<size_t>(plan.extendsBy));
    return text + ImportSideEffects(plan);
}

std::string ImportFailureText(const ImportPlan& plan)
{
    // Still 0 for refusals decided before the stream is made; their cases do not use it.
    const std::string stream = ByteCount(plan.streamBytes);
    switch (plan.outcome)
    {
    case ImportOutcome::BadPalette:
        return NoSuchPaletteText(plan.request.palette);
    case ImportOutcome::BitmapRefused:
        return BitmapRefusalText(plan.bitmap);
    case ImportOutcome::WrongSize:
        return "The picture is " + Size(plan.width, plan.height) + ".\nThe game's pictures are " + SixSizesText() +
               ".";
    case ImportOutcome::OutOfRange:
        return kOutOfRangeText;
    case ImportOutcome::NoFreeSpace:
        // With a file shorter than 4 MiB the text names the remedy; otherwise expanding would add
        // nothing, and it states the search that failed.
        if (plan.expandFirst)
            return "No free space for the picture's " + stream + " from " + Address(kFreeSpaceStart) +
                   " up.\nExpand the ROM first.";
        return "No run of " + stream + " free inside one bank was found from " + Address(kFreeSpaceStart) +
               " to $FFFFFF.";
    case ImportOutcome::InPlaceUnreadable:
        return "The picture cannot be imported in place.\n" + PictureProblemText(plan.current);
    case ImportOutcome::InPlaceTooLong:
        // Only a longer stream comes here; one of equal length still fits.
        return "The picture cannot be imported in place: its stream takes " + stream + ", the one there " +
               GroupedDigits(static_cast<int64_t>(plan.oldStreamBytes)) + ".";
    case ImportOutcome::OverlapsGraphics:
        return PlaceText(plan) + " overlaps the graphics of " + OverlapsText(plan.overlaps) + ".";
    case ImportOutcome::OverlapsTable:
        return PlaceText(plan) + " overlaps " + plan.table.name + " (" + RangeText(plan.table.range) + ").";
    case ImportOutcome::WriteFailed:
        return ApplyFailureText(EditOutcome::WriteFailed);
    case ImportOutcome::WriteFailedPartly:
        return ApplyFailureText(EditOutcome::WriteFailedPartly);
    default:
        return std::string();
    }
}
