// The stream decoder. Every read of the data goes through one checked
// accessor, every write of the output through one that checks the room left,
// and a copy must read inside what is already written.
#include "game_gfx/stream_decoder.h"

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
    // False when the output is full.
    bool Put(uint8_t byte)
    {
        if (m_written >= kMaxDecodedBytes)
            return false;
        if (m_keepOutput)
            m_result.output.push_back(byte);
        ++m_written;
        return true;
    }
    StreamFault RunCommand(StreamCommand command, int length);
    StreamFault Copy(StreamCommand command, int length, size_t offset);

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

StreamFault Decoder::RunCommand(StreamCommand command, int length)
{
    uint8_t a = 0;
    uint8_t b = 0;
    switch (command)
    {
    case CommandLiteral:
        for (int i = 0; i < length; ++i)
        {
            if (!Take(a))
                return StreamFault::DataEnded;
            if (!Put(a))
                return StreamFault::TooMuchOutput;
        }
        return StreamFault::None;
    case CommandByteFill:
        if (!Take(a))
            return StreamFault::DataEnded;
        for (int i = 0; i < length; ++i)
            if (!Put(a))
                return StreamFault::TooMuchOutput;
        return StreamFault::None;
    case CommandWordFill:
        if (!Take(a) || !Take(b))
            return StreamFault::DataEnded;
        for (int i = 0; i < length; ++i)
            if (!Put(a) || !Put(b))
                return StreamFault::TooMuchOutput;
        return StreamFault::None;
    case CommandIncreasingFill:
        if (!Take(a))
            return StreamFault::DataEnded;
        for (int i = 0; i < length; ++i)
            if (!Put(static_cast<uint8_t>(a + i)))
                return StreamFault::TooMuchOutput;
        return StreamFault::None;
    default:
        // 4 to 7: the copies, their offset big-endian.
        if (!Take(a) || !Take(b))
            return StreamFault::DataEnded;
        return Copy(command, length, size_t{a} << 8 | b);
    }
}

StreamFault Decoder::Copy(StreamCommand command, int length, size_t offset)
{
    const std::vector<uint8_t>& output = m_result.output;
    for (int i = 0; i < length; ++i)
    {
        // One byte at a time: a forward copy may read the bytes it has just
        // written, which is how a short run repeats itself.
        size_t from = offset + static_cast<size_t>(i);
        if (command == CommandBackwardCopy)
        {
            if (offset < static_cast<size_t>(i))
                return StreamFault::CopyOfUnwritten;
            from = offset - static_cast<size_t>(i);
        }
        if (from >= m_written)
            return StreamFault::CopyOfUnwritten;
        uint8_t byte = 0;
        if (m_keepOutput)
            byte = command == CommandReversedCopy ? ReverseBits(output[from]) : output[from];
        if (!Put(byte))
            return StreamFault::TooMuchOutput;
    }
    return StreamFault::None;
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
