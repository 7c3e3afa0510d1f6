// Files dropped on a window from Explorer: the first one's path, and whether
// it is a picture or something else to open as a ROM.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

// The first file of the drop, in UTF-8 (any path); the drop is finished
// with. Empty when it holds none.
std::string FirstDroppedPath(HDROP drop);

// Whether the file starts as a PNG or a bitmap does, whatever its name.
bool IsPictureFile(const std::string& path);
