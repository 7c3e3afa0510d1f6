// What the user reads about writing a palette.
#pragma once

#include <string>

#include "edit/palette_edit.h"

// Why nothing was written; empty when it was done.
std::string PaletteFailureText(const PaletteWrite& result);
