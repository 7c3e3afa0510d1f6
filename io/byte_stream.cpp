// Byte-wise positioned access to a file or to bytes in memory.
#include "io/byte_stream.h"

#include <algorithm>
#include <cstring>

#include "io/file_handle.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

// Memory streams accept a position past their end: reads there find no bytes, and a later write
// fills the gap with zeros. A position that is refused leaves the stream where it was.
bool SeekTo(ByteStream stream, int64_t position)
{
    if (position < 0 || position > kMaxStreamPosition)
        return false;
    if (stream.m_memory != nullptr)
    {
        stream.m_memory->position = position;
        return true;
    }
    return fseek(stream.m_file, static_cast<long>(position), SEEK_SET) == 0;
}

int ReadStreamByte(ByteStream stream)
{
    MemoryFile* const memory = stream.m_memory;
    if (memory == nullptr)
        return fgetc(stream.m_file);
    if (memory->position >= static_cast<int64_t>(memory->bytes.size()))
        return EOF;
    // The bytes are unsigned, so a stored FF comes back as 255 and can't be mistaken for the
    // negative EOF.
    return memory->bytes[static_cast<size_t>(memory->position++)];
}

// A result of FF may be a real byte or the end of the data; a caller that must tell them apart
// needs ReadStreamByte.
uint8_t ReadByteOr0xFF(ByteStream stream)
{
    const int c = ReadStreamByte(stream);
    return c == EOF ? 0xFF : static_cast<uint8_t>(c);
}

size_t ReadUpTo(ByteStream stream, uint8_t* bytes, size_t count)
{
    MemoryFile* const memory = stream.m_memory;
    if (memory == nullptr)
        return fread(bytes, 1, count, stream.m_file);
    const int64_t size = static_cast<int64_t>(memory->bytes.size());
    // The test comes before the subtraction because a position past the end would give a negative
    // difference, which turns huge as a size_t.
    const size_t available =
        memory->position < size ? std::min(count, static_cast<size_t>(size - memory->position)) : 0;
    if (available > 0)
        memcpy(bytes, memory->bytes.data() + memory->position, available);
    memory->position += static_cast<int64_t>(available);
    return available;
}

// On a short read the bytes that were there have still been copied and the position has moved past
// them.
bool ReadBytes(ByteStream stream, uint8_t* bytes, int64_t count)
{
    if (count <= 0)
        return true;
    return ReadUpTo(stream, bytes, static_cast<size_t>(count)) == static_cast<size_t>(count);
}

bool ReadWholeStream(ByteStream stream, std::vector<uint8_t>& bytes)
{
    const int64_t length = StreamLength(stream);
    // The seek has to follow StreamLength, which leaves a file positioned at its end.
    if (length < 0 || !SeekTo(stream, 0))
        return false;
    // Appended block by block rather than read into a zero-filled vector:
    // each byte of a ROM of megabytes is then touched once.
    bytes.clear();
    bytes.reserve(static_cast<size_t>(length));
    uint8_t block[1 << 16];
    for (size_t left = static_cast<size_t>(length); left > 0;)
    {
        const size_t count = ReadUpTo(stream, block, std::min(left, sizeof block));
        // A short block is accepted and the loop goes on; only a read of nothing fails, with
        // `bytes` holding what came before.
        if (count == 0)
            return false;
        bytes.insert(bytes.end(), block, block + count);
        left -= count;
    }
    return true;
}

// At most four bytes fit the result. Bytes 34 12 give 0x1234; if the data ends after the 34, the
// missing byte reads as FF and gives 0xFF34.
uint32_t ReadLittleEndian(ByteStream stream, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<uint32_t>(ReadByteOr0xFF(stream)) << (8 * i);
    return value;
}

// For a file this moves the position to the end, so callers must seek before they next read or
// write; a memory stream's position stays put.
int64_t StreamLength(ByteStream stream)
{
    if (stream.m_memory != nullptr)
        return static_cast<int64_t>(stream.m_memory->bytes.size());
    if (fseek(stream.m_file, 0, SEEK_END) != 0)
        return -1;
    return ftell(stream.m_file);
}

bool RangeInsideFile(ByteStream stream, int64_t position, int64_t count)
{
    const int64_t length = StreamLength(stream);
    // Subtracting avoids the overflow that position + count could run into. With a length of 100
    // and a count of 30, position 70 passes and 71 does not.
    return position >= 0 && length >= 0 && count <= length && position <= length - count;
}

size_t WriteUpTo(ByteStream stream, const uint8_t* bytes, size_t count)
{
    MemoryFile* const memory = stream.m_memory;
    if (memory == nullptr)
        return fwrite(bytes, 1, count, stream.m_file);
    const int64_t room = std::max<int64_t>(0, kMaxStreamPosition - memory->position);
    const size_t fitting = static_cast<size_t>(std::min<int64_t>(room, static_cast<int64_t>(count)));
    // A write cut short at the limit still stores what fits, and the error stays set until
    // ClearStreamError.
    if (fitting < count)
        memory->error = true;
    if (fitting == 0)
        return 0;
    const size_t at = static_cast<size_t>(memory->position);
    std::vector<uint8_t>& file = memory->bytes;
    // Grows only when the write ends past the current end: 2 bytes at position 10 of a 4-byte file
    // make it 12 long, with bytes 4 to 9 zero.
    if (file.size() < at + fitting)
        file.resize(at + fitting, 0);
    std::copy(bytes, bytes + fitting, file.begin() + static_cast<std::ptrdiff_t>(at));
    memory->position += static_cast<int64_t>(fitting);
    return fitting;
}

bool WriteBytes(ByteStream stream, const uint8_t* bytes, int count)
{
    if (count <= 0)
        return true;
    return WriteUpTo(stream, bytes, static_cast<size_t>(count)) == static_cast<size_t>(count);
}

bool FlushStream(ByteStream stream)
{
    return stream.m_memory != nullptr ? !stream.m_memory->error : fflush(stream.m_file) == 0;
}

bool FlushToDisk(ByteStream stream)
{
    return stream.m_memory != nullptr ? !stream.m_memory->error : FlushStreamToDisk(stream.m_file);
}

bool StreamHasError(ByteStream stream)
{
    return stream.m_memory != nullptr ? stream.m_memory->error : ferror(stream.m_file) != 0;
}

void ClearStreamError(ByteStream stream)
{
    if (stream.m_memory != nullptr)
        stream.m_memory->error = false;
    else
        clearerr(stream.m_file);
}

bool TruncateStream(ByteStream stream, int64_t length)
{
    // Buffered writes must reach the file first, since the length is changed below through the
    // descriptor, beneath stdio's buffer. A memory stream with its error set is refused here too.
    if (length < 0 || length > kMaxStreamPosition || !FlushStream(stream))
        return false;
    if (stream.m_memory != nullptr)
    {
        // The position is not moved, so after a cut it may lie past the new end.
        stream.m_memory->bytes.resize(static_cast<size_t>(length), 0);
        return true;
    }
#ifdef _WIN32
    return _chsize_s(_fileno(stream.m_file), length) == 0;
#else
    return ftruncate(fileno(stream.m_file), static_cast<off_t>(length)) == 0;
#endif
}
