// A picture file read as the front ends read it and put on the 16-colour
// canvas as the operations put it: for the tests of what the canvas holds.
#pragma once

#include <string>

#include "sprite/picture_file.h"
#include "sprite/sprite_canvas.h"

// The file's refusal (ReadPictureFile), or IndexedCanvasOf's of its picture.
PictureFileRead ReadOntoCanvas(const std::string& path, SpriteCanvas& canvas);
