// The pieces of the texts the user reads about the game's pictures, shared
// by the operations' own texts (declared beside each operation and written in
// picture_messages.cpp) and by the front ends' lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "edit/entry_graphics.h"

// "a", "a and b", "a, b and c" (or "a, b or c"); empty for none.
std::string ListText(const std::vector<std::string>& items, const char* lastJoin = " and ");

// "Enemy pic 7", "Enemy pic 7 and Enemy pic 9", ...
std::string EntryNames(const std::vector<int>& entries);

// "enemy 3", "enemies 1, 2 and 3", "no enemy".
std::string EnemiesText(const std::vector<int>& enemies);

// A size value with the size the game draws: "4 (64 x 64)", "7 (drawn as
// 32 x 32)", "0 (no picture)".
std::string SizeValueText(uint8_t sizeValue);

// Addresses of a run of file offsets: "$C2A000 to $C2A4D1".
std::string RangeText(const FileRange& range);

// The converter's warning behind its line: "; overwrites the graphics of
// Enemy pic 7"; empty when the run overwrites none.
std::string OverwriteWarning(const std::vector<EntryGraphics>& overwritten);
