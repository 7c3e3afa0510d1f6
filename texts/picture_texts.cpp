// The texts of an entry's picture.
#include "texts/picture_texts.h"

#include <algorithm>

#include "texts/file_texts.h"
#include "texts/insertion_texts.h"
#include "texts/rom_texts.h"
#include "texts/words.h"

namespace {

// Words an entry's picture, its export and the places its data may not go. PictureProblemText is
// the common source of reasons: DescribeShownPicture returns it before describing anything, and
// ExportFailureText uses it for a picture that cannot be shown. DescribeEntryPicture is
// DescribeShownPicture with the picture's own palette. The functions at the end word overlaps with
// the game's tables and bytes that are not free, as phrases without a full stop.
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
    std::string text = PictureSizeText(picture.width, picture.height);
    // Values above 6 are drawn as 32 x 32 too, so the size alone would not tell them apart.
    // SizeValueText tests the same limit; the two must agree.
    if (picture.sizeValue > 6)
        text += " (size value " + std::to_string(picture.sizeValue) + ")";
    return text;
}

} // namespace

std::string PictureProblemText(const EntryPicture& picture)
{
    switch (picture.problem)
    {
    case PictureProblem::NoPicture:
        return "No picture: the size value is 0.";
    case PictureProblem::PointerOutsideRom:
        return "The pointer " + Address(picture.pointer) + " is outside the ROM.";
    case PictureProblem::StreamFault:
        // The address comes first and StreamFaultText ends the sentence, full stop included.
        return "The picture's stream breaks at " + Address(picture.faultAddress) + ": " +
               StreamFaultText(picture.fault);
    case PictureProblem::WrongLength:
        // For example "decodes to 1,024 bytes; size value 4 (64 x 64) takes 2,048." The second
        // number goes without "bytes", as the first has named the unit.
        return "The picture's stream decodes to " + ByteCount(picture.decodedBytes) + "; size value " +
               SizeValueText(picture.sizeValue) + " takes " +
               GroupedDigits(static_cast<int64_t>(picture.expectedBytes)) + ".";
    case PictureProblem::ReadFailed:
        return RomReadFailedText(picture.readReason);
    default:
        return std::string();
    }
}

std::string DescribeEntryPicture(const EntryPicture& picture)
{
    return DescribeShownPicture(picture, picture.palette);
}

std::string DescribeShownPicture(const EntryPicture& picture, int shown)
{
    if (picture.problem != PictureProblem::None)
        return PictureProblemText(picture);
    // The palettes the game shows the picture in, each once, in the enemies' order.
    std::vector<int> used;
    // Skips numbers that are no palette and those already listed; enemies with palettes 5, 7 and 5
    // give 5, 7.
    for (int palette : picture.enemyPalettes)
        if (palette < kPaletteCount && std::find(used.begin(), used.end(), palette) == used.end())
            used.push_back(palette);
    std::string palette = "palette " + std::to_string(shown);
    // The note appears only if some enemy has a valid palette and none has the one shown. Shown in
    // 24 with 5 and 7 used, it reads "palette 24 (the game shows it in 5 and 7)".
    if (!used.empty() && std::find(used.begin(), used.end(), shown) == used.end())
        palette += " (the game shows it in " + ShortListText(NumberTexts(used)) + ")";
    return DrawnSize(picture) + ", " + ByteCount(picture.streamBytes) + " compressed, " + palette + ", shown by " +
           EnemyNamesInALineText(picture.enemies, picture.enemyNames);
}

std::string NoSuchPaletteText(int number)
{
    // The range is written out rather than taken from kPaletteCount, so a change of that count has
    // to be made here as well.
    return "There is no palette " + std::to_string(number) + ": the palettes are 0 to 31.";
}

std::string DescribeExport(const PictureExport& result)
{
    return PictureSizeText(result.picture.width, result.picture.height) + " in palette " +
           std::to_string(result.palette);
}

std::string ExportFailureText(const PictureExport& result)
{
    switch (result.outcome)
    {
    case ExportOutcome::CannotShow:
        return PictureProblemText(result.picture);
    case ExportOutcome::BadPalette:
        return NoSuchPaletteText(result.palette);
    case ExportOutcome::OutputRefused:
        return FileFailureText(result.file);
    case ExportOutcome::WriteFailed:
        // Any format other than Png gets the bitmap's text, so a new format needs its own choice
        // here.
        return WithReason(result.format == PictureFormat::Png ? "Error writing the PNG file." : kBitmapWriteFailedText,
                          result.file.reason);
    default:
        return std::string();
    }
}

std::string OverlapsTableText(uint32_t first, uint32_t last, const RomMap& map, const GameTable& table)
{
    // `first` and `last` are printed as given, so `last` is the run's last address, not the one
    // after it. The table's range goes through RangeText, which turns its exclusive end into a
    // last address.
    return Address(first) + " to " + Address(last) + " overlaps " + GameTableName(table.kind) + " (" +
           RangeText(map, table.range) + ")";
}

std::string NotFreeBytesText(int64_t count)
{
    return GroupedDigits(count) + " bytes of the game's code or data";
}

std::string NotFreeSpaceText(int64_t count)
{
    // Builds on NotFreeBytesText so that both phrases name the overwritten bytes alike.
    return "not free space: " + NotFreeBytesText(count) + " would be overwritten";
}

const char* GameTableName(GameTableKind kind)
{
    switch (kind)
    {
    case GameTableKind::PointerTable:
        return "the pointer table";
    case GameTableKind::Palettes:
        return "the palettes";
    case GameTableKind::EnemyTable:
        return "the enemy table";
    // The default stands for the internal header, so a new kind without a case of its own would be
    // named as the header.
    default:
        return "the ROM's internal header";
    }
}
