// A plain exact parse of the game's stream for the tests to hold the
// compressor to: slow, and right by reading.
#pragma once

#include <cstddef>
#include <cstdint>

// The length of the shortest stream of the `size` bytes at `data` (at most
// kMaxDecodedBytes), its end byte included.
size_t ReferenceStreamBytes(const uint8_t* data, size_t size);
