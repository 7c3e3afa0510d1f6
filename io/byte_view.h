// Bytes held elsewhere, seen without a copy: a whole file in memory, or the
// cartridge contents behind a copier header. The bytes must outlive the view
// and not move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct ByteView
{
    const uint8_t* data = nullptr;
    size_t size = 0;

    ByteView() = default;
    ByteView(const uint8_t* bytes, size_t count) : data(bytes), size(count) {}
    ByteView(const std::vector<uint8_t>& bytes)
        : data(bytes.data()), size(bytes.size()) {} // NOLINT(google-explicit-constructor)

    const uint8_t& operator[](size_t at) const { return data[at]; }
    const uint8_t* begin() const { return data; }
    const uint8_t* end() const { return data + size; }
    // The `count` bytes from `at`, which must lie inside the view.
    ByteView Part(size_t at, size_t count) const { return {data + at, count}; }
};
