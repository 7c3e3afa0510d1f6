// Importing a picture into an entry: the checks in order, then one edit of
// the stream, the entry and, when asked, a palette.
#include "edit/picture_import.h"

#include <algorithm>
#include <array>
#include <memory>

#include "edit/edit_runs.h"
#include "edit/kept_checksum.h"
#include "edit/palette_edit.h"
#include "edit/rom_expansion.h"
#include "game_gfx/picture_layout.h"
#include "game_gfx/stream_compressor.h"
#include "io/file_failure.h"
#include "rom/enemy_table.h"
#include "rom/sprite_table.h"

namespace {

// What the checks found that the write needs.
struct Prepared
{
    // The ROM as the plan reads it: the parts it looks at, read as it does.
    FileImage file;
    std::vector<uint8_t> stream;
    Palette colours{};
    uint8_t sizeValue = 0;
};

// The other entries with the same pointer: they share the stream.
std::vector<int> SharingEntries(const FileImage& file, const RomMap& map, int entry)
{
    const uint32_t pointer = EntryPointerIn(file, map, entry);
    std::vector<int> sharing;
    for (int other = 0; other < kSpriteEntryCount; ++other)
    {
        if (other != entry && EntryPointerIn(file, map, other) == pointer)
            sharing.push_back(other);
    }
    return sharing;
}

// The graphics the new stream may not overlap: every entry's but the
// importing entry's own, and in place those of the entries sharing it.
std::vector<EntryGraphics> GraphicsInTheWay(const FileImage& file, const RomMap& map, int entry,
                                            const std::vector<int>& sharing, bool inPlace)
{
    std::vector<EntryGraphics> inTheWay;
    for (const EntryGraphics& graphics : AllEntryGraphics(file, map))
    {
        const bool shares = std::find(sharing.begin(), sharing.end(), graphics.entry) != sharing.end();
        if (graphics.entry != entry && !(inPlace && shares))
            inTheWay.push_back(graphics);
    }
    return inTheWay;
}

// The bytes of `range` that are not free space, but for the importing
// entry's own stream when no other entry shares its pointer: those it
// replaces.
int64_t BytesNotFreeForEntry(const FileImage& file, const RomMap& map, const FileRange& range, int entry, bool shared)
{
    FileRange own;
    if (shared || !EntryGraphicsRange(file, map, entry, own))
        own = {};
    return BytesNotFree(file, map, range, own);
}

// The first run of `length` free bytes from $F00000 up, inside the file and
// inside one bank, that lies in no entry's graphics.
bool FindFreeSpace(const FileImage& file, const RomMap& map, size_t length, const std::vector<EntryGraphics>& inTheWay,
                   uint32_t& address)
{
    const int64_t from = map.SnesToFileOffset(kFreeSpaceStart);
    const int64_t to = std::min(static_cast<int64_t>(file.size()), map.Banks().end);
    if (to <= from)
        return false;
    std::vector<bool> taken(static_cast<size_t>(to - from), false);
    for (const EntryGraphics& graphics : inTheWay)
        for (int64_t at = std::max(graphics.range.start, from); at < std::min(graphics.range.end, to); ++at)
            taken[static_cast<size_t>(at - from)] = true;
    size_t run = 0;
    for (int64_t at = from; at < to; ++at)
    {
        if (map.FileOffsetToSnes(at) % kBankBytes == 0)
            run = 0;
        if (!IsFreeByte(file, map, at) || taken[static_cast<size_t>(at - from)])
        {
            run = 0;
            continue;
        }
        if (++run == length)
        {
            address = map.FileOffsetToSnes(at - static_cast<int64_t>(length) + 1);
            return true;
        }
    }
    return false;
}

// The entry shows the picture on the canvas, and the palette the plan
// writes, if any, holds its colours: an import in place would change nothing.
bool ShowsAlready(const Prepared& prepared, const RomMap& map, const ImportPlan& plan, const SpriteCanvas& canvas)
{
    if (!EntryShowsCanvas(plan.current, canvas, plan.width, plan.height))
        return false;
    Palette there{};
    return !plan.colourMatch.writesPalette ||
           (PaletteColoursIn(prepared.file, map, plan.request.palette, there) && there == prepared.colours);
}

// Step 3: where the stream goes; false with the plan's outcome set when it
// has no place, or in place has nothing to write.
bool Place(const Prepared& prepared, const RomMap& map, const std::vector<EntryGraphics>& inTheWay,
           const SpriteCanvas& canvas, ImportPlan& plan, uint32_t& address)
{
    const FileImage& file = prepared.file;
    switch (plan.request.placement)
    {
    case Placement::InPlace:
        plan.current = ReadEntryPictureIn(file, map, plan.request.entry);
        if (plan.current.problem != PictureProblem::None)
        {
            plan.outcome = ImportOutcome::InPlaceUnreadable;
            return false;
        }
        // Before the length: the stream there may be shorter than the one
        // the same picture compresses to.
        if (ShowsAlready(prepared, map, plan, canvas))
        {
            plan.outcome = ImportOutcome::Unchanged;
            return false;
        }
        plan.oldStreamBytes = plan.current.streamBytes;
        if (plan.streamBytes > plan.oldStreamBytes)
        {
            plan.outcome = ImportOutcome::InPlaceTooLong;
            return false;
        }
        address = plan.current.pointer;
        return true;
    case Placement::AtAddress:
        address = plan.request.address;
        if (address < kFirstBankAddress ||
            int64_t{address} + static_cast<int64_t>(plan.streamBytes) - 1 > int64_t{kLastBankAddress})
        {
            plan.outcome = ImportOutcome::OutOfRange;
            return false;
        }
        return true;
    case Placement::FreeSpace:
        if (!FindFreeSpace(file, map, plan.streamBytes, inTheWay, address))
        {
            plan.outcome = ImportOutcome::NoFreeSpace;
            plan.expandFirst = ExpansionBytes(map, static_cast<int64_t>(file.size())) > 0;
            return false;
        }
        return true;
    }
    return false;
}

// The palette the request's picture is matched to, and whether its colours
// are written there; `file` is asked only for the palette the entry is shown
// in, when none is given.
ColourMatchRequest MatchRequestOf(const FileImage* file, const RomMap& map, const ImportRequest& request)
{
    ColourMatchRequest match;
    match.writeColours = request.palette >= 0;
    if (match.writeColours)
        match.palette = request.palette;
    else if (request.matchPalette >= 0)
        match.palette = request.matchPalette;
    else if (file != nullptr)
        match.palette = ReadEntryPictureIn(*file, map, request.entry).palette;
    if (file != nullptr)
        PaletteColoursIn(*file, map, match.palette, match.colours);
    return match;
}

ColourMatch MatchColoursIn(const FileImage& file, const RomMap& map, const ImportRequest& request, SpriteCanvas& canvas)
{
    return MatchPictureColours(request.picture, MatchRequestOf(&file, map, request), canvas);
}

// The request as a plan keeps it: all of it but the picture's pixels, which
// the plan holds as its stream.
ImportRequest AsKept(const ImportRequest& request)
{
    ImportRequest kept;
    kept.entry = request.entry;
    kept.picture.source = request.picture.source;
    kept.placement = request.placement;
    kept.address = request.address;
    kept.palette = request.palette;
    kept.matchPalette = request.matchPalette;
    kept.overwrite = request.overwrite;
    kept.expand = request.expand;
    return kept;
}

ImportPlan PlanOnImage(ByteStream rom, const RomMap& map, const ImportRequest& request, LastCompressed* last,
                       Prepared& prepared)
{
    ImportPlan plan;
    plan.request = AsKept(request);
    plan.map = map;
    if (request.palette < -1 || request.palette >= kPaletteCount || request.matchPalette < -1 ||
        request.matchPalette >= kPaletteCount)
    {
        plan.outcome = ImportOutcome::BadPalette;
        return plan;
    }
    if (IsCutShort(rom, map, plan.cutShort))
    {
        plan.outcome = ImportOutcome::CutShort;
        return plan;
    }

    // The palettes and the tables are read from here on.
    ClearSystemError();
    if (!prepared.file.ReadFrom(rom))
    {
        plan.written = {WriteOutcome::ReadFailed, LastSystemReason()};
        return plan;
    }

    // 1. The picture on the canvas in the palette's colours, and its size.
    const auto canvas = std::make_unique<SpriteCanvas>();
    plan.colourMatch = MatchColoursIn(prepared.file, map, request, *canvas);
    if (plan.colourMatch.code != ColourMatchCode::Ok)
        return plan;
    prepared.colours = plan.colourMatch.colours;
    plan.width = request.picture.width;
    plan.height = request.picture.height;
    const PictureShape* shape = ShapeOfPicture(plan.width, plan.height);
    if (shape == nullptr)
    {
        plan.outcome = ImportOutcome::WrongSize;
        return plan;
    }

    // 2. The stream, in the game's block order.
    std::vector<uint8_t> tiles = TilesInBlockOrder(*canvas, *shape);
    plan.rawBytes = tiles.size();
    if (last != nullptr && last->tiles == tiles)
        prepared.stream = last->stream;
    else
        prepared.stream = CompressStream(tiles.data(), tiles.size());
    if (last != nullptr)
        *last = {std::move(tiles), prepared.stream};
    prepared.sizeValue = shape->sizeValue;
    plan.streamBytes = prepared.stream.size();

    // 3. The place, in the image as the expansion asked for leaves it.
    if (request.expand)
    {
        plan.expandedBy = ExpansionBytes(map, static_cast<int64_t>(prepared.file.size()));
        prepared.file.GrowTo(prepared.file.size() + static_cast<size_t>(plan.expandedBy));
    }
    const FileImage& file = prepared.file;
    plan.sharing = SharingEntries(file, map, request.entry);
    for (int other : plan.sharing)
        if (ReadEntryPictureIn(file, map, other).problem != PictureProblem::None)
            plan.sharingShowNone.push_back(other);
    const std::vector<EntryGraphics> inTheWay =
        GraphicsInTheWay(file, map, request.entry, plan.sharing, request.placement == Placement::InPlace);
    uint32_t address = 0;
    if (!Place(prepared, map, inTheWay, *canvas, plan, address))
        return plan;
    plan.firstAddress = address;
    plan.lastAddress = address + static_cast<uint32_t>(plan.streamBytes) - 1;
    const int64_t start = map.SnesToFileOffset(address);
    const FileRange range{start, start + static_cast<int64_t>(plan.streamBytes)};
    plan.extendsBy = std::max<int64_t>(0, range.end - static_cast<int64_t>(file.size()));
    if (plan.extendsBy > 0 && ExpansionBytes(map, static_cast<int64_t>(file.size())) > 0)
    {
        plan.outcome = ImportOutcome::ExpansionNeeded;
        return plan;
    }

    // 4. What no place may overlap, whatever the request says.
    plan.overlaps = GraphicsOverlapping(inTheWay, range);
    if (!plan.overlaps.empty())
    {
        plan.outcome = ImportOutcome::OverlapsGraphics;
        return plan;
    }
    for (const GameTable& table : GameTables(map))
    {
        if (table.range.Overlaps(range))
        {
            plan.table = table;
            plan.outcome = ImportOutcome::OverlapsTable;
            return plan;
        }
    }

    // 5. At an address, what is there already: written over only when asked for.
    if (request.placement == Placement::AtAddress)
    {
        plan.notFreeBytes = BytesNotFreeForEntry(file, map, range, request.entry, !plan.sharing.empty());
        if (plan.notFreeBytes > 0 && !request.overwrite)
        {
            plan.outcome = ImportOutcome::NotFreeSpace;
            return plan;
        }
    }

    if (request.palette >= 0)
    {
        const std::vector<EnemyEntry> enemies = EnemyTableIn(file, map);
        for (int enemy : EnemiesInPalette(enemies, request.palette))
        {
            if (enemies[static_cast<size_t>(enemy)].picture != request.entry + 1)
            {
                plan.recoloured.push_back(enemy);
                plan.recolouredNames.push_back(enemies[static_cast<size_t>(enemy)].name);
            }
        }
    }
    plan.outcome = ImportOutcome::Done;
    return plan;
}

std::vector<uint8_t> Zeros(int64_t from, int64_t to)
{
    return std::vector<uint8_t>(static_cast<size_t>(to - from), 0);
}

// What nothing points at yet, in file order so that the file grows without
// a gap: the stream, and around it the zeros from the old end on, of the
// expansion or of the gap before a stream placed past the end.
std::vector<PlannedRun> StreamAndZeros(const PlannedRun& stream, int64_t lengthBefore, int64_t expandedLength)
{
    const int64_t streamEnd = stream.offset + static_cast<int64_t>(stream.bytes.size());
    std::vector<PlannedRun> runs;
    if (stream.offset > lengthBefore)
        runs.push_back({lengthBefore, Zeros(lengthBefore, stream.offset)});
    runs.push_back(stream);
    const int64_t tail = std::max(lengthBefore, streamEnd);
    if (tail < expandedLength)
        runs.push_back({tail, Zeros(tail, expandedLength)});
    return runs;
}

// Everything a done plan writes, in the order it is written: what nothing
// points at yet, the stream (with the zeros) and the palette when asked;
// then what points at them, the entry's pointer and size value, and in
// place the size values of the entries that share it.
std::vector<PlannedRun> ImportRuns(const ImportPlan& plan, const Prepared& prepared, const RomMap& map)
{
    const ImportRequest& request = plan.request;
    const uint32_t address = plan.firstAddress;
    const int64_t expandedLength = static_cast<int64_t>(prepared.file.size());
    std::vector<PlannedRun> runs = StreamAndZeros({map.SnesToFileOffset(address), prepared.stream},
                                                  expandedLength - plan.expandedBy, expandedLength);
    if (request.palette >= 0)
        runs.push_back(PaletteRun(map, request.palette, prepared.colours));
    // The pointer's fourth byte is written as 0: only $00C00000 to $00FFFFFF are followed.
    const std::array<uint8_t, 4> pointer = PointerBytes(address & 0xFFFFFF);
    runs.push_back(
        {map.EntryOffset(request.entry), {pointer[0], pointer[1], pointer[2], pointer[3], prepared.sizeValue}});
    if (request.placement == Placement::InPlace)
    {
        for (int other : plan.sharing)
            runs.push_back({map.EntryOffset(other) + 4, {prepared.sizeValue}});
    }
    return runs;
}

} // namespace

ColourMatch MatchImportColours(ByteStream rom, const RomMap& map, const ImportRequest& request, SpriteCanvas& canvas)
{
    // A ROM that cannot be read gives black colours; its plan says why.
    FileImage file;
    const bool read = file.ReadFrom(rom);
    return MatchPictureColours(request.picture, MatchRequestOf(read ? &file : nullptr, map, request), canvas);
}

ImportPlan PlanImport(ByteStream rom, const RomMap& map, const ImportRequest& request, LastCompressed* last,
                      const ContentsSum* sum)
{
    Prepared prepared;
    ImportPlan plan = PlanOnImage(rom, map, request, last, prepared);
    // Nothing the plan found holds when a part of the ROM it read could not be read.
    if (prepared.file.ReadFailed())
        plan.written = {WriteOutcome::ReadFailed, prepared.file.ReadReason()};
    if (plan.Done())
        plan.runs = ImportRuns(plan, prepared, map);
    ClearSystemError();
    if (plan.Done() && sum != nullptr && !AddChecksumRun(rom, map, *sum, plan.runs, plan.checksumUpdated))
        plan.written = {WriteOutcome::ReadFailed, LastSystemReason()};
    return plan;
}

EditDescription ImportEdit(int entry, int palette, bool expanded)
{
    EditDescription what;
    what.kind = EditKind::Import;
    what.entry = entry;
    what.palette = palette;
    what.expanded = expanded;
    return what;
}

ImportPlan ImportPicture(ByteStream rom, const RomMap& map, const ImportRequest& request, EditJournal* journal,
                         LastCompressed* last, const ContentsSum* sum)
{
    ImportPlan plan = PlanImport(rom, map, request, last, sum);
    if (plan.Done())
        plan.written =
            WriteRuns(rom, plan.runs, ImportEdit(request.entry, request.palette, plan.expandedBy > 0), journal);
    return plan;
}
