// libFuzzer target: any bytes as the game's stream for the decoder, from
// their start and from a start they pick, and as bytes for the compressor,
// whose stream must decode back to them; and when they are a stream, what it
// decodes to must compress no longer than they are.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "canvas_check.h"
#include "game_gfx/stream_compressor.h"
#include "game_gfx/stream_decoder.h"

namespace {

// Compressing is the slow part of an input: a stream of a few bytes may
// decode to 64 KiB, so only shorter outputs are compressed again.
constexpr size_t kLongestOutputRecompressed = 4096;

void CheckDecoded(const DecodedStream& decoded, size_t size, size_t start)
{
    Require(decoded.output.size() <= kMaxDecodedBytes, "the decoder gave more than 65,536 bytes");
    if (decoded.fault == StreamFault::None)
    {
        Require(start < size && decoded.streamBytes >= 1 && decoded.streamBytes <= size - start,
                "a stream longer than the data after its start");
        return;
    }
    Require(decoded.streamBytes == 0, "a refused stream with a length");
    Require(decoded.faultPosition >= start && decoded.faultPosition <= size, "a fault outside the data");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // libFuzzer's copy of the input is exactly `size` bytes long, so a read
    // one past it is a finding.
    const DecodedStream whole = DecompressStream(data, size, 0);
    CheckDecoded(whole, size, 0);

    // From the start the first byte names (up to one past the end), the same
    // as the bytes from there alone, with positions counted from there.
    if (size > 0)
    {
        const size_t start = data[0] % (size + 1);
        const DecodedStream inside = DecompressStream(data, size, start);
        CheckDecoded(inside, size, start);
        const std::vector<uint8_t> rest(data + start, data + size);
        const DecodedStream alone = DecompressStream(rest.data(), rest.size(), 0);
        Require(alone.fault == inside.fault && alone.output == inside.output &&
                    alone.streamBytes == inside.streamBytes &&
                    (alone.fault == StreamFault::None || alone.faultPosition + start == inside.faultPosition),
                "a stream decodes otherwise inside a bigger buffer");
    }

    const StreamParse parse = ParseShortest(data, size);
    const std::vector<uint8_t> stream = EmitStream(parse, data, size);
    if (size > kMaxDecodedBytes)
    {
        Require(stream.empty() && CompressStream(data, size).empty(), "a stream of more than 65,536 bytes");
        return 0;
    }
    Require(stream.size() == parse.streamBytes, "the stream is not as long as its parse");
    Require(stream.size() <= LiteralStreamBytes(size), "the stream is longer than the literals alone");
    const DecodedStream back = DecompressStream(stream.data(), stream.size(), 0);
    Require(back.fault == StreamFault::None && back.streamBytes == stream.size(), "the stream does not decode");
    Require(back.output.size() == size && std::equal(back.output.begin(), back.output.end(), data),
            "the stream decodes to other bytes");

    if (whole.fault == StreamFault::None && whole.output.size() <= kLongestOutputRecompressed)
    {
        const std::vector<uint8_t> again = CompressStream(whole.output.data(), whole.output.size());
        Require(again.size() <= whole.streamBytes, "a stream of the input is shorter than the compressor's");
    }
    return 0;
}
