// The stream compressor: every stream it makes decodes back to its bytes, is
// as short as the parse says, never longer than the literals alone nor than
// the vectors' shortest streams, as short as the reference parse finds on
// the vector pictures and on made inputs up to a picture's size, and on small
// inputs exactly as short as a search over every command, length and offset
// by the decoder's rules finds.
#include "game_gfx/stream_compressor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game_gfx/stream_decoder.h"
#include "support/made_bytes.h"
#include "support/reference_parse.h"
#include "support/stream_vectors.h"

namespace {

// The length of the shortest stream of `data`, by trying at each position
// every command with every length and, for the copies, every offset, running
// each the way the decoder does, byte by byte, against the bytes the stream
// must write: the output is then always the first bytes of `data`. A fill's
// arguments are the bytes it must write first; a copy's offset is tried from
// 0 to the position, as any higher one reads a byte not yet written at once.
size_t ShortestByTryingEverything(const Bytes& data)
{
    const size_t n = data.size();
    constexpr size_t kNone = SIZE_MAX;
    std::vector<size_t> best(n + 1, kNone);
    best[n] = 1;
    for (size_t i = n; i-- > 0;)
    {
        for (int command = CommandLiteral; command <= CommandBackwardCopy; ++command)
        {
            const size_t offsets = command >= CommandForwardCopy ? i + 1 : 1;
            for (size_t offset = 0; offset < offsets; ++offset)
            {
                size_t outputSize = i;
                bool matches = true;
                for (int length = 1; length <= kLongHeaderLongest && matches; ++length)
                {
                    const size_t k = static_cast<size_t>(length - 1);
                    // The bytes this length adds; -1 for one the decoder refuses.
                    int wrote[2] = {-1, -1};
                    switch (command)
                    {
                    case CommandLiteral:
                        wrote[0] = i + k < n ? data[i + k] : -1;
                        break;
                    case CommandByteFill:
                        wrote[0] = data[i];
                        break;
                    case CommandWordFill:
                        wrote[0] = data[i];
                        wrote[1] = i + 1 < n ? data[i + 1] : -1;
                        break;
                    case CommandIncreasingFill:
                        wrote[0] = static_cast<uint8_t>(data[i] + k);
                        break;
                    case CommandForwardCopy:
                        wrote[0] = offset + k < outputSize ? data[offset + k] : -1;
                        break;
                    case CommandReversedCopy:
                        wrote[0] = offset + k < outputSize ? Mirrored(data[offset + k]) : -1;
                        break;
                    default:
                        wrote[0] = offset >= k && offset - k < outputSize ? data[offset - k] : -1;
                        break;
                    }
                    for (int b = 0; b < (command == CommandWordFill ? 2 : 1) && matches; ++b)
                    {
                        matches = wrote[b] >= 0 && outputSize < n && wrote[b] == data[outputSize];
                        if (matches)
                            ++outputSize;
                    }
                    if (matches && best[outputSize] != kNone)
                        best[i] = std::min(best[i],
                                           CommandCost(static_cast<StreamCommand>(command), length) + best[outputSize]);
                }
            }
        }
    }
    return best[0];
}

// The headers of a stream: each command's first byte must not be 7's long
// header (FC to FE), and a long header only for a length over 32. Empty when
// they are so.
std::string CheckHeaders(const Bytes& stream)
{
    for (size_t at = 0; at < stream.size();)
    {
        const uint8_t first = stream[at];
        if (first == kStreamEnd)
            return at + 1 == stream.size() ? "" : "an end byte before the stream's end";
        int command = first >> 5;
        int length = (first & 0x1F) + 1;
        size_t header = 1;
        if ((first & 0xE0) == 0xE0)
        {
            if (at + 1 >= stream.size())
                return "cut in a header";
            command = (first >> 2) & 0x07;
            length = ((first & 0x03) << 8 | stream[at + 1]) + 1;
            header = 2;
            if (length <= 32)
                return "a long header for length " + std::to_string(length) + " at " + std::to_string(at);
        }
        if (command == 7)
            return "command 7 at " + std::to_string(at);
        const size_t arguments = command == 0 ? length : command == 1 || command == 3 ? 1 : 2;
        at += header + arguments;
    }
    return "no end byte";
}

// Compresses `data` and checks every promise of the stream; the stream.
Bytes CompressAndCheck(const Bytes& data)
{
    const Bytes stream = CompressStream(data.data(), data.size());
    const DecodedStream decoded = DecompressStream(stream.data(), stream.size(), 0);
    EXPECT_EQ(decoded.fault, StreamFault::None);
    EXPECT_EQ(decoded.streamBytes, stream.size()) << "the stream does not end where it should";
    EXPECT_EQ(DescribeDifferences(data, decoded.output), "identical");
    EXPECT_EQ(ParseShortest(data.data(), data.size()).streamBytes, stream.size());
    EXPECT_LE(stream.size(), LiteralStreamBytes(data.size()));
    EXPECT_EQ(CheckHeaders(stream), "");
    return stream;
}

Bytes MirroredBytes(const Bytes& bytes)
{
    Bytes mirrored;
    for (const uint8_t byte : bytes)
        mirrored.push_back(Mirrored(byte));
    return mirrored;
}

Bytes Backwards(const Bytes& bytes)
{
    return Bytes(bytes.rbegin(), bytes.rend());
}

// Pieces drawn one after another: noise, runs of a byte, of a word and
// increasing, and copies of what came before (forward, running on into what
// they write; bit-reversed; backward), short ones and long ones.
Bytes Mixture(size_t size, uint32_t seed)
{
    std::mt19937 draw(seed);
    Bytes bytes = Noise(16, seed);
    while (bytes.size() < size)
    {
        const uint32_t kind = draw() % 7;
        const uint32_t longest = draw() % 2 == 0 ? 40 : 1100;
        const size_t length = 1 + draw() % longest;
        const size_t from = draw() % bytes.size();
        const uint8_t first = static_cast<uint8_t>(draw());
        const uint8_t second = static_cast<uint8_t>(draw());
        const size_t end = bytes.size() + length;
        switch (kind)
        {
        case 0:
            bytes = Joined({bytes, Noise(length, draw())});
            break;
        case 1:
            bytes.resize(end, first);
            break;
        case 2:
            bytes = Joined({bytes, Repeated({first, second}, 2 * length)});
            break;
        case 3:
            bytes = Joined({bytes, Increasing(first, length)});
            break;
        case 4:
            for (size_t at = from; bytes.size() < end; ++at)
                bytes.push_back(bytes[at]);
            break;
        case 5:
            for (size_t at = from; bytes.size() < end; ++at)
                bytes.push_back(Mirrored(bytes[at]));
            break;
        default:
            for (size_t at = from + 1; at-- > 0 && bytes.size() < end;)
                bytes.push_back(bytes[at]);
            break;
        }
    }
    bytes.resize(size);
    return bytes;
}

TEST(StreamCompressorTest, VectorPicturesRoundTripNoLongerThanTheShortestVectorStream)
{
    const std::vector<VectorPicture> pictures = LoadVectorPictures(VORLIN_VECTORS_DIR);
    ASSERT_EQ(pictures.size(), 33u);
    for (const VectorPicture& picture : pictures)
    {
        SCOPED_TRACE(picture.name);
        EXPECT_EQ(LiteralStreamBytes(picture.raw.size()), picture.literalBytes);
        const Bytes stream = CompressAndCheck(picture.raw);
        EXPECT_LE(stream.size(), picture.optimal.size())
            << picture.name << ": ours " << stream.size() << " bytes, the optimal vector " << picture.optimal.size();
    }
}

// Every input of up to 7 bytes over 00, 01, 80 and FF: each a fill's byte,
// 00 -> 01 and FF -> 00 increasing, 01 and 80 each other's mirror, 00 and FF
// their own; so every command has its chance.
TEST(StreamCompressorTest, EveryTinyInputIsAsShortAsTryingEverythingFinds)
{
    const uint8_t alphabet[4] = {0x00, 0x01, 0x80, 0xFF};
    for (size_t length = 0; length <= 7; ++length)
    {
        size_t combinations = 1;
        for (size_t i = 0; i < length; ++i)
            combinations *= 4;
        for (size_t number = 0; number < combinations; ++number)
        {
            Bytes data(length);
            for (size_t i = 0, rest = number; i < length; ++i, rest /= 4)
                data[i] = alphabet[rest % 4];
            const size_t expected = ShortestByTryingEverything(data);
            const StreamParse parse = ParseShortest(data.data(), data.size());
            ASSERT_EQ(parse.streamBytes, expected) << "input " << testing::PrintToString(data);
            const Bytes stream = EmitStream(parse, data.data(), data.size());
            const DecodedStream decoded = DecompressStream(stream.data(), stream.size(), 0);
            ASSERT_EQ(decoded.output, data) << "input " << testing::PrintToString(data);
            ASSERT_EQ(decoded.streamBytes, expected) << "input " << testing::PrintToString(data);
        }
    }
}

TEST(StreamCompressorTest, VectorPicturesAreAsShortAsTheReferenceParseFinds)
{
    for (const VectorPicture& picture : LoadVectorPictures(VORLIN_VECTORS_DIR))
    {
        EXPECT_EQ(CompressStream(picture.raw.data(), picture.raw.size()).size(),
                  ReferenceStreamBytes(picture.raw.data(), picture.raw.size()))
            << picture.name;
    }
}

// Each command at the lengths where its header grows and where it ends, each
// copy kind from near and far sources, and mixtures of them all, up to a
// picture's 8,192 bytes.
TEST(StreamCompressorTest, MadeInputsAreAsShortAsTheReferenceParseFinds)
{
    const size_t limits[] = {1, 2, 3, 31, 32, 33, 34, 1023, 1024, 1025, 1026};
    Bytes runs;
    Bytes words;
    Bytes oddWords;
    Bytes increasing;
    for (const size_t length : limits)
    {
        const uint8_t byte = static_cast<uint8_t>(length);
        runs = Joined({runs, Bytes(length, byte), Bytes(1, 0x5A)});
        words = Joined({words, Repeated({byte, 0xA5}, 2 * length), Bytes(1, 0x5A)});
        oddWords = Joined({oddWords, Repeated({0xA5, byte}, 2 * length + 1)});
        increasing = Joined({increasing, Increasing(static_cast<uint8_t>(0xF0 + length), length), Bytes(1, 0x5A)});
    }
    // Pieces of a block of noise, bit-reversed and backwards, at the lengths
    // of the limits, from the block's start and from further in.
    const Bytes block = Noise(1100, 31);
    Bytes reversedCopies = block;
    Bytes backwardCopies = block;
    for (const size_t length : limits)
    {
        for (const size_t from : {size_t{0}, size_t{60}})
        {
            const Bytes piece(block.begin() + from, block.begin() + from + std::min(length, block.size() - from));
            reversedCopies = Joined({reversedCopies, MirroredBytes(piece), Noise(3, 32)});
            backwardCopies = Joined({backwardCopies, Backwards(piece), Noise(3, 33)});
        }
    }
    const struct
    {
        const char* name;
        Bytes data;
        // clang-format off
    } cases[] = {
        {"nothing", {}},
        {"one byte", {0x00}},
        {"noise", Noise(8192, 34)},
        {"noise 1025", Noise(1025, 35)},
        {"noise 2049", Noise(2049, 36)},
        {"one colour", Bytes(8192, 0x00)},
        {"one colour 2049", Bytes(2049, 0x11)},
        {"small alphabet", Noise(8192, 37, {0x00, 0x01, 0x80, 0xFF})},
        {"two bytes", Noise(4096, 38, {0x00, 0x80})},
        {"runs", runs},
        {"word fills", words},
        {"word fills from odd positions", oddWords},
        {"increasing runs, wrapping", increasing},
        {"reversed-bit copies", reversedCopies},
        {"backward copies", backwardCopies},
        {"a block and its copies of each kind", Joined({block, MirroredBytes(block), Backwards(block), block})},
        {"mixture 1", Mixture(8192, 1)},
        {"mixture 2", Mixture(4096, 2)},
        {"mixture 3", Mixture(4096, 3)},
        {"mixture 4", Mixture(2048, 4)},
    };
    // clang-format on
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompressAndCheck(c.data).size(), ReferenceStreamBytes(c.data.data(), c.data.size()));
    }
}

TEST(StreamCompressorTest, StructuredInputsAreAsShortAsTryingEverythingFinds)
{
    const Bytes smallAlphabet = {0x00, 0x01, 0x80, 0xFF};
    const Bytes block = Noise(24, 7);
    const Bytes mirrored = MirroredBytes(block);
    const Bytes backwards = Backwards(block);
    const struct
    {
        const char* name;
        Bytes data;
        // clang-format off
    } cases[] = {
        {"runs across 32 and 33", Joined({Bytes(33, 0x00), Bytes(32, 0x01), Bytes(34, 0x00), Bytes(1, 0x80)})},
        {"increasing across 32 and 33 and FF",
         Joined({Increasing(0xF0, 33), Increasing(0x10, 32), Increasing(0xE0, 40)})},
        {"word fill, odd and even", Joined({Repeated({0x01, 0x80}, 67), Repeated({0xFF, 0x00}, 66)})},
        {"a block, its mirror, it backwards, it again",
         Joined({block, mirrored, backwards, block, Bytes(3, 0x00), block})},
        {"small alphabet", Noise(120, 11, smallAlphabet)},
        {"two bytes", Noise(150, 12, {0x00, 0x80})},
        {"noise", Noise(100, 13)},
        {"a literal of 32, then a run of 33", Joined({Noise(32, 15), Bytes(33, 0x8E), Noise(9, 16)})},
        {"a picture's rows", Joined({Repeated({0x00, 0x00, 0x3C, 0x00}, 40), Repeated({0x3C, 0x00}, 30),
                                     Noise(10, 14), Repeated({0x00, 0x00, 0x3C, 0x00}, 37)})},
    };
    // clang-format on
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Bytes stream = CompressAndCheck(c.data);
        EXPECT_EQ(stream.size(), ShortestByTryingEverything(c.data));
    }
}

// Where the header grows and the longest command ends, the whole stream:
// these also show the order among streams of the same length (the first
// command that writes most, then the lower command).
TEST(StreamCompressorTest, LengthsAtTheHeaderAndCommandLimits)
{
    const struct
    {
        const char* name;
        Bytes data;
        const char* stream;
        // clang-format off
    } cases[] = {
        {"32 zero bytes: short fill", Bytes(32, 0x00), "3F00FF"},
        {"33 zero bytes: long fill", Bytes(33, 0x00), "E42000FF"},
        {"32 increasing: short", Increasing(0xFE, 32), "7FFEFF"},
        {"33 increasing: long, wrapping", Increasing(0xFE, 33), "EC20FEFF"},
        {"a word 32 times", Repeated({0x12, 0x34}, 64), "5F1234FF"},
        {"a word 33 times", Repeated({0x12, 0x34}, 66), "E8201234FF"},
        {"a word 2 times and one byte", Repeated({0x12, 0x34}, 5), "411234" "0012" "FF"},
        {"1024 zero bytes: the longest fill", Bytes(1024, 0x00), "E7FF00FF"},
        {"1025 zero bytes: the longest fill, then a literal", Bytes(1025, 0x00), "E7FF00" "0000" "FF"},
        {"2048 zero bytes: the longest word fill", Bytes(2048, 0x00), "EBFF0000FF"},
        {"2049 zero bytes", Bytes(2049, 0x00), "EBFF0000" "0000FF"},
        {"1024 increasing", Increasing(0x00, 1024), "EFFF00FF"},
        {"1025 increasing: a longest fill, then one", Increasing(0x00, 1025), "EFFF00" "0000FF"},
        {"1025 increasing from 01", Increasing(0x01, 1025), "EFFF01" "0001FF"},
    };
    // clang-format on
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DescribeDifferences(BytesFromHex(c.stream), CompressAndCheck(c.data)), "identical");
    }
}

TEST(StreamCompressorTest, LongLiteralsAndCopiesSplitAtTheLongestCommand)
{
    // Noise has no copy or fill worth its header: literals of 1024 and a rest.
    for (const size_t length : {size_t{32}, size_t{33}, size_t{1024}, size_t{1025}, size_t{1057}, size_t{3000}})
    {
        const Bytes data = Noise(length, static_cast<uint32_t>(length));
        const Bytes stream = CompressAndCheck(data);
        EXPECT_EQ(stream.size(), LiteralStreamBytes(length)) << length << " bytes of noise";
    }
    // A block of noise and three more of it: 1024 a copy at most.
    const Bytes block = Noise(1500, 3);
    const Bytes data = Joined({block, block, block, block});
    const Bytes stream = CompressAndCheck(data);
    // The copies run on through the blocks: 4500 bytes are 4 x 1024 + 404.
    const size_t copies = 4 * CommandCost(CommandForwardCopy, 1024) + CommandCost(CommandForwardCopy, 404);
    EXPECT_EQ(stream.size(), LiteralStreamBytes(block.size()) + copies);
}

TEST(StreamCompressorTest, TheMostBytesAStreamHoldsAndOneMore)
{
    const Bytes zeros(kMaxDecodedBytes, 0x00);
    const Bytes stream = CompressAndCheck(zeros);
    // 32 word fills of 1024 words.
    EXPECT_EQ(stream.size(), 32u * 4 + 1);

    const Bytes noise = Noise(kMaxDecodedBytes, 5);
    CompressAndCheck(noise);

    const Bytes tooMany(kMaxDecodedBytes + 1, 0x00);
    EXPECT_TRUE(CompressStream(tooMany.data(), tooMany.size()).empty());
    const StreamParse parse = ParseShortest(tooMany.data(), tooMany.size());
    EXPECT_TRUE(parse.steps.empty());
    EXPECT_EQ(parse.streamBytes, 0u);
}

TEST(StreamCompressorTest, NothingIsTheEndByteAlone)
{
    EXPECT_EQ(CompressStream(nullptr, 0), Bytes{kStreamEnd});
    EXPECT_EQ(LiteralStreamBytes(0), 1u);
}

TEST(StreamCompressorTest, EmitterRefusesStepsThatDoNotWriteTheBytes)
{
    const Bytes data = {0x01, 0x02, 0x03, 0x04};
    const struct
    {
        const char* name;
        std::vector<StreamStep> steps;
    } cases[] = {
        {"too few", {{CommandLiteral, 3, 0}}},
        {"too many", {{CommandLiteral, 3, 0}, {CommandWordFill, 1, 0}}},
        {"length 0", {{CommandLiteral, 0, 0}, {CommandLiteral, 4, 0}}},
        {"length 1025", {{CommandLiteral, 1025, 0}}},
        {"command 7", {{CommandLiteral, 1, 0}, {CommandLongForwardCopy, 3, 0}}},
    };
    for (const auto& c : cases)
    {
        StreamParse parse;
        parse.steps = c.steps;
        EXPECT_TRUE(EmitStream(parse, data.data(), data.size()).empty()) << c.name;
    }
}

} // namespace
