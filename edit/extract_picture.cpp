// Taking a picture back out of the ROM.
#include "edit/extract_picture.h"

#include <cstdio>

#include "edit/edit_messages.h"
#include "rom/byte_stream.h"
#include "rom/rom_file.h"
#include "sprite/bitmap_writer.h"
#include "sprite/tile_reader.h"

bool ExtractSizeAllowed(int32_t width, int32_t height)
{
    const auto allowed = [](int32_t side) { return side >= 8 && side <= kCanvasSide && side % 8 == 0; };
    return allowed(width) && allowed(height);
}

Extraction ExtractPicture(FILE* rom, uint32_t address, int32_t width, int32_t height,
                          const char* bmpPath)
{
    Extraction extraction;
    if (!ExtractSizeAllowed(width, height))
        return extraction;
    // The insertion's own rule decides where a run of this size may lie.
    extraction.run = PlanInsertion(BmpOk, width, height, address, StreamLength(rom));
    if (extraction.run.outcome != EditOutcome::Done)
    {
        extraction.outcome = ExtractOutcome::OutOfRange;
        return extraction;
    }

    SpriteCanvas canvas;
    ClearCanvas(canvas);
    const int64_t start = SnesToFileOffset(address);
    int64_t failedRecord = start;
    const TileReadResult read = ReadTiles(rom, start, canvas, width, height, failedRecord);
    if (read != TileReadOk)
    {
        extraction.outcome = read == TileReadMalformed ? ExtractOutcome::Malformed : ExtractOutcome::PastEnd;
        extraction.recordAddress = address + static_cast<uint32_t>(failedRecord - start);
        return extraction;
    }
    extraction.outcome = WriteBitmap4bpp(bmpPath, canvas, width, height) ? ExtractOutcome::Done
                                                                          : ExtractOutcome::WriteFailed;
    return extraction;
}

std::string ExtractionFailureText(const Extraction& extraction)
{
    const unsigned record = extraction.recordAddress;
    char text[96];
    switch (extraction.outcome)
    {
    case ExtractOutcome::BadSize:
        return "Picture size out of range.\nThe width and height must be multiples of 8 from 8 to 256.";
    case ExtractOutcome::OutOfRange:
        return InsertionResultText(extraction.run);
    case ExtractOutcome::PastEnd:
        snprintf(text, sizeof text, "The tile record at $%.6X runs past the end of the ROM file.", record);
        return text;
    case ExtractOutcome::Malformed:
        snprintf(text, sizeof text, "The bytes at $%.6X are not a tile record: its 0x01 bytes are not in place.",
                 record);
        return text;
    case ExtractOutcome::WriteFailed:
        return kBitmapWriteFailedText;
    default:
        return std::string();
    }
}
