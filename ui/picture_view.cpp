// Drawing a picture of colour indices at a whole zoom.
#include "ui/picture_view.h"

#include <algorithm>

// Places a picture of colour indices in an area and colours that area pixel by pixel. DrawPicture
// gets the place from PlacePicture once, then asks PictureAreaPixel for each pixel and fills an
// image in memory before one copy to the device context. Nothing is kept between calls. A picture
// without width or height gets the default place, which avoids dividing by zero; a 64 x 64 picture
// in a 300 x 200 area gets zoom min(4, 3) = 3, left 54 and top 4.
PicturePlace PlacePicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight)
{
    PicturePlace place;
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return place;
    place.zoom = std::max(1, std::min(areaWidth / pictureWidth, areaHeight / pictureHeight));
    place.left = (areaWidth - pictureWidth * place.zoom) / 2;
    place.top = (areaHeight - pictureHeight * place.zoom) / 2;
    return place;
}

COLORREF PictureAreaPixel(const IndexedPicture& picture, const PicturePlace& place, int x, int y, COLORREF background)
{
    const int dx = x - place.left;
    const int dy = y - place.top;
    // The signs are tested before any division: -1 / 3 is 0 in C++, so a pixel just left of the
    // picture would otherwise take column 0.
    if (picture.pixels == nullptr || dx < 0 || dy < 0 || dx >= picture.width * place.zoom ||
        dy >= picture.height * place.zoom)
        return background;
    const int index = picture.pixels[(dy / place.zoom) * picture.stride + dx / place.zoom] & 0x0F;
    if (index == 0)
        return (dx / kCheckerCell + dy / kCheckerCell) % 2 == 0 ? kCheckerLight : kCheckerWhite;
    const Rgb8& colour = picture.colours[static_cast<size_t>(index)];
    return RGB(colour.red, colour.green, colour.blue);
}

void DrawPicture(HDC dc, const RECT& area, const IndexedPicture& picture, COLORREF background)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return;
    // The whole area as one 32-bit top-down image, copied to the screen
    // without any stretching, so that every pixel has exactly its colour.
    const PicturePlace place = PlacePicture(width, height, picture.width, picture.height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const COLORREF colour = PictureAreaPixel(picture, place, x, y, background);
            // A COLORREF has red in its low byte, a 32-bit DIB pixel has blue there, so the
            // channels change places.
            pixels[static_cast<size_t>(y) * width + x] =
                uint32_t{GetRValue(colour)} << 16 | uint32_t{GetGValue(colour)} << 8 | GetBValue(colour);
        }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes row 0 the top one, as the loop filled it.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    ::SetDIBitsToDevice(dc, area.left, area.top, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                        static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
}
