// What the user reads about expanding the ROM to 4 MiB.
#pragma once

#include <string>

#include "edit/rom_expansion.h"

// The question before expanding: "Expand the ROM to 4 MiB? This adds
// 1,048,576 zero bytes to the end of the file."
std::string ExpansionQuestion(const ExpansionPlan& plan);

// What was done, or why nothing was: "expands the ROM to 4 MiB: 1,048,576
// zero bytes, $F00000 to $FFFFFF; checksum updated".
std::string ExpansionResultText(const ExpansionPlan& plan);
