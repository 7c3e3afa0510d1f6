// libFuzzer target: the first 256 bytes of any input for the compressor,
// whose stream must be as long as its parse says and as the reference parse
// finds, no longer than the literals alone, and decode back to them; and when
// they are a stream that decodes to no more than 256 bytes, what it decodes
// to must compress no longer than they are.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "canvas_check.h"
#include "game_gfx/stream_compressor.h"
#include "game_gfx/stream_decoder.h"
#include "support/reference_parse.h"

namespace {

// Compressing costs about half a microsecond a byte here, twice an input,
// and the reference parse, whose table grows with the square of the length,
// some 25 microseconds at the cap: capped so that a run of the test command
// gets through a hundred thousand inputs with room to spare.
// (The core tests compress every size of picture; the decoder's own target
// takes inputs of any length.)
constexpr size_t kLongestInput = 256;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    size = std::min(size, kLongestInput);
    const StreamParse parse = ParseShortest(data, size);
    const std::vector<uint8_t> stream = EmitStream(parse, data, size);
    Require(stream.size() == parse.streamBytes, "the stream is not as long as its parse");
    Require(parse.streamBytes == ReferenceStreamBytes(data, size),
            "the parse and the reference parse differ in length");
    Require(stream.size() <= LiteralStreamBytes(size), "the stream is longer than the literals alone");
    const DecodedStream back = DecompressStream(stream.data(), stream.size(), 0);
    Require(back.fault == StreamFault::None && back.streamBytes == stream.size(), "the stream does not decode");
    Require(back.output.size() == size && std::equal(back.output.begin(), back.output.end(), data),
            "the stream decodes to other bytes");

    const DecodedStream decoded = DecompressStream(data, size, 0);
    if (decoded.fault == StreamFault::None && decoded.output.size() <= kLongestInput)
    {
        const std::vector<uint8_t> again = CompressStream(decoded.output.data(), decoded.output.size());
        Require(again.size() <= decoded.streamBytes, "a stream of the input is shorter than the compressor's");
    }
    return 0;
}
