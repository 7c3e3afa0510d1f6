// The stream decoder against the test vectors: the pictures' streams of two
// other compressors, and the hand-made edge cases with the refusals they
// must meet, where they are met and what was decoded until then.
#include "game_gfx/stream_decoder.h"

#include <gtest/gtest.h>

#include <map>

#include "support/sha256.h"
#include "support/stream_vectors.h"

namespace {

const char* FaultName(StreamFault fault)
{
    switch (fault)
    {
    case StreamFault::None:
        return "None";
    case StreamFault::DataEnded:
        return "DataEnded";
    case StreamFault::CopyOfUnwritten:
        return "CopyOfUnwritten";
    case StreamFault::TooMuchOutput:
        return "TooMuchOutput";
    }
    return "?";
}

// Each refused edge case's fault: which, where from the stream's start (the
// header of the command, or where the data ended before a header), and how
// many bytes were decoded by then.
struct Refusal
{
    StreamFault fault;
    size_t position;
    size_t decodedBefore;
};

const std::map<std::string, Refusal>& ExpectedRefusals()
{
    static const std::map<std::string, Refusal> refusals = {
        {"no-end", {StreamFault::DataEnded, 3, 2}},
        {"empty", {StreamFault::DataEnded, 0, 0}},
        {"literal-past-end", {StreamFault::DataEnded, 0, 2}},
        {"copy-past-output", {StreamFault::CopyOfUnwritten, 3, 2}},
        {"copy-at-output-end", {StreamFault::CopyOfUnwritten, 3, 2}},
        // From offset 1 downwards: offsets 1 and 0 are copied, then -1 is refused.
        {"backward-below-zero", {StreamFault::CopyOfUnwritten, 3, 4}},
        // 64 fills of 1024, then one byte more.
        {"too-much-output", {StreamFault::TooMuchOutput, 192, 65536}},
        {"header-past-end", {StreamFault::DataEnded, 0, 0}},
    };
    return refusals;
}

class StreamDecoderTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        pictures_ = new std::vector<VectorPicture>(LoadVectorPictures(VORLIN_VECTORS_DIR));
        edgeCases_ = new std::vector<EdgeCase>(LoadEdgeCases(VORLIN_VECTORS_DIR));
    }
    static void TearDownTestSuite()
    {
        delete pictures_;
        delete edgeCases_;
        pictures_ = nullptr;
        edgeCases_ = nullptr;
    }

    static std::vector<VectorPicture>* pictures_;
    static std::vector<EdgeCase>* edgeCases_;
};

std::vector<VectorPicture>* StreamDecoderTest::pictures_ = nullptr;
std::vector<EdgeCase>* StreamDecoderTest::edgeCases_ = nullptr;

// `stream` behind `before` bytes of 0xE7 (a long header's first byte, were it
// read) and followed by `after` bytes.
Bytes Embedded(const Bytes& stream, size_t before, const Bytes& after = {})
{
    Bytes buffer(before, 0xE7);
    buffer.insert(buffer.end(), stream.begin(), stream.end());
    buffer.insert(buffer.end(), after.begin(), after.end());
    return buffer;
}

TEST_F(StreamDecoderTest, EveryPictureStreamDecodesToItsBytesTakingExactlyItsLength)
{
    ASSERT_EQ(pictures_->size(), 33u);
    for (const VectorPicture& picture : *pictures_)
    {
        for (const auto& [kind, stream] : {std::pair<const char*, const Bytes&>{"normal", picture.normal},
                                           std::pair<const char*, const Bytes&>{"optimal", picture.optimal}})
        {
            SCOPED_TRACE(picture.name + "." + kind);
            const DecodedStream decoded = DecompressStream(stream.data(), stream.size(), 0);
            EXPECT_STREQ(FaultName(decoded.fault), "None");
            EXPECT_EQ(decoded.streamBytes, stream.size());
            EXPECT_EQ(DescribeDifferences(picture.raw, decoded.output), "identical");

            // Inside a bigger buffer, with more after it: the same stream.
            const Bytes buffer = Embedded(stream, 9, {0x00, 0x1F, 0xFF});
            const DecodedStream inside = DecompressStream(buffer.data(), buffer.size(), 9);
            EXPECT_STREQ(FaultName(inside.fault), "None");
            EXPECT_EQ(inside.streamBytes, stream.size());
            EXPECT_EQ(DescribeDifferences(picture.raw, inside.output), "identical");
        }
    }
}

TEST_F(StreamDecoderTest, EdgeCasesGiveTheirOutputOrTheirRefusal)
{
    ASSERT_FALSE(edgeCases_->empty());
    size_t refusalsMet = 0;
    for (const EdgeCase& edge : *edgeCases_)
    {
        SCOPED_TRACE(edge.name + ": " + edge.what);
        // Alone in a buffer of its own size, and at 5 in a bigger one, where
        // positions count from the buffer's start.
        for (const size_t start : {size_t{0}, size_t{5}})
        {
            SCOPED_TRACE("start " + std::to_string(start));
            const Bytes buffer = Embedded(edge.stream, start);
            const DecodedStream decoded = DecompressStream(buffer.data(), buffer.size(), start);
            // Measured only, the stream faults or ends exactly where it decodes.
            const DecodedStream measured = MeasureStream(buffer.data(), buffer.size(), start);
            EXPECT_STREQ(FaultName(measured.fault), FaultName(decoded.fault));
            EXPECT_EQ(measured.faultPosition, decoded.faultPosition);
            EXPECT_EQ(measured.streamBytes, decoded.streamBytes);
            EXPECT_TRUE(measured.output.empty());
            if (edge.refused)
            {
                const auto expected = ExpectedRefusals().find(edge.name);
                ASSERT_NE(expected, ExpectedRefusals().end()) << "a refused edge case this test does not know";
                EXPECT_STREQ(FaultName(decoded.fault), FaultName(expected->second.fault));
                EXPECT_EQ(decoded.faultPosition, start + expected->second.position);
                EXPECT_EQ(decoded.output.size(), expected->second.decodedBefore);
                continue;
            }
            EXPECT_STREQ(FaultName(decoded.fault), "None");
            EXPECT_EQ(decoded.streamBytes, edge.streamBytes);
            if (edge.outputInFull)
            {
                EXPECT_EQ(DescribeDifferences(edge.output, decoded.output), "identical");
            }
            else
            {
                EXPECT_EQ(decoded.output.size(), edge.outputLength);
                EXPECT_EQ(Sha256Hex(decoded.output), edge.outputSha256);
            }
        }
        refusalsMet += edge.refused ? 1 : 0;
    }
    EXPECT_EQ(refusalsMet, ExpectedRefusals().size()) << "a refusal of this test that the vectors no longer hold";
}

// Cut anywhere before its end byte, a stream is data that ended: no prefix
// may decode, fault otherwise, or read past the cut (the buffer ends there).
TEST_F(StreamDecoderTest, EveryCutOfAStreamIsDataThatEnded)
{
    std::vector<std::pair<std::string, Bytes>> streams;
    for (const EdgeCase& edge : *edgeCases_)
        if (!edge.refused)
            streams.emplace_back(edge.name, edge.stream);
    for (const VectorPicture& picture : *pictures_)
        if (picture.sizeValue == 1)
            streams.emplace_back(picture.name, picture.optimal);
    for (const auto& [name, stream] : streams)
    {
        for (size_t cut = 0; cut < stream.size(); ++cut)
        {
            const Bytes prefix(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut));
            const DecodedStream decoded = DecompressStream(prefix.data(), prefix.size(), 0);
            ASSERT_STREQ(FaultName(decoded.fault), "DataEnded") << name << " cut at " << cut;
            ASSERT_LE(decoded.faultPosition, cut) << name << " cut at " << cut;
            ASSERT_EQ(MeasureStream(prefix.data(), prefix.size(), 0).faultPosition, decoded.faultPosition);
        }
    }
}

TEST_F(StreamDecoderTest, AStartAtOrPastTheEndIsDataThatEndedThere)
{
    const Bytes data = {0x00, 0x41, 0xFF};
    for (const size_t start : {size_t{3}, size_t{4}, size_t{1000}})
    {
        const DecodedStream decoded = DecompressStream(data.data(), data.size(), start);
        EXPECT_STREQ(FaultName(decoded.fault), "DataEnded") << "start " << start;
        EXPECT_EQ(decoded.faultPosition, start) << "start " << start;
        EXPECT_TRUE(decoded.output.empty()) << "start " << start;
    }
}

// Every long header of command 7 (FC to FE, with both bits of length) is a
// forward copy; the same header's length with command 4 gives the same output.
TEST_F(StreamDecoderTest, CommandSevenIsAForwardCopy)
{
    for (const uint8_t first : {uint8_t{0xFC}, uint8_t{0xFD}, uint8_t{0xFE}})
    {
        for (const uint8_t second : {uint8_t{0x00}, uint8_t{0x05}, uint8_t{0xFF}})
        {
            const uint8_t forwardCopy = static_cast<uint8_t>(0xF0 | (first & 0x03));
            const Bytes seven = {0x01, 0x12, 0x34, first, second, 0x00, 0x01, 0xFF};
            const Bytes four = {0x01, 0x12, 0x34, forwardCopy, second, 0x00, 0x01, 0xFF};
            const DecodedStream fromSeven = DecompressStream(seven.data(), seven.size(), 0);
            const DecodedStream fromFour = DecompressStream(four.data(), four.size(), 0);
            SCOPED_TRACE(std::to_string(first) + " " + std::to_string(second));
            EXPECT_STREQ(FaultName(fromSeven.fault), "None");
            EXPECT_EQ(fromSeven.output.size(), 2u + ((first & 0x03) << 8 | second) + 1);
            EXPECT_EQ(fromSeven.output, fromFour.output);
        }
    }
}

} // namespace
