// Inserting a picture as tile records.
#include "edit/insert_picture.h"

#include <cstdio>
#include <utility>

#include "edit/edit_runs.h"
#include "edit/free_space.h"
#include "io/file_handle.h"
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

// The plan's bytes that are not free space, read from the ROM; 0 when they
// cannot be read, as nothing is then named.
int64_t NotFreeBytesOf(const InsertionPlan& plan, const FileImage& contents)
{
    const int64_t start = plan.map.SnesToFileOffset(plan.firstAddress);
    const int64_t count = BytesNotFree(contents, plan.map, {start, start + plan.bytes});
    return contents.ReadFailed() ? 0 : count;
}

} // namespace

InsertionPlan PlanInsertionFromHeader(const char* bmpPath, uint32_t address, ByteStream rom, const RomMap& map)
{
    const FileHandle file = FileHandle::Open(bmpPath, FileAccess::Read);
    if (!file.IsOpen())
        return PlanInsertion(BmpOpenFailed, 0, 0, address, map, StreamLength(rom));
    const BitmapHeader header = ReadBitmapHeader(file.Stream());
    InsertionPlan plan = PlanInsertion(header.result, header.width, header.height, address, map, StreamLength(rom));
    // The pointer table and the streams are read, not the whole ROM; when
    // they cannot be, no graphics are named.
    FileImage contents;
    if (plan.outcome == InsertionOutcome::Done && contents.ReadFrom(rom))
    {
        const int64_t start = map.SnesToFileOffset(address);
        std::vector<EntryGraphics> overwrites =
            GraphicsOverlapping(AllEntryGraphics(contents, map), {start, start + plan.bytes});
        if (!contents.ReadFailed())
            plan.overwrites = std::move(overwrites);
        plan.notFreeBytes = NotFreeBytesOf(plan, contents);
    }
    return plan;
}

EditDescription InsertEdit(uint32_t address)
{
    EditDescription what;
    what.kind = EditKind::Insert;
    what.address = address;
    return what;
}

InsertionPlan InsertPicture(ByteStream rom, const RomMap& map, const char* bmpPath, uint32_t address,
                            EditJournal* journal, bool dryRun)
{
    SpriteCanvas canvas;
    ClearCanvas(canvas);
    int32_t width = 0;
    int32_t height = 0;
    const BitmapLoadResult bitmap = LoadBitmap4bpp(bmpPath, canvas, width, height);
    InsertionPlan plan = PlanInsertion(bitmap, width, height, address, map, StreamLength(rom));
    if (plan.outcome != InsertionOutcome::Done)
        return plan;
    FileImage contents;
    if (contents.ReadFrom(rom))
        plan.notFreeBytes = NotFreeBytesOf(plan, contents);
    if (dryRun)
        return plan;

    const uint32_t start = map.SnesToFileOffset(address);
    plan.written = WriteAsOneEdit(
        rom, {{start, plan.bytes}}, [&] { return InsertTiles(rom, start, canvas, width, height); }, InsertEdit(address),
        journal);
    return plan;
}
