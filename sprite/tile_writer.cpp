// The tile record writer.
#include "sprite/tile_writer.h"

#include "io/byte_stream.h"

namespace {

// The flush comes before the seek: the Windows C runtime's fseek flushes
// the previous group too, but drops its failure, so only a flush of its own
// tells that the group never reached the file.
bool SeekFlushWrite(ByteStream rom, int64_t position, const uint8_t* group)
{
    return FlushStream(rom) && SeekTo(rom, position) && WriteBytes(rom, group, 3);
}

bool FitsCanvas(int32_t width, int32_t height)
{
    return width >= 0 && width <= kCanvasSide && height >= 0 && height <= kCanvasSide;
}

} // namespace

void EncodeTileRecord(const uint8_t pixels[kTilePixels], uint8_t record[kTileRecordSize])
{
    uint8_t planar[kPlanarTileSize];
    EncodePlanarTile(pixels, planar);
    for (int r = 0; r < 8; ++r)
    {
        uint8_t* low = record + 3 * r;
        uint8_t* high = record + 24 + 3 * r;
        low[0] = kTileRecordByte;
        low[1] = planar[2 * r];
        low[2] = planar[2 * r + 1];
        high[0] = kTileRecordByte;
        high[1] = planar[16 + 2 * r];
        high[2] = planar[17 + 2 * r];
    }
}

std::vector<uint8_t> TileRecordsOf(const SpriteCanvas& canvas, int32_t width, int32_t height)
{
    if (!FitsCanvas(width, height))
        return {};
    const int tilesAcross = width / 8;
    const int tilesDown = height / 8;
    std::vector<uint8_t> records(static_cast<size_t>(tilesAcross * tilesDown * kTileRecordSize));
    for (int i = 0; i < tilesDown; ++i)
    {
        for (int j = 0; j < tilesAcross; ++j)
        {
            uint8_t block[kTilePixels];
            CopyTileFromCanvas(canvas, 8 * j, 8 * i, block);
            EncodeTileRecord(block, records.data() + static_cast<size_t>((i * tilesAcross + j) * kTileRecordSize));
        }
    }
    return records;
}

bool WriteTileRecordBytes(ByteStream rom, int64_t position, const uint8_t record[kTileRecordSize])
{
    if (!FlushStream(rom) || !SeekTo(rom, position))
        return false;
    for (int r = 0; r < 8; ++r)
    {
        if (!SeekFlushWrite(rom, position + 3 * r, record + 3 * r) ||
            !SeekFlushWrite(rom, position + 24 + 3 * r, record + 24 + 3 * r))
            return false;
    }
    return true;
}

bool WriteTileRecordRun(ByteStream rom, int64_t start, const std::vector<uint8_t>& records)
{
    // Checked before the first byte, so that a run the file cannot hold
    // leaves the file untouched rather than half written.
    const int64_t runLength = static_cast<int64_t>(records.size());
    if (start < 0 || start + runLength - 1 > kMaxStreamPosition)
        return false;
    for (size_t at = 0; at + kTileRecordSize <= records.size(); at += kTileRecordSize)
    {
        if (!WriteTileRecordBytes(rom, start + static_cast<int64_t>(at), records.data() + at))
            return false;
    }
    return FlushStream(rom);
}

bool WriteTileRecords(ByteStream rom, int64_t position, const uint8_t pixels[kTilePixels])
{
    uint8_t record[kTileRecordSize];
    EncodeTileRecord(pixels, record);
    return WriteTileRecordBytes(rom, position, record);
}

bool InsertTiles(ByteStream rom, uint32_t start, const SpriteCanvas& canvas, int32_t width, int32_t height)
{
    if (!FitsCanvas(width, height))
        return false;
    // No whole tile: nothing to write, wherever the run would start.
    const std::vector<uint8_t> records = TileRecordsOf(canvas, width, height);
    return records.empty() || WriteTileRecordRun(rom, start, records);
}
