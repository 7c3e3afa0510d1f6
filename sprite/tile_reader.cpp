// The tile record reader.
#include "sprite/tile_reader.h"

#include "io/byte_stream.h"

// Turns 48-byte tile records back into pixels: a record is range-checked, read whole into a local
// buffer, regrouped into planar order without its marker bytes and decoded, and ReadTiles lays the
// decoded blocks out on the canvas. The caller's pixels are written only once all sixteen groups
// have passed the marker check.
TileReadResult ReadTileRecord(ByteStream rom, int64_t position, uint8_t pixels[kTilePixels])
{
    uint8_t record[kTileRecordSize];
    if (!RangeInsideFile(rom, position, kTileRecordSize))
        return TileReadPastEnd;
    if (!SeekTo(rom, position) || !ReadBytes(rom, record, kTileRecordSize))
        return TileReadFailed;

    // Row r: 01 plane0 plane1 at 3r, 01 plane2 plane3 at 24 + 3r.
    uint8_t planar[kPlanarTileSize];
    for (int r = 0; r < 8; ++r)
    {
        const uint8_t* low = record + 3 * r;
        const uint8_t* high = record + 24 + 3 * r;
        if (low[0] != kTileRecordByte || high[0] != kTileRecordByte)
            return TileReadMalformed;
        // For row 7, record bytes 22 and 23 go to planar 14 and 15, and bytes 46 and 47 to planar
        // 30 and 31.
        planar[2 * r] = low[1];
        planar[2 * r + 1] = low[2];
        planar[16 + 2 * r] = high[1];
        planar[17 + 2 * r] = high[2];
    }
    DecodePlanarTile(planar, pixels);
    return TileReadOk;
}

TileReadResult ReadTiles(ByteStream rom, int64_t start, SpriteCanvas& canvas, int32_t width, int32_t height,
                         int64_t& failedRecord)
{
    // Rounds down: a width of 20 reads 2 tiles across and leaves columns 16 to 19 untouched.
    const int tilesAcross = width / 8;
    const int tilesDown = height / 8;
    if (width < 0 || width > kCanvasSide || height < 0 || height > kCanvasSide)
    {
        failedRecord = start;
        return TileReadPastEnd;
    }
    for (int i = 0; i < tilesDown; ++i)
    {
        for (int j = 0; j < tilesAcross; ++j)
        {
            // At width 128, i = 1 and j = 2 give record 18, 864 bytes past start.
            const int64_t position = start + int64_t{i * tilesAcross + j} * kTileRecordSize;
            uint8_t block[kTilePixels];
            const TileReadResult result = ReadTileRecord(rom, position, block);
            if (result != TileReadOk)
            {
                // Tiles copied before this one stay on the canvas.
                failedRecord = position;
                return result;
            }
            CopyTileToCanvas(block, 8 * j, 8 * i, canvas);
        }
    }
    return TileReadOk;
}
