// A file image read a block at a time gives the bytes of the whole file,
// zeros past it once grown, and 0xFF with a failure where the file cannot
// be read.
#include "io/file_image.h"

#include <gtest/gtest.h>

#include "support/made_bytes.h"
#include "support/scratch_file.h"

namespace {

// Ranges that start and end inside blocks, across them, and at the end.
void ExpectSameBytes(const FileImage& image, const Bytes& expected)
{
    ASSERT_EQ(image.size(), expected.size());
    const std::pair<size_t, size_t> ranges[] = {{70000, 5}, {16383, 2}, {1, 40000}, {0, 1}, {expected.size() - 3, 10},
                                                {120000, 0}};
    for (const auto& [at, count] : ranges)
    {
        if (at > expected.size())
            continue;
        SCOPED_TRACE(at);
        const uint8_t* bytes = image.Bytes(at, count);
        const size_t inside = std::min(count, expected.size() - at);
        EXPECT_EQ(Bytes(bytes, bytes + inside), Bytes(expected.begin() + at, expected.begin() + at + inside));
        EXPECT_EQ(bytes, image.Base() + at);
    }
    for (size_t at = 0; at < expected.size(); at += 4099)
        EXPECT_EQ(image[at], expected[at]) << at;
}

TEST(FileImageTest, ReadsTheBytesOfAFileOrOfMemoryAsTheWholeFileHoldsThem)
{
    const Bytes whole = Noise(123457, 7);
    ScratchFile file(".smc", whole);
    FILE* stdioFile = fopen(file.c_str(), "rb");
    ASSERT_NE(stdioFile, nullptr);
    FileImage fromFile;
    ASSERT_TRUE(fromFile.ReadFrom(stdioFile));
    ExpectSameBytes(fromFile, whole);
    EXPECT_FALSE(fromFile.ReadFailed());
    fclose(stdioFile);

    MemoryFile memory;
    memory.bytes = whole;
    FileImage fromMemory;
    ASSERT_TRUE(fromMemory.ReadFrom(memory));
    ExpectSameBytes(fromMemory, whole);
    ExpectSameBytes(FileImage(whole), whole);
}

// Grown, the image is the file and then zeros, in a block read before the
// growth, in one read after it, and in a whole file in memory.
TEST(FileImageTest, GrowsWithZerosPastTheFile)
{
    const Bytes whole = Noise(40000, 3);
    Bytes grown = whole;
    grown.resize(70000, 0);
    MemoryFile memory;
    memory.bytes = whole;
    FileImage read;
    ASSERT_TRUE(read.ReadFrom(memory));
    read.Bytes(39990, 5);
    read.GrowTo(grown.size());
    ExpectSameBytes(read, grown);

    FileImage unread;
    ASSERT_TRUE(unread.ReadFrom(memory));
    unread.GrowTo(grown.size());
    ExpectSameBytes(unread, grown);

    FileImage inMemory(whole);
    inMemory.GrowTo(grown.size());
    ExpectSameBytes(inMemory, grown);
    EXPECT_EQ(memory.bytes, whole);
}

TEST(FileImageTest, AFileThatCannotBeReadIsSaidAndReadsAs0xFF)
{
    ScratchFile file(".smc", Noise(50000, 5));
    FILE* writeOnly = fopen(file.c_str(), "ab");
    ASSERT_NE(writeOnly, nullptr);
    FileImage image;
    ASSERT_TRUE(image.ReadFrom(writeOnly));
    EXPECT_EQ(image.size(), 50000u);
    EXPECT_FALSE(image.ReadFailed());
    EXPECT_EQ(image[20000], 0xFF);
    EXPECT_TRUE(image.ReadFailed());
    fclose(writeOnly);
}

} // namespace
