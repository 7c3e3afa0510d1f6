// The game's text code, as far as enemy names need it: the characters both
// public tables of the game agree on, the party leader's name, and every
// other byte shown by its value, so that a name survives being read and
// written back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The game's text from `bytes`: up to the first 0x00 or `count` bytes,
// whichever comes first. A character of the table is shown as itself, 0xAC
// (the party leader's name, which the game puts in its place) as '|', every
// other byte as "[XX]", its value in two upper-case hexadecimal digits.
std::string DecodeGameText(const uint8_t* bytes, size_t count);
