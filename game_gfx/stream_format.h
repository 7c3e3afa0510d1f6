// The game's compressed stream, stated once for the decoder and the
// compressor.
//
// A stream is a series of commands, each a header and its argument bytes,
// ended by the byte FF where a header would be.
//   Short header, one byte CCCLLLLL: command C (0 to 6), length L + 1 (1 to 32).
//   Long header, two bytes 111CCCLL LLLLLLLL: command C, length of the ten
//   bits + 1 (1 to 1024). FC to FE are long headers of command 7, which the
//   game runs as a forward copy; FF as a first header byte is the end. A
//   second header byte of FF is a length.
// What command C with length n writes, and its argument bytes:
//   0 literal         the next n bytes as they are             n
//   1 byte fill       one byte n times                         1
//   2 word fill       a two-byte word n times (2n bytes)       2
//   3 increasing fill b, b+1, b+2, ... n bytes, wrapping FF->00 1
//   4 forward copy    n output bytes from offset o upwards     2: o, big-endian
//   5 reversed copy   as 4, each byte's bits reversed          2: o, big-endian
//   6 backward copy   n output bytes from offset o downwards   2: o, big-endian
// Offsets count from the start of this stream's output.
#pragma once

#include <cstddef>
#include <cstdint>

enum StreamCommand : uint8_t
{
    CommandLiteral = 0,
    CommandByteFill = 1,
    CommandWordFill = 2,
    CommandIncreasingFill = 3,
    CommandForwardCopy = 4,
    CommandReversedCopy = 5,
    CommandBackwardCopy = 6,
    // Only ever read: FC to FE, run as CommandForwardCopy.
    CommandLongForwardCopy = 7,
};

constexpr uint8_t kStreamEnd = 0xFF;
// A first header byte 111xxxxx starts a long header.
constexpr uint8_t kLongHeaderMark = 0xE0;
constexpr int kShortHeaderLongest = 32;
constexpr int kLongHeaderLongest = 1024;
// The most a stream may decode to.
constexpr size_t kMaxDecodedBytes = 65536;

// The bytes of a header for a command of `length` (1 to 1024).
constexpr int HeaderBytes(int length)
{
    return length <= kShortHeaderLongest ? 1 : 2;
}

// Building a header: CCCLLLLL for a length of 1 to 32; 111CCCLL LLLLLLLL for
// one of 1 to 1024, the length's ten bits less one split over the two bytes.
constexpr uint8_t ShortHeader(StreamCommand command, int length)
{
    return static_cast<uint8_t>(command << 5 | (length - 1));
}

constexpr uint8_t LongHeaderFirst(StreamCommand command, int length)
{
    return static_cast<uint8_t>(kLongHeaderMark | command << 2 | (length - 1) >> 8);
}

constexpr uint8_t LongHeaderSecond(int length)
{
    return static_cast<uint8_t>((length - 1) & 0xFF);
}

// Taking a header apart from its first byte (and a long one's second).
constexpr bool IsLongHeader(uint8_t first)
{
    return (first & kLongHeaderMark) == kLongHeaderMark;
}

constexpr StreamCommand ShortHeaderCommand(uint8_t first)
{
    return static_cast<StreamCommand>(first >> 5);
}

constexpr int ShortHeaderLength(uint8_t first)
{
    return (first & 0x1F) + 1;
}

constexpr StreamCommand LongHeaderCommand(uint8_t first)
{
    return static_cast<StreamCommand>((first >> 2) & 0x07);
}

constexpr int LongHeaderLength(uint8_t first, uint8_t second)
{
    return ((first & 0x03) << 8 | second) + 1;
}

// The argument bytes of `command` with `length` (1 to 1024).
constexpr int ArgumentBytes(StreamCommand command, int length)
{
    switch (command)
    {
    case CommandLiteral:
        return length;
    case CommandByteFill:
    case CommandIncreasingFill:
        return 1;
    default:
        return 2;
    }
}

// What a command of `length` costs in the stream: its header and arguments.
constexpr int CommandCost(StreamCommand command, int length)
{
    return HeaderBytes(length) + ArgumentBytes(command, length);
}

// The output bytes a command of `length` writes: 2n for a word fill, n otherwise.
constexpr int OutputBytes(StreamCommand command, int length)
{
    return command == CommandWordFill ? 2 * length : length;
}

// Bit 0 to bit 7, bit 1 to bit 6, ...
constexpr uint8_t ReverseBits(uint8_t byte)
{
    uint8_t reversed = 0;
    for (int bit = 0; bit < 8; ++bit)
        reversed = static_cast<uint8_t>(reversed | (((byte >> bit) & 1) << (7 - bit)));
    return reversed;
}
