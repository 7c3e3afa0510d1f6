// The room a path takes as the -A calls hand it over under the UTF-8 code
// page: up to MAX_PATH UTF-16 units, each at most three bytes in UTF-8 (a
// surrogate pair four for its two), terminator included.
#pragma once

#include <windows.h>

constexpr int kMaxPathBytes = 4 * MAX_PATH;
