// libFuzzer target: any bytes as the game's stream for the decoder alone, in
// buffers of their exact size, from their start and from a start they pick;
// and the same bytes measured without the output, which must end, or fault,
// exactly where the decoder does.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "canvas_check.h"
#include "game_gfx/stream_decoder.h"
#include "game_gfx/stream_format.h"

namespace {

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

// A measure of a stream ends, or faults, where the decoder's run on it did,
// its positions counted from `start` further on.
void RequireSameEnd(const DecodedStream& measured, const DecodedStream& decoded, size_t start)
{
    Require(measured.output.empty(), "the measure kept an output");
    Require(measured.fault == decoded.fault, "the measure and the decoder find other faults");
    Require(measured.streamBytes == decoded.streamBytes, "the measure and the decoder find other lengths");
    Require(measured.fault == StreamFault::None || measured.faultPosition == decoded.faultPosition + start,
            "the measure and the decoder fault at other positions");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // libFuzzer's copy of the input is exactly `size` bytes long, so a read
    // one past it is a finding.
    const DecodedStream whole = DecompressStream(data, size, 0);
    CheckDecoded(whole, size, 0);
    RequireSameEnd(MeasureStream(data, size, 0), whole, 0);
    if (whole.fault == StreamFault::None && whole.streamBytes < size)
    {
        // A stream needs no byte behind its end byte.
        const std::vector<uint8_t> alone(data, data + whole.streamBytes);
        RequireSameEnd(MeasureStream(alone.data(), alone.size(), 0), whole, 0);
    }

    // From the start the first byte names (up to one past the end), the same
    // as the bytes from there alone, with positions counted from there.
    if (size > 0 && data[0] % (size + 1) != 0)
    {
        const size_t start = data[0] % (size + 1);
        const std::vector<uint8_t> rest(data + start, data + size);
        const DecodedStream alone = MeasureStream(rest.data(), rest.size(), 0);
        CheckDecoded(alone, rest.size(), 0);
        RequireSameEnd(MeasureStream(data, size, start), alone, start);
    }
    return 0;
}
