// The bytes the stream tests make.
#include "support/made_bytes.h"

#include <random>

// Builds byte strings whose contents depend only on the arguments, so the same call makes the same
// bytes again.
uint8_t Mirrored(uint8_t byte)
{
    uint8_t mirrored = 0;
    // 0x06 has bits 1 and 2 set, which become 0x40 and 0x20, giving 0x60.
    for (int bit = 0; bit < 8; ++bit)
        if (byte & (1 << bit))
            mirrored = static_cast<uint8_t>(mirrored | 0x80 >> bit);
    return mirrored;
}

Bytes Repeated(const Bytes& pattern, size_t length)
{
    Bytes bytes;
    // The pattern's size is the divisor, so the pattern needs at least one byte unless length is
    // 0.
    while (bytes.size() < length)
        bytes.push_back(pattern[bytes.size() % pattern.size()]);
    return bytes;
}

Bytes Joined(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

Bytes Increasing(uint8_t first, size_t length)
{
    Bytes bytes(length);
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<uint8_t>(first + i);
    return bytes;
}

Bytes Noise(size_t length, uint32_t seed, const Bytes& alphabet)
{
    std::mt19937 generator(seed);
    Bytes bytes(length);
    // One draw per byte, so a shorter length gives the start of a longer one.
    for (uint8_t& byte : bytes)
        byte = alphabet.empty() ? static_cast<uint8_t>(generator() >> 24) : alphabet[generator() % alphabet.size()];
    return bytes;
}
