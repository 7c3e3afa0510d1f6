// The texts of the picture operations: reading an entry's picture, import,
// export, palettes and expansion.
#include "edit/picture_messages.h"

#include <cstdio>

#include "edit/edit_messages.h"
#include "edit/entry_picture.h"
#include "edit/palette_edit.h"
#include "edit/picture_export.h"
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
    return GroupedDigits(static_cast<int64_t>(count)) + " bytes";
}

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
    if (picture.sizeValue > 6)
        text += " (size value " + std::to_string(picture.sizeValue) + ")";
    return text;
}

} // namespace

std::string ListText(const std::vector<std::string>& items)
{
    std::string text;
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

std::string EntryNames(const std::vector<int>& entries)
{
    std::vector<std::string> names;
    for (int entry : entries)
        names.push_back(EntryName(entry));
    return ListText(names);
}

std::string EnemiesText(const std::vector<int>& enemies)
{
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
    if (shape == nullptr)
        return value + " (no picture)";
    return value + (sizeValue > 6 ? " (drawn as " : " (") + Size(shape->width, shape->height) + ")";
}

std::string RangeText(const FileRange& range)
{
    return Address(FileOffsetToSnes(range.start)) + " to " + Address(FileOffsetToSnes(range.end - 1));
}

std::string OverwriteWarning(const std::vector<EntryGraphics>& overwritten)
{
    if (overwritten.empty())
        return std::string();
    std::vector<int> entries;
    for (const EntryGraphics& graphics : overwritten)
        entries.push_back(graphics.entry);
    return "; overwrites the graphics of " + EntryNames(entries);
}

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
        return "The picture's stream decodes to " + ByteCount(picture.decodedBytes) + "; size value " +
               SizeValueText(picture.sizeValue) + " takes " +
               GroupedDigits(static_cast<int64_t>(picture.expectedBytes)) + ".";
    default:
        return std::string();
    }
}

std::string DescribeEntryPicture(const EntryPicture& picture)
{
    if (picture.problem != PictureProblem::None)
        return PictureProblemText(picture);
    return DrawnSize(picture) + ", " + ByteCount(picture.streamBytes) + " compressed, palette " +
           std::to_string(picture.palette) + ", shown by " + EnemiesText(picture.enemies);
}

std::string ExportFailureText(const PictureExport& result)
{
    switch (result.outcome)
    {
    case ExportOutcome::CannotShow:
        return PictureProblemText(result.picture);
    case ExportOutcome::BadPalette:
        return "There is no palette " + std::to_string(result.palette) + ": the palettes are 0 to 31.";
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
    char text[8];
    snprintf(text, sizeof text, "#%.2X%.2X%.2X", unsigned{colour.red}, unsigned{colour.green}, unsigned{colour.blue});
    return text;
}

std::string PaletteFailureText(const PaletteWrite& result)
{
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
