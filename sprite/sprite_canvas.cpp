// The 256 x 256 sprite canvas.
#include "sprite/sprite_canvas.h"

#include <cstring>

void ClearCanvas(SpriteCanvas& canvas)
{
    memset(canvas.pixels, 0, sizeof canvas.pixels);
}
