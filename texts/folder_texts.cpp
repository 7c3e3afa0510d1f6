// The texts of a folder of pictures.
#include "texts/folder_texts.h"

#include "edit/picture_folder.h"
#include "rom/sprite_table.h"
#include "texts/checksum_texts.h"
#include "texts/colour_match_texts.h"
#include "texts/file_texts.h"
#include "texts/import_texts.h"
#include "texts/palette_texts.h"
#include "texts/picture_file_texts.h"
#include "texts/picture_texts.h"
#include "texts/rom_texts.h"
#include "texts/words.h"

namespace {

// "1 picture", "3 pictures".
std::string Count(size_t count, const char* one, const char* many)
{
    // The count is cast because GroupedDigits is given a signed 64-bit number here. Zero takes the
    // plural: "0 pictures".
    return GroupedDigits(static_cast<int64_t>(count)) + " " + (count == 1 ? one : many);
}

std::string Pictures(size_t count)
{
    return Count(count, "picture", "pictures");
}

// Gives the reason alone. DescribeFolderPicture puts the file's name in front and makes one line
// of it, so the texts taken from other parts may have line breaks.
std::string RefusalText(const FolderPicture& picture)
{
    switch (picture.refusal)
    {
    case FolderPictureRefusal::SecondFile:
        return picture.otherFile + " is a picture of " + EntryName(picture.entry) + " too: keep one of the two.";
    // `namedEntry` is the entry in the file's name and `entry` the one it shares a pointer with.
    // The suggested name keeps the format of the user's own file, so a .bmp is told a .bmp name.
    case FolderPictureRefusal::SharesLowerEntry:
        return EntryName(picture.entry) + " shares its picture with " + EntryName(picture.namedEntry) +
               " (the same pointer): the folder keeps it as " +
               FolderPictureName(picture.namedEntry, PictureFormatOfName(picture.fileName)) + ".";
    case FolderPictureRefusal::PictureRefused:
        return PictureFileRefusalText(picture.picture);
    case FolderPictureRefusal::ColoursRefused:
        return ColourRefusalText(picture.colourMatch, ColourTextsFor::FolderCommandLine);
    case FolderPictureRefusal::PaletteClash:
        return "its colours go to palette " + std::to_string(picture.palette) + ", which " + picture.otherFile +
               " gives other colours.";
    // A plan for free space comes with the plan for writing in place, so both failures are told,
    // in place first. Otherwise there is one plan and one reason.
    case FolderPictureRefusal::ImportRefused:
        if (picture.plan.request.placement == Placement::FreeSpace)
            return ImportFailureText(picture.inPlace, ColourTextsFor::FolderCommandLine) + " " +
                   ImportFailureText(picture.plan, ColourTextsFor::FolderCommandLine);
        return ImportFailureText(picture.plan, ColourTextsFor::FolderCommandLine);
    case FolderPictureRefusal::PaletteRefused:
        return PaletteFailureText(picture.paletteWrite);
    default:
        return std::string();
    }
}

// Counts the pictures in one state. FolderImportTotal builds its numbers from this.
size_t PicturesIn(const FolderImport& result, FolderPictureState state)
{
    size_t count = 0;
    for (const FolderPicture& picture : result.pictures)
        count += picture.state == state ? 1 : 0;
    return count;
}

} // namespace

std::string DescribeFolderExport(const FolderExportedPicture& picture)
{
    std::string line = picture.fileName + ": " + DescribeExport(picture.exported);
    // The verb follows the number of sharing entries: one "shares it", several "share it".
    if (!picture.sharing.empty())
        line += "; " + EntryListText(picture.sharing) + (picture.sharing.size() == 1 ? " shares it" : " share it");
    return line;
}

std::string SkippedEntryText(const EntryPicture& picture)
{
    return EntryName(picture.entry) + " skipped: " + PictureProblemText(picture);
}

std::string FolderExportTotal(const FolderExport& result)
{
    return Pictures(result.pictures.size()) + " written, " + Count(result.skipped.size(), "entry", "entries") +
           " skipped";
}

std::string FolderExportFailureText(const FolderExport& result)
{
    switch (result.outcome)
    {
    case FolderExportOutcome::ReadFailed:
        return RomReadFailedText(result.reason);
    case FolderExportOutcome::FolderFailed:
        return WithReason("The folder cannot be made.", result.reason);
    // The failed picture is taken to be the last in the list, so the export has to add a picture
    // before it reports WriteFailed, and stop there. With an empty list, back() would be
    // undefined.
    case FolderExportOutcome::WriteFailed:
        return result.pictures.back().fileName + ": " + ExportFailureText(result.pictures.back().exported);
    default:
        return std::string();
    }
}

// One line for each picture that was imported, recoloured or refused. The other states give an
// empty string, which a caller has to expect; FolderImportTotal still counts such pictures as
// unchanged.
std::string DescribeFolderPicture(const FolderPicture& picture)
{
    const std::string file = picture.fileName + ": ";
    switch (picture.state)
    {
    case FolderPictureState::Imported:
    {
        std::string line = file + DescribeImport(picture.plan, ColourTextsFor::FolderCommandLine);
        // Other entries that were made to point at the same picture are named, as the import
        // changes what they show as well.
        if (!picture.repointed.empty())
            line += "; " + EntryListText(picture.repointed) +
                    (picture.repointed.size() == 1 ? " points at it too" : " point at it too");
        return line;
    }
    // The picture's data stayed as it was and just its palette was written. Enemies that use this
    // palette change colour too, so they are named.
    case FolderPictureState::PaletteWritten:
    {
        std::string line = file + "the same pixels; palette " + std::to_string(picture.palette) + " written";
        if (!picture.recoloured.empty())
            line += ", which also colours " + EnemyNamesInALineText(picture.recoloured, picture.recolouredNames);
        return line;
    }
    case FolderPictureState::Refused:
        return OneLine(file + RefusalText(picture));
    default:
        return std::string();
    }
}

std::string FolderImportTotal(const FolderImport& result, bool dryRun)
{
    const size_t all = result.pictures.size();
    // One refused picture stops the whole import, so this total gives the refused out of all and
    // says that nothing was written.
    if (result.outcome == FolderImportOutcome::Refused)
        return GroupedDigits(static_cast<int64_t>(PicturesIn(result, FolderPictureState::Refused))) + " of " +
               Pictures(all) + " refused: nothing written";
    // Told apart from a folder whose pictures are all unchanged, which would read "0 pictures
    // written, 3 unchanged".
    if (all == 0)
        return "No pictures: the folder holds no file named \"Enemy pic N.png\" or \"Enemy pic N.bmp\"";
    // A picture is in one state, so the two counts do not overlap and their sum is at most `all`;
    // the unsigned subtraction below cannot wrap. Of 5 pictures with 2 imported and 1 palette
    // written, 3 are written and 2 unchanged.
    const size_t written =
        PicturesIn(result, FolderPictureState::Imported) + PicturesIn(result, FolderPictureState::PaletteWritten);
    const std::string unchanged =
        GroupedDigits(static_cast<int64_t>(all - written)) + " unchanged" + ChecksumUpdatedText(result.checksumUpdated);
    // The numbers are the same in a dry run; only "to write" and the ending differ.
    if (dryRun)
        return Pictures(written) + " to write, " + unchanged + ": " + kDryRunEnd;
    return Pictures(written) + " written, " + unchanged;
}

std::string NotTakenText(const std::string& name)
{
    // The highest N is derived from the table's size, 109 for 110 entries, so the hint follows the
    // constant.
    return "not taken: " + name + " (expected \"Enemy pic N.png\", N from 0 to " +
           std::to_string(kSpriteEntryCount - 1) + ")";
}

std::string FolderImportFailureText(const FolderImport& result)
{
    // The failed write of the ROM goes before the outcome. Refused pictures give an empty string
    // here: DescribeFolderPicture and FolderImportTotal tell of them.
    if (result.written.Failed())
        return WriteResultText(result.written);
    switch (result.outcome)
    {
    case FolderImportOutcome::CutShort:
        return CutShortText(result.cutShort);
    default:
        return std::string();
    }
}

std::string FolderUnreadableText(const std::string& reason)
{
    return WithReason("The folder cannot be read.", reason);
}
