// Small ROM images: a header title in place and a recognisable pointer table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "rom/sprite_table.h"
#include "support/scratch_file.h"

// The fixture images carry a copier header, so their pointer table lies at
// these file offsets.
constexpr uint32_t kSpriteTableStart = kSpriteTableCartridgeStart + 0x200;
constexpr uint32_t kSpriteTableEnd = kSpriteTableStart + kSpriteTableBytes;

// The pointer every fixture entry i holds (six hexadecimal digits, as the
// window shows them), and its size byte.
uint32_t FixturePointer(int entry);
uint8_t FixtureSize(int entry);

// `image`, a fixture image or the game's (both with a copier header), with
// entry `entry`'s pointer and size value changed.
Bytes WithEntry(Bytes image, int entry, uint32_t pointer, uint8_t sizeValue);

// An image of `length` bytes of filler with `title` (up to 15 bytes, taken as
// given, zero bytes included) at the header title offset and the fixture
// table from 0xE64EE for whatever part of it the length holds.
Bytes MakeRomImage(const std::string& title, size_t length = kSpriteTableEnd);
