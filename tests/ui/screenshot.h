// Screenshots of the program's windows, saved as PNG files in the build
// folder's screenshots/ so that the layout can be looked at.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The folder beside the folder of the running executable: <build>/screenshots.
std::string ScreenshotFolder();

// Repaints `window`, copies it from the screen and writes <name>.png.
bool SaveScreenshot(HWND window, const std::string& name);

// The pixels a window's client area shows, as 0x00RRGGBB, rows top first.
struct CapturedPixels
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;

    uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

// Copies `window`'s client area as it is drawn now (in this process).
CapturedPixels CaptureClient(HWND window);
