// Inserting a picture as tile records.
#include "edit/insert_picture.h"

#include <cstdio>
#include <utility>

#include "edit/edit_runs.h"
#include "rom/rom_file.h"
#include "sprite/tile_writer.h"

InsertionPlan PlanInsertion(BitmapLoadResult bitmap, int32_t width, int32_t height, uint32_t address, const RomMap& map)
{
    InsertionPlan plan;
    plan.bitmap = bitmap;
    if (bitmap != BmpOk)
        return plan;
    plan.width = width;
    plan.height = height;
    plan.tiles = (width / 8) * (height / 8);
    plan.bytes = int64_t{plan.tiles} * kTileRecordSize;
    if (plan.tiles == 0)
    {
        plan.outcome = EditOutcome::NothingToInsert;
        return plan;
    }
    // Checked before anything is written: a typo such as "-1" would
    // otherwise grow the ROM by gigabytes, and an address below $C00000
    // would land in the copier header or before the file.
    const int64_t last = int64_t{address} + plan.bytes - 1;
    if (address < kFirstBankAddress || last > kLastBankAddress)
    {
        plan.outcome = EditOutcome::OutOfRange;
        return plan;
    }
    plan.outcome = EditOutcome::Done;
    plan.firstAddress = address;
    plan.lastAddress = static_cast<uint32_t>(last);
    const int64_t romLength = map.FileLength();
    const int64_t end = int64_t{map.SnesToFileOffset(address)} + plan.bytes;
    plan.extendsBy = romLength >= 0 && end > romLength ? end - romLength : 0;
    return plan;
}

InsertionPlan PlanInsertionFromHeader(const char* bmpPath, uint32_t address, ByteStream rom, const RomMap& map)
{
    FILE* file = fopen(bmpPath, "rb");
    if (file == nullptr)
        return PlanInsertion(BmpOpenFailed, 0, 0, address, map);
    const BitmapHeader header = ReadBitmapHeader(file);
    fclose(file);
    const RomMap current = CurrentMap(rom, map);
    InsertionPlan plan = PlanInsertion(header.result, header.width, header.height, address, current);
    // The pointer table and the streams are read, not the whole ROM; when
    // they cannot be, no graphics are named.
    FileImage contents;
    if (plan.outcome == EditOutcome::Done && contents.ReadFrom(rom))
    {
        const int64_t start = current.SnesToFileOffset(address);
        std::vector<EntryGraphics> overwrites =
            GraphicsOverlapping(AllEntryGraphics(contents, current), {start, start + plan.bytes});
        if (!contents.ReadFailed())
            plan.overwrites = std::move(overwrites);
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
    InsertionPlan plan = PlanInsertion(bitmap, width, height, address, CurrentMap(rom, map));
    if (plan.outcome != EditOutcome::Done || dryRun)
        return plan;

    const uint32_t start = map.SnesToFileOffset(address);
    plan.outcome = WriteAsOneEdit(
        rom, {{start, plan.bytes}}, [&] { return InsertTiles(rom, start, canvas, width, height); }, InsertEdit(address),
        journal);
    return plan;
}
