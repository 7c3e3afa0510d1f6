// The picture value.
#include "sprite/picture.h"

// Puts every field but the source back to its default, so one Picture can be refilled.
void ClearPicture(Picture& picture)
{
    picture.format = PictureFormat::Png;
    picture.pngColourType = 0;
    picture.bitDepth = 0;
    picture.width = 0;
    picture.height = 0;
    picture.pixels.clear();
    picture.indices.clear();
    picture.colourTable.clear();
    picture.tableAlphas.clear();
}
