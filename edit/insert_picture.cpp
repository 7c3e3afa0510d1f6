// Inserting a picture as tile records.
#include "edit/insert_picture.h"

#include <cstdio>
#include <utility>

#include "rom/byte_stream.h"
#include "rom/rom_file.h"
#include "sprite/tile_writer.h"

InsertionPlan PlanInsertion(BitmapLoadResult bitmap, int32_t width, int32_t height,
                            uint32_t address, int64_t romLength)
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
    if (address < kLowestInsertAddress || last > kHighestInsertAddress)
    {
        plan.outcome = EditOutcome::OutOfRange;
        return plan;
    }
    plan.outcome = EditOutcome::Done;
    plan.firstAddress = address;
    plan.lastAddress = static_cast<uint32_t>(last);
    const int64_t end = int64_t{SnesToFileOffset(address)} + plan.bytes;
    plan.extendsBy = romLength >= 0 && end > romLength ? end - romLength : 0;
    return plan;
}

InsertionPlan PlanInsertionFromHeader(const char* bmpPath, uint32_t address, FILE* rom)
{
    FILE* file = fopen(bmpPath, "rb");
    if (file == nullptr)
        return PlanInsertion(BmpOpenFailed, 0, 0, address, 0);
    const BitmapHeader header = ReadBitmapHeader(file);
    fclose(file);
    InsertionPlan plan = PlanInsertion(header.result, header.width, header.height, address, StreamLength(rom));
    std::vector<uint8_t> contents;
    if (plan.outcome == EditOutcome::Done && ReadWholeStream(rom, contents))
    {
        const int64_t start = SnesToFileOffset(address);
        plan.overwrites = GraphicsOverlapping(AllEntryGraphics(contents), {start, start + plan.bytes});
    }
    return plan;
}

std::string InsertName(uint32_t address)
{
    char text[32];
    snprintf(text, sizeof text, "insert at $%.6X", static_cast<unsigned>(address));
    return text;
}

InsertionPlan InsertPicture(FILE* rom, const char* bmpPath, uint32_t address, EditJournal* journal,
                            bool dryRun)
{
    SpriteCanvas canvas;
    ClearCanvas(canvas);
    int32_t width = 0;
    int32_t height = 0;
    const BitmapLoadResult bitmap = LoadBitmap4bpp(bmpPath, canvas, width, height);
    InsertionPlan plan = PlanInsertion(bitmap, width, height, address, StreamLength(rom));
    if (plan.outcome != EditOutcome::Done || dryRun)
        return plan;

    const uint32_t start = SnesToFileOffset(address);
    WriteRecord record;
    record.name = InsertName(address);
    if (!RecordBefore(rom, start, plan.bytes, record))
    {
        plan.outcome = EditOutcome::WriteFailed;
        return plan;
    }
    if (!InsertTiles(rom, start, canvas, width, height))
    {
        plan.outcome = RestoreBefore(rom, record) ? EditOutcome::WriteFailed : EditOutcome::WriteFailedPartly;
        return plan;
    }
    if (journal != nullptr && RecordAfter(rom, record))
        journal->Add(std::move(record));
    return plan;
}
