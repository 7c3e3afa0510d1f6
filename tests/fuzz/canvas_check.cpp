// The fuzz targets' checks of the canvas. Not built with coverage
// instrumentation: the comparisons would take most of each run and give the
// fuzzer nothing to steer by.
#include "canvas_check.h"

#include <cstdio>
#include <cstdlib>

void Require(bool condition, const char* violation)
{
    if (!condition)
    {
        fprintf(stderr, "fuzz check: %s\n", violation);
        abort();
    }
}

void CheckCanvas(const SpriteCanvas& canvas, int32_t width, int32_t height)
{
    Require(width >= 1 && width <= kCanvasSide && height >= 1 && height <= kCanvasSide,
            "accepted size outside 1..256");
    for (int y = 0; y < kCanvasSide; ++y)
    {
        const uint8_t* row = canvas.pixels + y * kCanvasSide;
        // OR-ing a row's bytes lets the compiler vectorise the common case;
        // the pixel-by-pixel look happens only to confirm what is wrong.
        const int inside = y < height ? width : 0;
        uint8_t picture = 0;
        for (int x = 0; x < inside; ++x)
            picture |= row[x];
        uint8_t outside = 0;
        for (int x = inside; x < kCanvasSide; ++x)
            outside |= row[x];
        Require(picture <= 0x0F, "canvas byte is not a 4-bit colour index");
        Require(outside == 0, "canvas written outside the picture");
    }
}

std::function<uint8_t(int x, int y)> CanvasPixels(const SpriteCanvas& canvas)
{
    return [&canvas](int x, int y) { return canvas.pixels[y * kCanvasSide + x]; };
}
