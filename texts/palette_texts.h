// What the user reads about a palette: writing a picture's colours into it,
// and changing its colours one by one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "edit/colour_change.h"
#include "edit/palette_edit.h"

// Why nothing was written; empty when it was done.
std::string PaletteFailureText(const PaletteWrite& result);

// A colour of the palette on screen as the main window's line names it:
// "Colour 5: #FFADC6 ($62BF)", "Colour 0, transparent: #000000 ($0000)".
std::string SwatchText(int index, uint16_t word);

// What a change does to each colour it asks for, one line each, before it is
// written and after: "colour 5: #FFADC6 ($62BF) to #F8A8C0 ($5295)", or
// "colour 5: #FFADC6 ($62BF), unchanged"; then "checksum updated" when the
// change writes the internal checksum's pair.
std::vector<std::string> DescribeColourChange(const ColourChangePlan& plan);

// The refusal or failure of a change; empty for Done.
std::string ColourChangeFailureText(const ColourChangePlan& plan);
