// The size values and the game's block order: each shape as the game states
// it, tiles placed where the block order puts them, and canvas and tiles
// into each other and back, the vectors' pictures among them.
#include "game_gfx/picture_layout.h"

#include <gtest/gtest.h>

#include <memory>

#include "sprite/planar_tile.h"
#include "support/bmp_file.h"
#include "support/stream_vectors.h"

namespace {

struct Shape
{
    int width;
    int height;
};

// Size values 1 to 6.
const Shape kShapes[6] = {{32, 32}, {64, 32}, {32, 64}, {64, 64}, {128, 64}, {128, 128}};

std::unique_ptr<SpriteCanvas> ClearedCanvas()
{
    auto canvas = std::make_unique<SpriteCanvas>();
    ClearCanvas(*canvas);
    return canvas;
}

TEST(PictureLayoutTest, SizeValuesNameTheirShapes)
{
    EXPECT_EQ(ShapeOfSizeValue(0), nullptr) << "size value 0 is no picture";
    for (int value = 1; value <= 6; ++value)
    {
        SCOPED_TRACE("size value " + std::to_string(value));
        const PictureShape* shape = ShapeOfSizeValue(static_cast<uint8_t>(value));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->sizeValue, value);
        EXPECT_EQ(shape->width, kShapes[value - 1].width);
        EXPECT_EQ(shape->height, kShapes[value - 1].height);
        EXPECT_EQ(shape->decodedBytes, static_cast<size_t>(shape->width * shape->height / 2)) << "4 bits a pixel";
    }
    for (const int value : {7, 8, 128, 255})
    {
        const PictureShape* shape = ShapeOfSizeValue(static_cast<uint8_t>(value));
        ASSERT_NE(shape, nullptr) << value;
        EXPECT_EQ(shape->width, 32) << value;
        EXPECT_EQ(shape->height, 32) << value;
        EXPECT_EQ(shape->sizeValue, 1) << value << " is drawn as size value 1";
    }
}

TEST(PictureLayoutTest, OnlyTheSixSizesArePictures)
{
    for (int value = 1; value <= 6; ++value)
    {
        const PictureShape* shape = ShapeOfPicture(kShapes[value - 1].width, kShapes[value - 1].height);
        ASSERT_NE(shape, nullptr) << value;
        EXPECT_EQ(shape->sizeValue, value);
    }
    const Shape refused[] = {{0, 0}, {32, 128}, {128, 32}, {64, 128}, {256, 256}, {33, 32}, {32, 31}, {-32, 32}};
    for (const Shape& shape : refused)
        EXPECT_EQ(ShapeOfPicture(shape.width, shape.height), nullptr) << shape.width << " x " << shape.height;
}

// A tile whose top row spells its number in colours 1 and 2 and whose other
// rows hold colour 3, so that any tile out of place shows.
void NumberedTile(int number, uint8_t planar[kPlanarTileSize])
{
    uint8_t pixels[kTilePixels];
    for (int i = 0; i < kTilePixels; ++i)
        pixels[i] = i < 8 ? static_cast<uint8_t>(number >> i & 1 ? 2 : 1) : 3;
    EncodePlanarTile(pixels, planar);
}

// The number of the tile whose top-left pixel is at (x, y); -1 when the
// pixels there are no numbered tile.
int NumberAt(const SpriteCanvas& canvas, int x, int y)
{
    int number = 0;
    for (int c = 0; c < 8; ++c)
    {
        const uint8_t pixel = canvas.pixels[y * kCanvasSide + x + c];
        if (pixel != 1 && pixel != 2)
            return -1;
        number |= (pixel == 2 ? 1 : 0) << c;
    }
    for (int r = 1; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (canvas.pixels[(y + r) * kCanvasSide + x + c] != 3)
                return -1;
    return number;
}

std::unique_ptr<SpriteCanvas> ArrangedNumberedTiles(const PictureShape& shape)
{
    std::vector<uint8_t> tiles(shape.decodedBytes);
    for (size_t t = 0; t < tiles.size() / kPlanarTileSize; ++t)
        NumberedTile(static_cast<int>(t), tiles.data() + t * kPlanarTileSize);
    auto canvas = ClearedCanvas();
    ArrangeFromBlockOrder(tiles.data(), shape, *canvas);
    return canvas;
}

TEST(PictureLayoutTest, TilesGoBlockByBlock)
{
    // Where the game draws tiles of a 64 x 32 picture: the first block's 16
    // tiles row by row at x = 0, then the second block's at x = 32.
    const struct
    {
        int tile;
        int x;
        int y;
    } places64x32[] = {
        {0, 0, 0},   {1, 8, 0},   {3, 24, 0},  {4, 0, 8},   {15, 24, 24},
        {16, 32, 0}, {17, 40, 0}, {19, 56, 0}, {20, 32, 8}, {31, 56, 24},
    };
    const auto wide = ArrangedNumberedTiles(*ShapeOfPicture(64, 32));
    for (const auto& place : places64x32)
        EXPECT_EQ(NumberAt(*wide, place.x, place.y), place.tile) << "at (" << place.x << ", " << place.y << ")";

    // 128 x 128: four blocks across, the fifth block starts the second row.
    const auto large = ArrangedNumberedTiles(*ShapeOfPicture(128, 128));
    EXPECT_EQ(NumberAt(*large, 96, 0), 48);
    EXPECT_EQ(NumberAt(*large, 120, 24), 63);
    EXPECT_EQ(NumberAt(*large, 0, 32), 64);
    EXPECT_EQ(NumberAt(*large, 120, 120), 255);

    // 32 pixels wide, the blocks lie one below the other: plain row order.
    const auto tall = ArrangedNumberedTiles(*ShapeOfPicture(32, 64));
    for (int t = 0; t < 32; ++t)
        EXPECT_EQ(NumberAt(*tall, 8 * (t % 4), 8 * (t / 4)), t) << "tile " << t;
}

TEST(PictureLayoutTest, CanvasToTilesAndBackForEverySize)
{
    for (const PictureShape& shape : kPictureShapes)
    {
        SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
        auto canvas = ClearedCanvas();
        for (int y = 0; y < shape.height; ++y)
            for (int x = 0; x < shape.width; ++x)
                canvas->pixels[y * kCanvasSide + x] = MixedColour(x, y);
        const std::vector<uint8_t> tiles = TilesInBlockOrder(*canvas, shape);
        ASSERT_EQ(tiles.size(), shape.decodedBytes);

        auto back = ClearedCanvas();
        ArrangeFromBlockOrder(tiles.data(), shape, *back);
        const Bytes expected(canvas->pixels, canvas->pixels + sizeof canvas->pixels);
        const Bytes actual(back->pixels, back->pixels + sizeof back->pixels);
        EXPECT_EQ(DescribeDifferences(expected, actual), "identical") << "nothing outside the picture either";
    }
}

TEST(PictureLayoutTest, VectorPicturesArrangedAndPutBackAreTheSameBytes)
{
    const std::vector<VectorPicture> pictures = LoadVectorPictures(VORLIN_VECTORS_DIR);
    ASSERT_FALSE(pictures.empty());
    for (const VectorPicture& picture : pictures)
    {
        SCOPED_TRACE(picture.name);
        const PictureShape* shape = ShapeOfSizeValue(static_cast<uint8_t>(picture.sizeValue));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->width, picture.width);
        EXPECT_EQ(shape->height, picture.height);
        ASSERT_EQ(shape->decodedBytes, picture.raw.size());
        auto canvas = ClearedCanvas();
        ArrangeFromBlockOrder(picture.raw.data(), *shape, *canvas);
        EXPECT_EQ(DescribeDifferences(picture.raw, TilesInBlockOrder(*canvas, *shape)), "identical");
    }
}

} // namespace
