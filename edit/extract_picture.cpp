// Taking a picture back out of the ROM.
#include "edit/extract_picture.h"

#include "io/file_failure.h"
#include "io/whole_file.h"
#include "sprite/bitmap_writer.h"
#include "sprite/tile_reader.h"

bool ExtractSizeAllowed(int32_t width, int32_t height)
{
    // The lower bound matters because 0 and -8 also leave no remainder by 8. So 24 passes, 20
    // fails on the remainder and 264 fails on the upper bound.
    const auto allowed = [](int32_t side) { return side >= 8 && side <= kCanvasSide && side % 8 == 0; };
    return allowed(width) && allowed(height);
}

Extraction ExtractPicture(ByteStream rom, const RomMap& map, uint32_t address, int32_t width, int32_t height,
                          const char* bmpPath, const std::vector<InputFile>& inputs)
{
    Extraction extraction;
    if (!ExtractSizeAllowed(width, height))
        return extraction;
    // The insertion's own rule decides where a run of this size may lie;
    // its internal header may be read, though no insertion writes it.
    extraction.run = PlanInsertion(BmpOk, width, height, address, map, StreamLength(rom));
    // Done here means only that the run may be read. Every other outcome of the plan still ends
    // the extraction as OutOfRange.
    if (extraction.run.outcome == InsertionOutcome::OverlapsHeader)
        extraction.run.outcome = InsertionOutcome::Done;
    if (extraction.run.outcome != InsertionOutcome::Done)
    {
        extraction.outcome = ExtractOutcome::OutOfRange;
        return extraction;
    }
    // The output is checked before any record is read, so a refused path is reported ahead of a
    // damaged or short run.
    extraction.file = CheckOutputFile(bmpPath, inputs);
    if (extraction.file.Failed())
    {
        extraction.outcome = ExtractOutcome::OutputRefused;
        return extraction;
    }

    SpriteCanvas canvas;
    ClearCanvas(canvas);
    const int64_t start = map.SnesToFileOffset(address);
    int64_t failedRecord = start;
    ClearSystemError();
    const TileReadResult read = ReadTiles(rom, start, canvas, width, height, failedRecord);
    if (read == TileReadFailed)
    {
        extraction.outcome = ExtractOutcome::RomReadFailed;
        extraction.reason = LastSystemReason();
        return extraction;
    }
    if (read != TileReadOk)
    {
        extraction.outcome = read == TileReadMalformed ? ExtractOutcome::Malformed : ExtractOutcome::PastEnd;
        // `failedRecord` is a file offset, so its distance from `start` is added to the SNES
        // address: a record 64 bytes into the run is reported at `address` + 64.
        extraction.recordAddress = address + static_cast<uint32_t>(failedRecord - start);
        return extraction;
    }
    // The picture is saved with a grey ramp, not a palette from the ROM. The writer is given
    // `inputs` as well and can itself refuse the path, so a refusal is told apart from a failed
    // write below.
    extraction.file = WriteBitmap4bpp(bmpPath, canvas, width, height, GreyRamp(), inputs);
    if (IsRefusal(extraction.file))
        extraction.outcome = ExtractOutcome::OutputRefused;
    else
        extraction.outcome = extraction.file.Failed() ? ExtractOutcome::WriteFailed : ExtractOutcome::Done;
    return extraction;
}
