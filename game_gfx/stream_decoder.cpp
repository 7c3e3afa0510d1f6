// The stream decoder. Every read of a header or an argument goes through one
// checked accessor; each command is told, before it moves a byte, how much
// of the data it may read and how much room the output has left, and a copy
// must read inside what is already written. A command's bytes move in one
// go rather than one call a byte, which is most of what decoding costs.
#include "game_gfx/stream_decoder.h"

#include <algorithm>

#include "game_gfx/stream_format.h"

namespace {

class Decoder
{
public:
    // `keepOutput` false: the stream is only measured, its output counted
    // and never stored, with the same checks and the same faults.
    Decoder(const uint8_t* data, size_t size, size_t start, bool keepOutput)
        : m_data(data), m_size(size), m_next(start), m_keepOutput(keepOutput)
    {
    }

    DecodedStream Run();

private:
    // The next data byte; false when the data has ended.
    bool Take(uint8_t& byte)
    {
        if (m_next >= m_size)
            return false;
        byte = m_data[m_next++];
        return true;
    }
    // Of `count` bytes, those the output has room for.
    size_t Room(size_t count) const { return std::min(count, kMaxDecodedBytes - m_written); }
    // Adds `count` bytes (at most Room's) to the output: where they go when
    // it is kept, null when it is only measured.
    uint8_t* Grow(size_t count)
    {
        m_written += count;
        if (!m_keepOutput)
            return nullptr;
        std::vector<uint8_t>& output = m_result.output;
        output.resize(m_written);
        return output.data() + (m_written - count);
    }
    StreamFault Literal(size_t length);
    // `count` bytes, or as many as there is room for: write(out, n) writes
    // the first n of them.
    template <typename Write>
    StreamFault Fill(size_t count, Write write);
    StreamFault Copy(StreamCommand command, size_t length, size_t offset);
    StreamFault RunCommand(StreamCommand command, int length);

    const uint8_t* m_data;
    size_t m_size;
    size_t m_next;
    bool m_keepOutput;
    // The output's length so far, whether it is kept or not.
    size_t m_written = 0;
    DecodedStream m_result;
};

DecodedStream Decoder::Run()
{
    const size_t start = m_next;
    for (;;)
    {
        const size_t header = m_next;
        uint8_t first = 0;
        if (!Take(first))
        {
            m_result.fault = StreamFault::DataEnded;
            m_result.faultPosition = header;
            return std::move(m_result);
        }
        if (first == kStreamEnd)
            break;

        StreamCommand command = ShortHeaderCommand(first);
        int length = ShortHeaderLength(first);
        uint8_t second = 0;
        if (IsLongHeader(first))
        {
            // Its second byte may be FF, which is a length here.
            command = LongHeaderCommand(first);
            if (!Take(second))
            {
                m_result.fault = StreamFault::DataEnded;
                m_result.faultPosition = header;
                return std::move(m_result);
            }
            length = LongHeaderLength(first, second);
        }
        const StreamFault fault = RunCommand(command, length);
        if (fault != StreamFault::None)
        {
            m_result.fault = fault;
            m_result.faultPosition = header;
            return std::move(m_result);
        }
    }
    m_result.streamBytes = m_next - start;
    return std::move(m_result);
}

// Read a byte at a time, the data would end or the output fill first; at
// the same byte, the data is found to have ended.
StreamFault Decoder::Literal(size_t length)
{
    const size_t available = m_size - m_next;
    const size_t count = Room(std::min(length, available));
    if (uint8_t* out = Grow(count))
        std::copy(m_data + m_next, m_data + m_next + count, out);
    m_next += count;
    if (count == length)
        return StreamFault::None;
    return count == available ? StreamFault::DataEnded : StreamFault::TooMuchOutput;
}

template <typename Write>
StreamFault Decoder::Fill(size_t count, Write write)
{
    const size_t fitting = Room(count);
    if (uint8_t* out = Grow(fitting))
        write(out, fitting);
    return fitting == count ? StreamFault::None : StreamFault::TooMuchOutput;
}

// A forward copy may read the bytes it has just written, which is how a
// short run repeats itself: its bytes are copied in order, one at a time. A
// backward copy reads down from its offset and may not go below offset 0;
// at the byte where it would, and the output is full too, the copy is
// refused.
StreamFault Decoder::Copy(StreamCommand command, size_t length, size_t offset)
{
    if (offset >= m_written)
        return StreamFault::CopyOfUnwritten;
    const bool backward = command == CommandBackwardCopy;
    const size_t readable = backward ? offset + 1 : length;
    const size_t count = Room(std::min(length, readable));
    if (uint8_t* out = Grow(count))
    {
        const uint8_t* output = m_result.output.data();
        for (size_t i = 0; i < count; ++i)
        {
            const uint8_t byte = output[backward ? offset - i : offset + i];
            out[i] = command == CommandReversedCopy ? ReverseBits(byte) : byte;
        }
    }
    if (count == length)
        return StreamFault::None;
    return count == readable ? StreamFault::CopyOfUnwritten : StreamFault::TooMuchOutput;
}

StreamFault Decoder::RunCommand(StreamCommand command, int length)
{
    const size_t n = static_cast<size_t>(length);
    uint8_t a = 0;
    uint8_t b = 0;
    switch (command)
    {
    case CommandLiteral:
        return Literal(n);
    case CommandByteFill:
        if (!Take(a))
            return StreamFault::DataEnded;
        return Fill(n, [a](uint8_t* out, size_t count) { std::fill_n(out, count, a); });
    case CommandWordFill:
        if (!Take(a) || !Take(b))
            return StreamFault::DataEnded;
        return Fill(2 * n, [a, b](uint8_t* out, size_t count) {
            for (size_t i = 0; i < count; ++i)
                out[i] = i % 2 == 0 ? a : b;
        });
    case CommandIncreasingFill:
        if (!Take(a))
            return StreamFault::DataEnded;
        return Fill(n, [a](uint8_t* out, size_t count) {
            for (size_t i = 0; i < count; ++i)
                out[i] = static_cast<uint8_t>(a + i);
        });
    default:
        // 4 to 7: the copies, their offset big-endian.
        if (!Take(a) || !Take(b))
            return StreamFault::DataEnded;
        return Copy(command, n, size_t{a} << 8 | b);
    }
}

} // namespace

DecodedStream DecompressStream(const uint8_t* data, size_t size, size_t start)
{
    return Decoder(data, size, start, true).Run();
}

DecodedStream MeasureStream(const uint8_t* data, size_t size, size_t start)
{
    return Decoder(data, size, start, false).Run();
}
