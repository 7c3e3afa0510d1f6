// What both picture writers, the bitmap's and the PNG's, do when they cannot
// write: no bytes for a size outside the canvas, and no file left behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/bmp_file.h"

// `encode(canvas, width, height)` gives a file's bytes and `write(path,
// canvas, width, height)` writes it; `extension` (with its dot) is the kind
// of file they make.
template <typename Encode, typename Write>
void ExpectNothingWrittenWhereItCannotBe(Encode encode, Write write, const std::string& extension)
{
    struct Size
    {
        int32_t width;
        int32_t height;
    };
    const auto canvas = MixedCanvas();
    for (const Size& size : {Size{0, 8}, Size{8, 0}, Size{257, 1}, Size{1, 257}, Size{-8, 8}})
        EXPECT_TRUE(encode(*canvas, size.width, size.height).empty()) << size.width << " x " << size.height;

    ScratchFile existing(extension, {'k', 'e', 'e', 'p'});
    EXPECT_TRUE(write(existing.c_str(), *canvas, 0, 8).Failed());
    EXPECT_EQ(existing.Read(), (Bytes{'k', 'e', 'e', 'p'}));
    const std::string missing = InMissingFolder("a" + extension);
    EXPECT_TRUE(write(missing.c_str(), *canvas, 8, 8).Failed());
    EXPECT_FALSE(std::filesystem::exists(missing));
}
