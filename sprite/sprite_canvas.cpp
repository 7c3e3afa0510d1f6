// The 256 x 256 sprite canvas.
#include "sprite/sprite_canvas.h"

#include <cstring>

// Clears the canvas and copies 8 x 8 tiles out of and into it, row by row; x and y must keep the
// whole tile inside, as nothing here checks them.
void ClearCanvas(SpriteCanvas& canvas)
{
    memset(canvas.pixels, 0, sizeof canvas.pixels);
}

void CopyTileFromCanvas(const SpriteCanvas& canvas, int x, int y, uint8_t pixels[kTilePixels])
{
    for (int r = 0; r < 8; ++r)
        memcpy(pixels + 8 * r, canvas.pixels + (y + r) * kCanvasSide + x, 8);
}

void CopyTileToCanvas(const uint8_t pixels[kTilePixels], int x, int y, SpriteCanvas& canvas)
{
    for (int r = 0; r < 8; ++r)
        memcpy(canvas.pixels + (y + r) * kCanvasSide + x, pixels + 8 * r, 8);
}
