// A stream decoded from a file image read a block at a time gives what
// decoding it in the whole file gives: a stream longer than the first
// window, one cut by the file's end, and whatever noise decodes to.
#include "edit/image_stream.h"

#include <gtest/gtest.h>

#include "game_gfx/stream_compressor.h"
#include "support/made_bytes.h"

namespace {

void ExpectSameDecoding(const DecodedStream& inImage, const DecodedStream& inWhole)
{
    EXPECT_EQ(inImage.fault, inWhole.fault);
    EXPECT_EQ(inImage.streamBytes, inWhole.streamBytes);
    EXPECT_EQ(inImage.faultPosition, inWhole.faultPosition);
    EXPECT_EQ(inImage.output, inWhole.output);
}

TEST(ImageStreamTest, DecodesAsTheWholeFileDoes)
{
    // Noise compresses to literals: a stream of about 40 KB.
    const Bytes stream = CompressStream(Noise(40000, 11).data(), 40000);
    ASSERT_GT(stream.size(), 32768u);
    const Bytes file = Joined({Noise(10000, 12), stream, Noise(30000, 13)});
    const Bytes cut(file.begin(), file.begin() + 10000 + 30000);
    struct Case
    {
        const char* name;
        const Bytes& bytes;
        size_t start;
    };
    const Case cases[] = {
        {"a long stream", file, 10000},
        {"a long stream cut by the end of the file", cut, 10000},
        {"noise", file, 3},
        {"noise near the end", file, file.size() - 2},
        {"past the end", file, file.size() + 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MemoryFile memory;
        memory.bytes = c.bytes;
        FileImage image;
        ASSERT_TRUE(image.ReadFrom(memory));
        ExpectSameDecoding(DecompressStreamIn(image, c.start),
                           DecompressStream(c.bytes.data(), c.bytes.size(), c.start));
        ExpectSameDecoding(MeasureStreamIn(image, c.start), MeasureStream(c.bytes.data(), c.bytes.size(), c.start));
    }
}

} // namespace
