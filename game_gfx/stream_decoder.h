// Decompressing the game's stream (the format is in stream_format.h): the one
// decoder that the viewer, the import's check and the tests all use. It never
// reads or writes outside its buffers, whatever the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum class StreamFault
{
    None,
    // The data ended inside a command, or before the end byte.
    DataEnded,
    // A copy reads a byte not written yet: at or past the output's end, or
    // below offset 0.
    CopyOfUnwritten,
    // The output would grow past kMaxDecodedBytes.
    TooMuchOutput,
};

struct DecodedStream
{
    StreamFault fault = StreamFault::None;
    // Without a fault: the bytes the stream takes, its end byte included.
    size_t streamBytes = 0;
    // With a fault: the position in the data of the header of the command
    // that faults, or of where the data ran out before a header.
    size_t faultPosition = 0;
    // What was decoded (up to the fault, when there is one).
    std::vector<uint8_t> output;
};

// Decodes the stream that starts at `start` in `data` (`size` bytes; a start
// at or past the end is data that ended at once).
DecodedStream DecompressStream(const uint8_t* data, size_t size, size_t start);

// The same checks, faults and stream length without the output, which stays
// empty: for what needs to know only where a stream ends (whether a copy
// reads a byte not yet written depends on the output's length alone).
DecodedStream MeasureStream(const uint8_t* data, size_t size, size_t start);
