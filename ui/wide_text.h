// The system's wide strings as the UTF-8 the rest of the program uses.
#pragma once

#include <windows.h>

#include <string>

std::string Utf8OfWide(const wchar_t* text);
