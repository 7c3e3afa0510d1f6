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

bool ByteStream::Seek(int64_t position)
{
    if (position < 0 || position > kMaxStreamPosition)
        return false;
    if (m_memory != nullptr)
    {
        m_memory->position = position;
        return true;
    }
    return fseek(m_file, static_cast<long>(position), SEEK_SET) == 0;
}

int ByteStream::GetByte()
{
    if (m_memory == nullptr)
        return fgetc(m_file);
    if (m_memory->position >= static_cast<int64_t>(m_memory->bytes.size()))
        return EOF;
    return m_memory->bytes[static_cast<size_t>(m_memory->position++)];
}

size_t ByteStream::Read(uint8_t* bytes, size_t count)
{
    if (m_memory == nullptr)
        return fread(bytes, 1, count, m_file);
    const int64_t size = static_cast<int64_t>(m_memory->bytes.size());
    const size_t available =
        m_memory->position < size ? std::min(count, static_cast<size_t>(size - m_memory->position)) : 0;
    if (available > 0)
        memcpy(bytes, m_memory->bytes.data() + m_memory->position, available);
    m_memory->position += static_cast<int64_t>(available);
    return available;
}

size_t ByteStream::Write(const uint8_t* bytes, size_t count)
{
    if (m_memory == nullptr)
        return fwrite(bytes, 1, count, m_file);
    const int64_t room = std::max<int64_t>(0, kMaxStreamPosition - m_memory->position);
    const size_t fitting = static_cast<size_t>(std::min<int64_t>(room, static_cast<int64_t>(count)));
    if (fitting < count)
        m_memory->error = true;
    if (fitting == 0)
        return 0;
    // A write past the end grows the file through a zero-filled gap.
    const size_t at = static_cast<size_t>(m_memory->position);
    std::vector<uint8_t>& file = m_memory->bytes;
    if (file.size() < at + fitting)
        file.resize(at + fitting, 0);
    std::copy(bytes, bytes + fitting, file.begin() + static_cast<std::ptrdiff_t>(at));
    m_memory->position += static_cast<int64_t>(fitting);
    return fitting;
}

bool ByteStream::Flush()
{
    return m_memory != nullptr ? !m_memory->error : fflush(m_file) == 0;
}

bool ByteStream::FlushToDisk()
{
    return m_memory != nullptr ? !m_memory->error : FlushStreamToDisk(m_file);
}

bool ByteStream::HasError()
{
    return m_memory != nullptr ? m_memory->error : ferror(m_file) != 0;
}

void ByteStream::ClearError()
{
    if (m_memory != nullptr)
        m_memory->error = false;
    else
        clearerr(m_file);
}

int64_t ByteStream::Length()
{
    if (m_memory != nullptr)
        return static_cast<int64_t>(m_memory->bytes.size());
    if (fseek(m_file, 0, SEEK_END) != 0)
        return -1;
    return ftell(m_file);
}

bool ByteStream::Resize(int64_t length)
{
    if (length < 0 || length > kMaxStreamPosition)
        return false;
    if (m_memory != nullptr)
    {
        m_memory->bytes.resize(static_cast<size_t>(length), 0);
        return true;
    }
#ifdef _WIN32
    return _chsize_s(_fileno(m_file), length) == 0;
#else
    return ftruncate(fileno(m_file), static_cast<off_t>(length)) == 0;
#endif
}

bool SeekTo(ByteStream stream, int64_t position)
{
    return stream.Seek(position);
}

uint8_t ReadByteOr0xFF(ByteStream stream)
{
    const int c = stream.GetByte();
    return c == EOF ? 0xFF : static_cast<uint8_t>(c);
}

bool ReadBytes(ByteStream stream, uint8_t* bytes, int64_t count)
{
    if (count <= 0)
        return true;
    return stream.Read(bytes, static_cast<size_t>(count)) == static_cast<size_t>(count);
}

bool ReadWholeStream(ByteStream stream, std::vector<uint8_t>& bytes)
{
    const int64_t length = StreamLength(stream);
    if (length < 0 || !SeekTo(stream, 0))
        return false;
    // Appended block by block rather than read into a zero-filled vector:
    // each byte of a ROM of megabytes is then touched once.
    bytes.clear();
    bytes.reserve(static_cast<size_t>(length));
    uint8_t block[1 << 16];
    for (size_t left = static_cast<size_t>(length); left > 0;)
    {
        const size_t count = stream.Read(block, std::min(left, sizeof block));
        if (count == 0)
            return false;
        bytes.insert(bytes.end(), block, block + count);
        left -= count;
    }
    return true;
}

uint32_t ReadLittleEndian(ByteStream stream, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<uint32_t>(ReadByteOr0xFF(stream)) << (8 * i);
    return value;
}

int64_t StreamLength(ByteStream stream)
{
    return stream.Length();
}

bool RangeInsideFile(ByteStream stream, int64_t position, int64_t count)
{
    const int64_t length = StreamLength(stream);
    return position >= 0 && length >= 0 && count <= length && position <= length - count;
}

bool WriteBytes(ByteStream stream, const uint8_t* bytes, int count)
{
    if (count <= 0)
        return true;
    return stream.Write(bytes, static_cast<size_t>(count)) == static_cast<size_t>(count);
}

bool FlushStream(ByteStream stream)
{
    return stream.Flush();
}

bool FlushToDisk(ByteStream stream)
{
    return stream.FlushToDisk();
}

void ClearStreamError(ByteStream stream)
{
    stream.ClearError();
}

bool TruncateStream(ByteStream stream, int64_t length)
{
    return length >= 0 && length <= kMaxStreamPosition && stream.Flush() && stream.Resize(length);
}
