// A picture file onto the canvas.
#include "support/canvas_read.h"

PictureFileRead ReadOntoCanvas(const std::string& path, SpriteCanvas& canvas)
{
    ClearCanvas(canvas);
    Picture picture;
    const PictureFileRead read = ReadPictureFile(path, picture);
    return read.code == PictureFileCode::Ok ? IndexedCanvasOf(picture, canvas) : read;
}
