// How an enemy picture lies in its decoded bytes: the size values and the
// game's order of 32 x 32 blocks.
//
// The decoded bytes are 4bpp planar tiles of 32 bytes (sprite/planar_tile.h),
// ordered by 32 x 32 blocks: the blocks left to right, then top to bottom;
// inside a block its 16 tiles left to right, then top to bottom. Only a
// picture 32 pixels wide has its tiles in plain row order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sprite/sprite_canvas.h"

struct PictureShape
{
    uint8_t sizeValue;
    int width;
    int height;
    // The bytes the picture decodes to: 32 a tile.
    size_t decodedBytes;
};

// The six sizes, by size value 1 to 6: 32 x 32, 64 x 32, 32 x 64, 64 x 64,
// 128 x 64, 128 x 128.
extern const PictureShape kPictureShapes[6];

// The shape the game draws for a size value: 1 to 6 their own, any other
// value but 0 as 32 x 32 (the shape of value 1); null for 0, no picture.
const PictureShape* ShapeOfSizeValue(uint8_t sizeValue);

// The shape of a picture of this size; null when it is not one of the six.
const PictureShape* ShapeOfPicture(int width, int height);

// Tiles in the game's block order (shape.decodedBytes of them) into the
// canvas's top-left width x height pixels.
void ArrangeFromBlockOrder(const uint8_t* tiles, const PictureShape& shape, SpriteCanvas& canvas);

// The canvas's top-left width x height pixels as tiles in the game's block
// order: shape.decodedBytes bytes.
std::vector<uint8_t> TilesInBlockOrder(const SpriteCanvas& canvas, const PictureShape& shape);
