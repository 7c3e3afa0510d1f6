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

namespace {

// Indices below `colours` inside width x height, zeros outside.
void CheckPixels(const SpriteCanvas& canvas, int32_t width, int32_t height, int colours)
{
    for (int y = 0; y < kCanvasSide; ++y)
    {
        const uint8_t* row = canvas.pixels + y * kCanvasSide;
        // Reducing a row's bytes lets the compiler vectorise the common case.
        const int inside = y < height ? width : 0;
        uint8_t highest = 0;
        for (int x = 0; x < inside; ++x)
            highest = row[x] > highest ? row[x] : highest;
        uint8_t outside = 0;
        for (int x = inside; x < kCanvasSide; ++x)
            outside |= row[x];
        Require(highest < colours, colours == 16 ? "canvas byte is not a 4-bit colour index"
                                                 : "canvas byte is not an index of the palette");
        Require(outside == 0, "canvas written outside the picture");
    }
}

} // namespace

void CheckCanvas(const SpriteCanvas& canvas, int32_t width, int32_t height, int colours)
{
    Require(width >= 1 && width <= kCanvasSide && height >= 1 && height <= kCanvasSide, "accepted size outside 1..256");
    CheckPixels(canvas, width, height, colours);
}

void CheckCanvasClear(const SpriteCanvas& canvas)
{
    CheckPixels(canvas, 0, 0, 16);
}

std::function<uint8_t(int x, int y)> CanvasPixels(const SpriteCanvas& canvas)
{
    return [&canvas](int x, int y) { return canvas.pixels[y * kCanvasSide + x]; };
}
