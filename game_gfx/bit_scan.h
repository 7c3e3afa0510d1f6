// The lowest and the highest bit set in a 64-bit word, as the match finder
// and its rank sets search for them: the compiler's builtin where it has one
// (one instruction), else a de Bruijn multiply and a table, which any C++17
// compiler builds.
#pragma once

#include <array>
#include <cstdint>

// A de Bruijn sequence of order 6: its top six bits, shifted left by 0 to 63,
// are the 64 numbers 0 to 63, each once, so that they name the one bit set in
// a word that the sequence is multiplied by.
constexpr uint64_t kBitScanDeBruijn = 0x03F79D71B4CB0A89;

constexpr std::array<int8_t, 64> BitScanTable()
{
    std::array<int8_t, 64> table{};
    for (int bit = 0; bit < 64; ++bit)
        table[(kBitScanDeBruijn << bit) >> 58] = static_cast<int8_t>(bit);
    return table;
}
constexpr std::array<int8_t, 64> kBitScanTable = BitScanTable();

// The portable scans, of a word that is not 0.
constexpr int LowestBitPortable(uint64_t word)
{
    // word & -word leaves the lowest bit alone.
    return kBitScanTable[(word & (~word + 1)) * kBitScanDeBruijn >> 58];
}

constexpr int HighestBitPortable(uint64_t word)
{
    // Every bit below the highest set too, then the highest alone.
    for (int shift = 1; shift < 64; shift *= 2)
        word |= word >> shift;
    return kBitScanTable[(word - (word >> 1)) * kBitScanDeBruijn >> 58];
}

#if defined(__has_builtin)
#if __has_builtin(__builtin_ctzll) && __has_builtin(__builtin_clzll)
#define VORLIN_BIT_SCAN_BUILTINS
#endif
#endif

// The scans the program uses, of a word that is not 0.
inline int LowestBit(uint64_t word)
{
#ifdef VORLIN_BIT_SCAN_BUILTINS
    return __builtin_ctzll(word);
#else
    return LowestBitPortable(word);
#endif
}

inline int HighestBit(uint64_t word)
{
#ifdef VORLIN_BIT_SCAN_BUILTINS
    return 63 - __builtin_clzll(word);
#else
    return HighestBitPortable(word);
#endif
}
