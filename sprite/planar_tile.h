// The Super NES 4-bit-per-pixel planar tile: 8 x 8 colour indices in 32
// bytes, shared by the tile records and the game's own pictures.
#pragma once

#include <cstdint>

constexpr int kTilePixels = 64;
constexpr int kPlanarTileSize = 32;

// The 32-byte planar tile of 64 colour indices (eight rows of eight, left to
// right). Bit 7 of a plane byte is the leftmost pixel; row r's planes 0 and 1
// are bytes 2r and 2r + 1, its planes 2 and 3 bytes 16 + 2r and 17 + 2r. Only
// the low four bits of each index count.
void EncodePlanarTile(const uint8_t pixels[kTilePixels], uint8_t planar[kPlanarTileSize]);

// The 64 colour indices of a 32-byte planar tile in EncodePlanarTile's layout.
void DecodePlanarTile(const uint8_t planar[kPlanarTileSize], uint8_t pixels[kTilePixels]);
