// The byte stream's two forms: the same operations give the same bytes,
// lengths and failures on a file and on memory.
#include "io/byte_stream.h"

#include <gtest/gtest.h>

#include "support/scratch_file.h"

namespace {

// One scenario of reads and writes, as the ROM code makes them; the bytes
// it read on the way, and the file it left.
struct Trace
{
    std::vector<int> read;
    std::vector<uint8_t> after;
};

Trace RunScenario(ByteStream stream)
{
    Trace trace;
    const auto note = [&](bool ok) { trace.read.push_back(ok ? 1 : 0); };
    trace.read.push_back(static_cast<int>(StreamLength(stream)));
    note(SeekTo(stream, 2));
    trace.read.push_back(ReadByteOr0xFF(stream));
    trace.read.push_back(static_cast<int>(ReadLittleEndian(stream, 2)));
    note(SeekTo(stream, 1));
    const uint8_t run[3] = {0xA1, 0xA2, 0xA3};
    note(WriteBytes(stream, run, 3));
    note(FlushStream(stream));
    // Past the end: the gap is zero bytes.
    note(SeekTo(stream, 10));
    note(WriteBytes(stream, run, 2));
    note(FlushStream(stream));
    trace.read.push_back(static_cast<int>(StreamLength(stream)));
    note(SeekTo(stream, 11));
    trace.read.push_back(ReadStreamByte(stream));
    trace.read.push_back(ReadStreamByte(stream));
    note(SeekTo(stream, 12));
    trace.read.push_back(ReadByteOr0xFF(stream));
    uint8_t four[4] = {};
    note(SeekTo(stream, 9));
    note(ReadBytes(stream, four, 4));
    note(SeekTo(stream, 10));
    note(ReadBytes(stream, four, 4));
    trace.read.push_back(four[0]);
    trace.read.push_back(four[1]);
    note(RangeInsideFile(stream, 0, 12));
    note(RangeInsideFile(stream, 1, 12));
    note(SeekTo(stream, -1));
    note(SeekTo(stream, kMaxStreamPosition + 1));
    note(TruncateStream(stream, 6));
    trace.read.push_back(static_cast<int>(StreamLength(stream)));
    ReadWholeStream(stream, trace.after);
    return trace;
}

TEST(ByteStreamTest, AFileAndMemoryGiveTheSameBytesLengthsAndFailures)
{
    const std::vector<uint8_t> start = {1, 2, 3, 4, 5, 6, 7};
    ScratchFile file(".bin", start);
    FILE* stdioFile = fopen(file.c_str(), "rb+");
    ASSERT_NE(stdioFile, nullptr);
    const Trace onFile = RunScenario(stdioFile);
    fclose(stdioFile);

    MemoryFile memory;
    memory.bytes = start;
    const Trace inMemory = RunScenario(memory);

    EXPECT_EQ(onFile.read, inMemory.read);
    EXPECT_EQ(onFile.after, inMemory.after);
    EXPECT_EQ(inMemory.after, (std::vector<uint8_t>{1, 0xA1, 0xA2, 0xA3, 5, 6}));
    EXPECT_EQ(file.Read(), inMemory.after);
}

TEST(ByteStreamTest, MemoryReadsInBlocksAndStopsAtItsEnd)
{
    MemoryFile memory;
    memory.bytes = {9, 8, 7};
    ByteStream stream(memory);
    uint8_t bytes[5] = {};
    ASSERT_TRUE(SeekTo(stream, 1));
    EXPECT_EQ(ReadUpTo(stream, bytes, 5), 2u);
    EXPECT_EQ(bytes[0], 8);
    EXPECT_EQ(bytes[1], 7);
    EXPECT_EQ(ReadStreamByte(stream), EOF);
    ASSERT_TRUE(SeekTo(stream, 40));
    EXPECT_EQ(ReadUpTo(stream, bytes, 5), 0u);
    EXPECT_EQ(StreamLength(stream), 3);
}

// A ROM is read whole in blocks: every byte of a file longer than one of
// them, on both forms.
TEST(ByteStreamTest, ReadsAWholeFileOfManyBlocks)
{
    std::vector<uint8_t> start(200003);
    for (size_t i = 0; i < start.size(); ++i)
        start[i] = static_cast<uint8_t>(i * 31 + (i >> 8));
    ScratchFile file(".bin", start);
    FILE* stdioFile = fopen(file.c_str(), "rb");
    ASSERT_NE(stdioFile, nullptr);
    std::vector<uint8_t> onFile = {1, 2};
    EXPECT_TRUE(ReadWholeStream(stdioFile, onFile));
    fclose(stdioFile);
    MemoryFile memory;
    memory.bytes = start;
    std::vector<uint8_t> inMemory;
    EXPECT_TRUE(ReadWholeStream(memory, inMemory));
    EXPECT_EQ(onFile, start);
    EXPECT_EQ(inMemory, start);
}

} // namespace
