// SHA-256 of a byte string, for the test vectors that give a long output by
// its digest rather than in full.
#pragma once

#include <string>

#include "support/scratch_file.h"

// The digest as 64 lowercase hexadecimal digits.
std::string Sha256Hex(const Bytes& bytes);
