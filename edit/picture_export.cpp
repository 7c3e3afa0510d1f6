// Exporting an entry's picture as an indexed PNG or a 16-colour bitmap in one
// of the game's palettes.
#include "edit/picture_export.h"

#include <memory>

#include "io/file_failure.h"
#include "io/whole_file.h"

namespace {

// What an export says of a ROM it could not read, with the system's reason.
PictureExport ReadFailed(PictureFormat format, int entry, const std::string& reason)
{
    PictureExport result;
    result.format = format;
    result.picture.entry = entry;
    result.picture.problem = PictureProblem::ReadFailed;
    result.picture.readReason = reason;
    return result;
}

} // namespace

PictureExport ExportPicture(ByteStream rom, const RomMap& map, int entry, const char* path, int palette,
                            const std::vector<InputFile>& inputs)
{
    PictureExport result;
    result.format = PictureFormatOfName(path);
    result.file = CheckOutputFile(path, inputs);
    if (result.file.Failed())
    {
        result.outcome = ExportOutcome::OutputRefused;
        return result;
    }
    // Only the tables, the palettes and the entry's stream are read, not the
    // whole ROM.
    FileImage file;
    ClearSystemError();
    if (!file.ReadFrom(rom))
        return ReadFailed(result.format, entry, LastSystemReason());
    result.picture = ReadEntryPictureIn(file, map, entry);
    if (file.ReadFailed())
        return ReadFailed(result.format, entry, file.ReadReason());
    result.palette = palette == -1 ? result.picture.palette : palette;
    if (result.picture.problem != PictureProblem::None)
        return result;
    if (result.palette < 0 || result.palette >= kPaletteCount)
    {
        result.outcome = ExportOutcome::BadPalette;
        return result;
    }

    Palette colours = result.picture.colours;
    if (palette != -1)
        PaletteColoursIn(file, map, palette, colours);
    if (file.ReadFailed())
        return ReadFailed(result.format, entry, file.ReadReason());
    const auto canvas = std::make_unique<SpriteCanvas>();
    const EntryPicture& picture = result.picture;
    PutOnCanvas(picture, *canvas);
    result.file = WritePictureFile(path, result.format, *canvas, picture.width, picture.height, colours, inputs);
    if (IsRefusal(result.file))
        result.outcome = ExportOutcome::OutputRefused;
    else
        result.outcome = result.file.Failed() ? ExportOutcome::WriteFailed : ExportOutcome::Done;
    return result;
}
