// Inserting a picture as tile records.
#include "edit/insert_picture.h"

#include <cstdio>
#include <utility>

#include "edit/edit_runs.h"
#include "edit/free_space.h"
#include "io/file_failure.h"
#include "sprite/tile_writer.h"

InsertionPlan PlanInsertion(BitmapLoadResult bitmap, int32_t width, int32_t height, uint32_t address, const RomMap& map,
                            int64_t fileLength)
{
    InsertionPlan plan;
    plan.map = map;
    plan.bitmap = bitmap;
    if (bitmap != BmpOk)
        return plan;
    plan.width = width;
    plan.height = height;
    plan.tiles = (width / 8) * (height / 8);
    plan.bytes = int64_t{plan.tiles} * kTileRecordSize;
    if (plan.tiles == 0)
    {
        plan.outcome = InsertionOutcome::NothingToInsert;
        return plan;
    }
    // Checked before anything is written: a typo such as "-1" would
    // otherwise grow the ROM by gigabytes, and an address below $C00000
    // would land in the copier header or before the file.
    const int64_t last = int64_t{address} + plan.bytes - 1;
    if (address < kFirstBankAddress || last > kLastBankAddress)
    {
        plan.outcome = InsertionOutcome::OutOfRange;
        return plan;
    }
    plan.firstAddress = address;
    plan.lastAddress = static_cast<uint32_t>(last);
    // The title in the internal header is what the ROM is recognised by:
    // written over, the file would be refused from then on.
    const int64_t start = map.SnesToFileOffset(address);
    if (FileRange{start, start + plan.bytes}.Overlaps(map.InternalHeader()))
    {
        plan.outcome = InsertionOutcome::OverlapsHeader;
        return plan;
    }
    plan.outcome = InsertionOutcome::Done;
    const int64_t end = start + plan.bytes;
    plan.extendsBy = fileLength >= 0 && end > fileLength ? end - fileLength : 0;
    return plan;
}

namespace {

// What the run would write over, read from the ROM: the bytes that are not
// free space and, with `nameOverwrites`, the entries' graphics. The pointer
// table and the streams are read, not the whole ROM; false, with the
// system's reason, when they cannot be.
bool FindWhatItOverwrites(ByteStream rom, bool nameOverwrites, InsertionPlan& plan, std::string& reason)
{
    FileImage contents;
    ClearSystemError();
    if (!contents.ReadFrom(rom))
    {
        reason = LastSystemReason();
        return false;
    }
    const int64_t start = plan.map.SnesToFileOffset(plan.firstAddress);
    const FileRange run{start, start + plan.bytes};
    std::vector<EntryGraphics> overwrites;
    if (nameOverwrites)
        overwrites = GraphicsOverlapping(AllEntryGraphics(contents, plan.map, run.end), run);
    const int64_t notFreeBytes = BytesNotFree(contents, plan.map, run);
    if (contents.ReadFailed())
    {
        reason = contents.ReadReason();
        return false;
    }
    plan.overwrites = std::move(overwrites);
    plan.notFreeBytes = notFreeBytes;
    return true;
}

} // namespace

EditDescription InsertEdit(uint32_t address)
{
    EditDescription what;
    what.kind = EditKind::Insert;
    what.address = address;
    return what;
}

InsertionPlan PlanInsertPicture(ByteStream rom, const RomMap& map, const LoadedBitmap& bitmap, uint32_t address,
                                bool nameOverwrites)
{
    const int64_t fileLength = StreamLength(rom);
    InsertionPlan plan = PlanInsertion(bitmap.result, bitmap.width, bitmap.height, address, map, fileLength);
    if (plan.outcome != InsertionOutcome::Done)
        return plan;
    std::string reason;
    if (!FindWhatItOverwrites(rom, nameOverwrites, plan, reason))
    {
        plan.written = {WriteOutcome::ReadFailed, reason};
        return plan;
    }
    const int64_t start = map.SnesToFileOffset(address);
    if (fileLength >= 0 && start > fileLength)
        plan.runs.push_back({fileLength, std::vector<uint8_t>(static_cast<size_t>(start - fileLength), 0)});
    plan.runs.push_back({start, TileRecordsOf(*bitmap.canvas, bitmap.width, bitmap.height), true});
    return plan;
}

InsertionPlan InsertPicture(ByteStream rom, const RomMap& map, const LoadedBitmap& bitmap, uint32_t address,
                            EditJournal* journal)
{
    InsertionPlan plan = PlanInsertPicture(rom, map, bitmap, address, false);
    if (plan.Done())
        plan.written = WriteRuns(rom, plan.runs, InsertEdit(address), journal);
    return plan;
}
