// The suffix array of a text: the order of all its suffixes, which the
// stream's match finder searches for the sources of its copies.
#pragma once

#include <cstdint>
#include <vector>

// order[r]: the start of the suffix of rank r, in increasing order, of
// `text`, whose symbols are 0 to alphabet - 1 and whose last symbol is a 0
// found nowhere else (so that the suffix of it alone comes first, and no
// suffix is a prefix of another). The alphabet is at most 16,383: a symbol
// is kept with two bits beside it in 16.
std::vector<int32_t> BuildSuffixArray(const std::vector<uint16_t>& text, int32_t alphabet);
