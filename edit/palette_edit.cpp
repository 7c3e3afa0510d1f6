// Reading a palette, and writing a picture's colours into one.
#include "edit/palette_edit.h"

#include <memory>

#include "edit/entry_picture.h"
#include "edit/kept_checksum.h"
#include "io/file_failure.h"
#include "rom/palette_table.h"

// Reads a palette of the ROM and replaces it with colours matched from a picture. The plan checks
// the ROM's length and the palette's place, matches the picture against the current colours, and
// turns the result into one run, to which a checksum run may be added. Nothing is written while
// planning; the write makes the plan again and passes its runs on only when it is done.
PlannedRun PaletteRun(const RomMap& map, int number, const Palette& colours)
{
    PlannedRun run;
    run.offset = map.PaletteOffset(number);
    run.bytes.resize(kPaletteBytes);
    EncodePalette(colours, run.bytes.data());
    return run;
}

std::vector<int> EnemiesInPalette(const std::vector<EnemyEntry>& enemies, int number)
{
    std::vector<int> found;
    for (size_t n = 0; n < enemies.size(); ++n)
    {
        if (enemies[n].palette == number)
            found.push_back(static_cast<int>(n));
    }
    return found;
}

bool ReadPaletteColours(ByteStream rom, const RomMap& map, int number, Palette& colours)
{
    // Reset first, so a failed read hands back a default palette rather than the caller's old
    // colours.
    colours = Palette{};
    uint8_t bytes[kPaletteEntryBytes];
    if (!ReadPaletteBytes(rom, map, number, bytes))
        return false;
    colours = DecodePalette(bytes);
    return true;
}

PaletteWrite ReadPalette(ByteStream rom, const RomMap& map, int number)
{
    PaletteWrite result;
    FileRange range;
    if (!PaletteRange(map, StreamLength(rom), number, range))
        return result;
    ClearSystemError();
    if (ReadPaletteColours(rom, map, number, result.colours))
        result.outcome = PaletteOutcome::Done;
    else
        result.written = {WriteOutcome::ReadFailed, LastSystemReason()};
    return result;
}

EditDescription PaletteWriteEdit(int number)
{
    EditDescription what;
    what.kind = EditKind::PaletteWrite;
    what.palette = number;
    return what;
}

PaletteWrite PlanPaletteWrite(ByteStream rom, const RomMap& map, int number, const Picture& picture,
                              const ContentsSum* sum)
{
    PaletteWrite result;
    // Tested before the range, so a shortened ROM is reported as such even when the palette also
    // lies outside it.
    if (IsCutShort(rom, map, result.cutShort))
    {
        result.outcome = PaletteOutcome::CutShort;
        return result;
    }
    FileRange range;
    if (!PaletteRange(map, StreamLength(rom), number, range))
        return result;
    // The palette and the enemy table are read through an image, which
    // tells a read that failed.
    FileImage file;
    ClearSystemError();
    if (!file.ReadFrom(rom))
    {
        result.written = {WriteOutcome::ReadFailed, LastSystemReason()};
        return result;
    }
    ColourMatchRequest request;
    request.palette = number;
    request.writeColours = true;
    PaletteColoursIn(file, map, number, request.colours);
    const auto canvas = std::make_unique<SpriteCanvas>();
    result.colourMatch = MatchPictureColours(picture, request, *canvas);
    if (result.colourMatch.code != ColourMatchCode::Ok)
    {
        result.outcome = PaletteOutcome::BitmapRefused;
        return result;
    }
    result.runs = {PaletteRun(map, number, result.colourMatch.colours)};
    // Decoded back from the encoded bytes, so these are the colours the ROM will hold, with
    // whatever the encoding changed.
    result.colours = DecodePalette(result.runs.front().bytes.data());
    result.enemies = EnemiesInPalette(EnemyTableIn(file, map), number);
    // One test covers the image's reads for both the palette and the enemy table, whose own calls
    // are not checked.
    if (file.ReadFailed())
    {
        result.written = {WriteOutcome::ReadFailed, file.ReadReason()};
        return result;
    }
    ClearSystemError();
    // Comes after the palette's run is in place, since the checksum is worked out from the bytes
    // the runs leave. Without a sum the pair is left alone.
    if (sum != nullptr && !AddChecksumRun(rom, map, *sum, result.runs, result.checksumUpdated))
    {
        result.written = {WriteOutcome::ReadFailed, LastSystemReason()};
        return result;
    }
    // Set last, so no earlier return can carry Done.
    result.outcome = PaletteOutcome::Done;
    return result;
}

PaletteWrite WritePaletteFromPicture(ByteStream rom, const RomMap& map, int number, const Picture& picture,
                                     EditJournal* journal, const ContentsSum* sum)
{
    PaletteWrite result = PlanPaletteWrite(rom, map, number, picture, sum);
    if (result.Done())
        result.written = WriteRuns(rom, result.runs, PaletteWriteEdit(number), journal);
    return result;
}
