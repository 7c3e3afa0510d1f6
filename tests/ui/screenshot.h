// Screenshots of the program's windows, saved as PNG files in the build
// folder's screenshots/ so that the layout can be looked at.
#pragma once

#include <windows.h>

#include <string>

// The folder beside the folder of the running executable: <build>/screenshots.
std::string ScreenshotFolder();

// Repaints `window`, copies it from the screen and writes <name>.png.
bool SaveScreenshot(HWND window, const std::string& name);
