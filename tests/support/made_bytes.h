// Bytes the stream tests make: noise from a seed, runs and repeats, and a
// byte's bits mirrored as a reversed copy writes it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "support/scratch_file.h"

// Bit 0 to bit 7, and so on: what a reversed copy does to a byte.
uint8_t Mirrored(uint8_t byte);

// `pattern` over and over, cut at `length`.
Bytes Repeated(const Bytes& pattern, size_t length);

Bytes Joined(std::initializer_list<Bytes> parts);

// first, first + 1, ..., wrapping from FF to 00.
Bytes Increasing(uint8_t first, size_t length);

// Bytes of std::mt19937's own output, which is the same on every platform:
// its top byte, or a pick from `alphabet` when one is given.
Bytes Noise(size_t length, uint32_t seed, const Bytes& alphabet = {});
