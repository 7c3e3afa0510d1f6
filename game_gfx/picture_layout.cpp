// Size values and the game's block order.
#include "game_gfx/picture_layout.h"

#include "sprite/planar_tile.h"

// clang-format off
const PictureShape kPictureShapes[6] = {
    {1, 32, 32, 512},  {2, 64, 32, 1024}, {3, 32, 64, 1024},
    {4, 64, 64, 2048}, {5, 128, 64, 4096}, {6, 128, 128, 8192},
};
// clang-format on

namespace {

constexpr int kBlockSide = 32;
constexpr int kTilesPerBlockSide = kBlockSide / 8;

// The canvas's top-left pixel of tile `t` in block order.
void TilePlace(const PictureShape& shape, size_t t, int& x, int& y)
{
    // Whole blocks are placed first, then the tile inside its block. In a 64 x 64 picture, tile 37
    // is tile 5 of block 2, so x = 0 * 32 + 1 * 8 = 8 and y = 1 * 32 + 1 * 8 = 40.
    const int blocksAcross = shape.width / kBlockSide;
    const int block = static_cast<int>(t / (kTilesPerBlockSide * kTilesPerBlockSide));
    const int inBlock = static_cast<int>(t % (kTilesPerBlockSide * kTilesPerBlockSide));
    x = (block % blocksAcross) * kBlockSide + (inBlock % kTilesPerBlockSide) * 8;
    y = (block / blocksAcross) * kBlockSide + (inBlock / kTilesPerBlockSide) * 8;
}

} // namespace

const PictureShape* ShapeOfSizeValue(uint8_t sizeValue)
{
    // Tested first, as 0 would otherwise pass the test below and index the table at -1.
    if (sizeValue == 0)
        return nullptr;
    // Value v is read from index v - 1, so the table must stay in size value order.
    return sizeValue <= 6 ? &kPictureShapes[sizeValue - 1] : &kPictureShapes[0];
}

const PictureShape* ShapeOfPicture(int width, int height)
{
    // Both sides must match: 64 x 32 and 32 x 64 decode to equally many bytes but order their
    // blocks differently.
    for (const PictureShape& shape : kPictureShapes)
        if (shape.width == width && shape.height == height)
            return &shape;
    return nullptr;
}

void ArrangeFromBlockOrder(const uint8_t* tiles, const PictureShape& shape, SpriteCanvas& canvas)
{
    // The buffer's length is not passed in, so `tiles` must hold all of shape.decodedBytes.
    for (size_t t = 0; t < shape.decodedBytes / kPlanarTileSize; ++t)
    {
        uint8_t pixels[kTilePixels];
        DecodePlanarTile(tiles + t * kPlanarTileSize, pixels);
        int x = 0;
        int y = 0;
        TilePlace(shape, t, x, y);
        CopyTileToCanvas(pixels, x, y, canvas);
    }
}

std::vector<uint8_t> TilesInBlockOrder(const SpriteCanvas& canvas, const PictureShape& shape)
{
    std::vector<uint8_t> tiles(shape.decodedBytes);
    for (size_t t = 0; t < shape.decodedBytes / kPlanarTileSize; ++t)
    {
        int x = 0;
        int y = 0;
        // The same placement as in ArrangeFromBlockOrder, which keeps the two orders inverse.
        TilePlace(shape, t, x, y);
        uint8_t pixels[kTilePixels];
        CopyTileFromCanvas(canvas, x, y, pixels);
        EncodePlanarTile(pixels, tiles.data() + t * kPlanarTileSize);
    }
    return tiles;
}
