// Importing a folder of pictures: the checks, then every import made on a
// copy of the ROM by the one import, and the bytes that changed written as
// one edit.
#include "edit/folder_import.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "edit/edit_runs.h"
#include "edit/entry_graphics.h"
#include "edit/kept_checksum.h"
#include "edit/picture_folder.h"
#include "game_gfx/colour.h"
#include "io/file_failure.h"
#include "patch/changed_runs.h"
#include "rom/enemy_table.h"
#include "rom/sprite_table.h"

namespace {

// The files whose names stand for an entry, by entry, then by name.
std::vector<FolderPicture> PicturesOf(const std::vector<FolderPictureFile>& files)
{
    std::vector<FolderPicture> pictures;
    for (size_t i = 0; i < files.size(); ++i)
    {
        FolderPicture picture;
        picture.fileName = files[i].name;
        // The index into the request's files is stored before sorting, since afterwards the
        // position in this list no longer leads back to the file.
        picture.file = i;
        if (EntryOfFolderPictureName(picture.fileName, picture.entry))
            pictures.push_back(picture);
    }
    // Sorting puts files of one entry side by side, which the duplicate check in ReadPictures
    // relies on, and it decides which file comes first when palettes clash.
    std::stable_sort(pictures.begin(), pictures.end(), [](const FolderPicture& a, const FolderPicture& b) {
        return a.entry != b.entry ? a.entry < b.entry : a.fileName < b.fileName;
    });
    return pictures;
}

// Sets only the state and the reason. The caller fills in the field that explains it, such as
// `otherFile` or `namedEntry`.
void Refuse(FolderPicture& picture, FolderPictureRefusal refusal)
{
    picture.state = FolderPictureState::Refused;
    picture.refusal = refusal;
}

// Colours compare as the game shows them: 8 bits through 5.
bool ColoursDiffer(const ColourTable& a, const ColourTable& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (AsShown(a[i]) != AsShown(b[i]))
            return true;
    return false;
}

// Steps 1 to 3 for each file: the names, the picture read, what changed.
void ReadPictures(const FolderImportRequest& request, const std::vector<EntryPicture>& shown,
                  std::vector<FolderPicture>& pictures)
{
    const std::vector<PictureGroup> groups = PictureGroups(shown);
    const auto canvas = std::make_unique<SpriteCanvas>();
    for (size_t i = 0; i < pictures.size(); ++i)
    {
        FolderPicture& picture = pictures[i];
        const EntryPicture& current = shown[static_cast<size_t>(picture.entry)];
        const int named = groups[static_cast<size_t>(picture.entry)].named;
        // Comparing with the previous file is enough because the list is sorted. The name is
        // passed along the chain: with files a, b and c for one entry, both b and c report a.
        if (i > 0 && pictures[i - 1].entry == picture.entry)
        {
            picture.otherFile =
                pictures[i - 1].otherFile.empty() ? pictures[i - 1].fileName : pictures[i - 1].otherFile;
            Refuse(picture, FolderPictureRefusal::SecondFile);
            continue;
        }
        if (named != picture.entry)
        {
            picture.namedEntry = named;
            Refuse(picture, FolderPictureRefusal::SharesLowerEntry);
            continue;
        }
        const FolderPictureFile& file = request.files[picture.file];
        picture.picture = file.read;
        if (picture.picture.code != PictureFileCode::Ok)
        {
            Refuse(picture, FolderPictureRefusal::PictureRefused);
            continue;
        }
        // Otherwise `palette` stays -1, and the later steps take that to mean that no colours are
        // written for this picture.
        if (request.palettes && current.paletteFromEnemy)
            picture.palette = current.palette;
        ColourMatchRequest colours;
        // The match is made against the palette the entry is shown in even when no colours will be
        // written; `writeColours` tells the two cases apart.
        colours.palette = current.palette;
        colours.colours = current.colours;
        colours.writeColours = picture.palette >= 0;
        picture.colourMatch = MatchPictureColours(file.picture, colours, *canvas);
        if (picture.colourMatch.code != ColourMatchCode::Ok)
        {
            Refuse(picture, FolderPictureRefusal::ColoursRefused);
            continue;
        }
        // Pixels are tested first, so a picture that differs in both pixels and colours becomes
        // Imported, and ImportInto then writes its palette along with it. If neither differs, the
        // state stays Unchanged.
        if (!EntryShowsCanvas(current, *canvas, file.picture.width, file.picture.height))
            picture.state = FolderPictureState::Imported;
        else if (picture.palette >= 0 && ColoursDiffer(picture.colourMatch.colours, current.colours))
            picture.state = FolderPictureState::PaletteWritten;
    }
}

// Step 4: the first file of each palette decides its colours; a later one
// with other colours is refused.
void RefusePaletteClashes(std::vector<FolderPicture>& pictures)
{
    // The map points into `pictures`, so the vector must not grow or be reordered while this loop
    // runs.
    std::map<int, const FolderPicture*> first;
    for (FolderPicture& picture : pictures)
    {
        // Refused files claim no palette, but Unchanged ones do. If the unchanged file of entry 4
        // uses palette 6, a later file of entry 9 with other colours for palette 6 is refused.
        if (picture.state == FolderPictureState::Refused || picture.palette < 0)
            continue;
        const auto found = first.find(picture.palette);
        if (found == first.end())
            first[picture.palette] = &picture;
        else if (ColoursDiffer(found->second->colourMatch.colours, picture.colourMatch.colours))
        {
            picture.otherFile = found->second->fileName;
            Refuse(picture, FolderPictureRefusal::PaletteClash);
        }
    }
}

// Points the entries that shared the old stream, which an import elsewhere
// leaves on it, at the new one with its size value.
void Repoint(MemoryFile& image, const RomMap& map, FolderPicture& picture)
{
    const std::array<uint8_t, 4> pointer = PointerBytes(picture.plan.firstAddress & 0xFFFFFF);
    // The import's own runs must already be in the image, so that this reads the new size value
    // and not the old one.
    const uint8_t sizeValue = EntrySizeValueIn(image.bytes, map, picture.entry);
    std::vector<PlannedRun> runs;
    // Each entry takes five bytes in one run: the four pointer bytes, then the size value.
    for (int other : picture.plan.sharing)
        runs.push_back({map.EntryOffset(other), {pointer[0], pointer[1], pointer[2], pointer[3], sizeValue}});
    PutRuns(image, runs);
    // The sharers move to `repointed` and the plan's lists are emptied, because these entries no
    // longer stay on the old stream.
    picture.repointed = picture.plan.sharing;
    picture.plan.sharing.clear();
    picture.plan.sharingShowNone.clear();
}

// Step 5: each import on the image in memory, in place when it fits, else in
// free space; or the palette alone.
void ImportInto(MemoryFile& image, const RomMap& map, const FolderImportRequest& request, const EntryPicture& shown,
                FolderPicture& picture)
{
    const Picture& read = request.files[picture.file].picture;
    // The comparison is with the colours of the ROM as it was, not with the working image, where
    // an earlier picture may already have written the same palette.
    const bool coloursChanged = picture.palette >= 0 && ColoursDiffer(picture.colourMatch.colours, shown.colours);
    if (picture.state == FolderPictureState::PaletteWritten)
    {
        picture.paletteWrite = PlanPaletteWrite(image, map, picture.palette, read);
        if (picture.paletteWrite.Done())
            PutRuns(image, picture.paletteWrite.runs);
        else
            Refuse(picture, FolderPictureRefusal::PaletteRefused);
        const std::vector<EnemyEntry> enemies = ReadEnemyTable(image, map);
        // Keeps only the enemies affected beyond those that show this picture: if the palette
        // write lists 2, 5 and 8 and the picture is shown by 2 and 8, just 5 is recorded.
        for (int enemy : picture.paletteWrite.enemies)
            if (std::find(shown.enemies.begin(), shown.enemies.end(), enemy) == shown.enemies.end())
            {
                picture.recoloured.push_back(enemy);
                picture.recolouredNames.push_back(enemies[static_cast<size_t>(enemy)].name);
            }
        return;
    }
    ImportRequest import;
    import.entry = picture.entry;
    import.picture = read;
    import.placement = Placement::InPlace;
    import.palette = coloursChanged ? picture.palette : -1;
    import.matchPalette = shown.palette;
    // The free-space plan takes the stream the in-place plan compressed.
    LastCompressed last;
    picture.plan = PlanImport(image, map, import, &last);
    // Only these two outcomes lead to a second try in free space. Any other failure of the
    // in-place plan is final and refuses the picture below.
    if (picture.plan.outcome == ImportOutcome::InPlaceTooLong ||
        picture.plan.outcome == ImportOutcome::InPlaceUnreadable)
    {
        // The first plan is kept before it is overwritten, so a refusal can report both why the
        // picture did not go in place and why it found no room elsewhere.
        picture.inPlace = picture.plan;
        import.placement = Placement::FreeSpace;
        picture.plan = PlanImport(image, map, import, &last);
    }
    if (!picture.plan.Done())
    {
        Refuse(picture, FolderPictureRefusal::ImportRefused);
        return;
    }
    // The runs go into the image at once, so the next picture is planned against an image that
    // already holds this one's stream and pointer.
    PutRuns(image, picture.plan.runs);
    if (import.placement == Placement::FreeSpace)
        Repoint(image, map, picture);
}

// The runs of `after` that differ from `before`, bytes past its end included.
std::vector<PlannedRun> RunsThatDiffer(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after)
{
    std::vector<PlannedRun> runs;
    for (const ChangedRun& changed : ChangedRuns(before, after))
    {
        const auto from = after.begin() + static_cast<std::ptrdiff_t>(changed.offset);
        runs.push_back({static_cast<int64_t>(changed.offset),
                        std::vector<uint8_t>(from, from + static_cast<std::ptrdiff_t>(changed.length))});
    }
    return runs;
}

// The runs in the order the edit writes them: what nothing points at yet
// first, the runs inside the pointer table last. A run that crosses the
// table's edges (the palettes follow it) is cut at them.
std::vector<PlannedRun> InWritingOrder(const std::vector<PlannedRun>& runs, const FileRange& table)
{
    std::vector<PlannedRun> first;
    std::vector<PlannedRun> last;
    for (const PlannedRun& run : runs)
    {
        const int64_t end = run.offset + static_cast<int64_t>(run.bytes.size());
        // The clamped cuts split a run into the parts before, inside and after the table. With the
        // table at 100 to 200, a run from 90 to 210 gives 90, 100, 200, 210. A run from 10 to 20
        // gives 10, 20, 20, 20, so only the first part has bytes.
        const int64_t cuts[] = {run.offset, std::clamp(table.start, run.offset, end),
                                std::clamp(table.end, run.offset, end), end};
        for (int part = 0; part < 3; ++part)
        {
            // Equal cuts mean an empty part, which must not become a run of no bytes.
            if (cuts[part] == cuts[part + 1])
                continue;
            const auto from = run.bytes.begin() + static_cast<std::ptrdiff_t>(cuts[part] - run.offset);
            const auto to = run.bytes.begin() + static_cast<std::ptrdiff_t>(cuts[part + 1] - run.offset);
            (part == 1 ? last : first).push_back({cuts[part], std::vector<uint8_t>(from, to)});
        }
    }
    // Appending the table's parts last means a pointer is written only after the stream it leads
    // to.
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

// Works on two images: `before` stays as read and is what pictures are judged against, while
// `after` collects every import. The edit is the difference between them, so bytes that end up as
// they began are not written.
FolderImport Plan(ByteStream rom, const RomMap& map, const FolderImportRequest& request, const ContentsSum* sum)
{
    std::vector<uint8_t> before;
    FolderImport result;
    result.pictures = PicturesOf(request.files);
    if (IsCutShort(rom, map, result.cutShort))
    {
        result.outcome = FolderImportOutcome::CutShort;
        return result;
    }
    ClearSystemError();
    if (!ReadWholeStream(rom, before))
    {
        // The outcome is left at its initial Refused; the failed `written` is what tells the
        // caller that the read went wrong.
        result.written = {WriteOutcome::ReadFailed, LastSystemReason()};
        return result;
    }
    const std::vector<EntryPicture> shown = AllEntryPictures(before, map);
    ReadPictures(request, shown, result.pictures);
    RefusePaletteClashes(result.pictures);
    MemoryFile after{before};
    bool refused = false;
    // The loop goes on after a refusal, so one run reports the problems of all the pictures.
    for (FolderPicture& picture : result.pictures)
    {
        if (picture.state == FolderPictureState::Imported || picture.state == FolderPictureState::PaletteWritten)
            ImportInto(after, map, request, shown[static_cast<size_t>(picture.entry)], picture);
        // This is tested after ImportInto because that call can itself refuse the picture.
        refused = refused || picture.state == FolderPictureState::Refused;
    }
    result.outcome = refused ? FolderImportOutcome::Refused : FolderImportOutcome::Done;
    // When anything was refused, the runs stay empty and the changes made to `after` are dropped.
    if (!refused)
        result.runs = InWritingOrder(RunsThatDiffer(before, after.bytes), map.SpriteTable());
    ClearSystemError();
    // The checksum run is added after the ordering step, so it stays behind the pointer table's
    // runs.
    if (!refused && sum != nullptr && !AddChecksumRun(rom, map, *sum, result.runs, result.checksumUpdated))
        result.written = {WriteOutcome::ReadFailed, LastSystemReason()};
    return result;
}

} // namespace

FolderImport PlanFolderImport(ByteStream rom, const RomMap& map, const FolderImportRequest& request,
                              const ContentsSum* sum)
{
    return Plan(rom, map, request, sum);
}

EditDescription FolderImportEdit()
{
    EditDescription what;
    what.kind = EditKind::FolderImport;
    return what;
}

FolderImport ImportFolder(ByteStream rom, const RomMap& map, const FolderImportRequest& request, EditJournal* journal,
                          const ContentsSum* sum)
{
    FolderImport result = Plan(rom, map, request, sum);
    // A failed read also makes Done() false, so its result is not overwritten here. After a failed
    // write, Done() turns false for the caller too.
    if (result.Done())
        result.written = WriteRuns(rom, result.runs, FolderImportEdit(), journal);
    return result;
}
