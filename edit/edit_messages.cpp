// The texts of the edits.
#include "edit/edit_messages.h"

#include <cstdint>
#include <cstdio>

#include "edit/picture_messages.h"

const char kWriteFailedText[] = "Error writing to the ROM file.";
const char kBitmapWriteFailedText[] = "Error writing the bitmap file.";
const char kOutOfRangeText[] = "Address out of range.\nThe picture must fit between $C00000 and $FFFFFF.";

namespace {

const char kWriteFailedPartlyText[] = "Error writing to the ROM file.\nThe file may hold part of the change.";

} // namespace

std::string GroupedDigits(int64_t value)
{
    std::string digits = std::to_string(value);
    // Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567. With three digits or fewer the loop does not run.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

std::string Address(uint32_t address)
{
    char text[16];
    // The precision pads with zeros to at least six digits, so 0x1234 reads $001234. Even eight
    // digits fit the buffer with the dollar sign and the terminator.
    snprintf(text, sizeof text, "$%.6X", static_cast<unsigned>(address));
    return text;
}

std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    return text;
}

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

const char* InsertionResultText(const InsertionPlan& plan)
{
    switch (plan.outcome)
    {
    case EditOutcome::Done:
        return "Sprite successfully converted and inserted!";
    case EditOutcome::BitmapRefused:
        return BitmapRefusalText(plan.bitmap);
    case EditOutcome::NothingToInsert:
        return "Nothing was inserted: the picture is smaller than one 8x8 tile.";
    case EditOutcome::OutOfRange:
        return kOutOfRangeText;
    // Only the two write failures are left here, and ApplyFailureText has a text for each, so the
    // result is not null on this path.
    default:
        return ApplyFailureText(plan.outcome);
    }
}

const char* ApplyFailureText(EditOutcome outcome)
{
    switch (outcome)
    {
    case EditOutcome::WriteFailed:
        return kWriteFailedText;
    case EditOutcome::WriteFailedPartly:
        return kWriteFailedPartlyText;
    default:
        return nullptr;
    }
}

const char* JournalFailureText(JournalOutcome outcome, bool undo)
{
    switch (outcome)
    {
    case JournalOutcome::WriteFailed:
        return kWriteFailedText;
    case JournalOutcome::ChangedOutside:
        return undo ? "The ROM file was changed outside Vorlin; nothing was undone."
                    : "The ROM file was changed outside Vorlin; nothing was redone.";
    // Covers NothingToDo as well as Done: an empty journal gives null, not a message.
    default:
        return nullptr;
    }
}

std::string DescribeRun(const InsertionPlan& plan)
{
    // The last address is inclusive: 5,760 bytes from $C10000 end at $C1167F. Only the tile count
    // needs a singular form.
    return GroupedDigits(plan.tiles) + (plan.tiles == 1 ? " tile, " : " tiles, ") +
           GroupedDigits(plan.bytes) + " bytes, " + Address(plan.firstAddress) + " to " +
           Address(plan.lastAddress);
}

std::string DescribePlan(const InsertionPlan& plan)
{
    // Answered before the size is put together, as a refusal is shown without one. OneLine takes a
    // std::string, which cannot be made from null, so a plan with this outcome must carry a result
    // that BitmapRefusalText has a text for.
    if (plan.outcome == EditOutcome::BitmapRefused)
    {
        return OneLine(BitmapRefusalText(plan.bitmap));
    }
    const std::string size = std::to_string(plan.width) + " x " + std::to_string(plan.height) + ": ";
    switch (plan.outcome)
    {
    case EditOutcome::NothingToInsert:
        return size + "no whole 8x8 tile";
    case EditOutcome::OutOfRange:
        return size + "out of range: must fit between $C00000 and $FFFFFF";
    default:
        break;
    }
    std::string text = size + DescribeRun(plan);
    // Zero means the run stays within the present file, and the line then says nothing about
    // growth.
    if (plan.extendsBy > 0)
        text += ", extends the ROM by " + GroupedDigits(plan.extendsBy) + " bytes";
    // The warning is appended as it comes, so it has to bring its own separator.
    return text + OverwriteWarning(plan.overwrites);
}
