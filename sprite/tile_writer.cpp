// The tile record writer.
#include "sprite/tile_writer.h"

#include "io/byte_stream.h"

namespace {

// The flush comes before the seek: the Windows C runtime's fseek flushes
// the previous group too, but drops its failure, so only a flush of its own
// tells that the group never reached the file.
bool SeekFlushWrite(ByteStream rom, int64_t position, const uint8_t (&group)[3])
{
    return FlushStream(rom) && SeekTo(rom, position) && WriteBytes(rom, group, 3);
}

} // namespace

bool WriteTileRecords(ByteStream rom, int64_t position, const uint8_t pixels[kTilePixels])
{
    uint8_t planar[kPlanarTileSize];
    EncodePlanarTile(pixels, planar);

    if (!FlushStream(rom) || !SeekTo(rom, position))
        return false;
    for (int r = 0; r < 8; ++r)
    {
        const uint8_t low[3] = {kTileRecordByte, planar[2 * r], planar[2 * r + 1]};
        const uint8_t high[3] = {kTileRecordByte, planar[16 + 2 * r], planar[17 + 2 * r]};
        if (!SeekFlushWrite(rom, position + 3 * r, low) || !SeekFlushWrite(rom, position + 24 + 3 * r, high))
            return false;
    }
    return true;
}

bool InsertTiles(ByteStream rom, uint32_t start, const SpriteCanvas& canvas, int32_t width, int32_t height)
{
    if (width < 0 || width > kCanvasSide || height < 0 || height > kCanvasSide)
        return false;
    const int tilesAcross = width / 8;
    const int tilesDown = height / 8;
    // No whole tile: nothing to write, wherever the run would start.
    if (tilesAcross == 0 || tilesDown == 0)
        return true;

    // Checked before the first byte, so that a run the file cannot hold
    // leaves the file untouched rather than half written.
    const int64_t runLength = int64_t{tilesAcross} * tilesDown * kTileRecordSize;
    if (int64_t{start} + runLength - 1 > kMaxStreamPosition)
        return false;

    for (int i = 0; i < tilesDown; ++i)
    {
        for (int j = 0; j < tilesAcross; ++j)
        {
            uint8_t block[kTilePixels];
            CopyTileFromCanvas(canvas, 8 * j, 8 * i, block);
            const int64_t position = int64_t{start} + int64_t{i * tilesAcross + j} * kTileRecordSize;
            if (!WriteTileRecords(rom, position, block))
                return false;
        }
    }
    return FlushStream(rom);
}
