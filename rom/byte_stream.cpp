// Byte-wise positioned access to a C stdio stream.
#include "rom/byte_stream.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

// Gives stdio's seek, read, write and length calls plain results: a bool, 0xFF or -1. The
// functions share only the stream's position, so each read or write goes on where the last one
// stopped. Taking the length leaves the stream at its end, so a caller must seek before reading
// on.
bool SeekTo(FILE* stream, int64_t position)
{
    if (position < 0 || position > kMaxStreamPosition)
        return false;
    return fseek(stream, static_cast<long>(position), SEEK_SET) == 0;
}

uint8_t ReadByteOr0xFF(FILE* stream)
{
    const int c = fgetc(stream);
    return c == EOF ? 0xFF : static_cast<uint8_t>(c);
}

bool ReadBytes(FILE* stream, uint8_t* bytes, int64_t count)
{
    for (int64_t i = 0; i < count; ++i)
    {
        const int c = fgetc(stream);
        if (c == EOF)
            return false;
        bytes[i] = static_cast<uint8_t>(c);
    }
    return true;
}

bool ReadWholeStream(FILE* stream, std::vector<uint8_t>& bytes)
{
    const int64_t length = StreamLength(stream);
    if (length < 0 || !SeekTo(stream, 0))
        return false;
    bytes.resize(static_cast<size_t>(length));
    return fread(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

uint32_t ReadLittleEndian(FILE* stream, int count)
{
    uint32_t value = 0;
    // Bytes 0x34, 0x12 give 0x1234; if the file ends after the first, the result is 0xFF34.
    for (int i = 0; i < count; ++i)
        value |= static_cast<uint32_t>(ReadByteOr0xFF(stream)) << (8 * i);
    return value;
}

int64_t StreamLength(FILE* stream)
{
    if (fseek(stream, 0, SEEK_END) != 0)
        return -1;
    return ftell(stream);
}

bool RangeInsideFile(FILE* stream, int64_t position, int64_t count)
{
    const int64_t length = StreamLength(stream);
    // Subtracting keeps position + count from overflowing: in a file of 100 bytes, 10 bytes fit up
    // to position 90.
    return position >= 0 && length >= 0 && count <= length && position <= length - count;
}

bool WriteBytes(FILE* stream, const uint8_t* bytes, int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (fputc(bytes[i], stream) == EOF)
            return false;
    }
    return true;
}

bool WriteFileBytes(const char* path, const std::vector<uint8_t>& bytes)
{
    FILE* file = fopen(path, "wb");
    if (file == nullptr)
        return false;
    const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && fflush(file) == 0;
    // fclose stands first so that the file is closed even after a failed write, before it is
    // removed.
    if (fclose(file) != 0 || !written)
    {
        remove(path);
        return false;
    }
    return true;
}

bool TruncateStream(FILE* stream, int64_t length)
{
    // Buffered bytes must go out first: the calls below work on the descriptor, past the stream's
    // buffer, and a later flush could lengthen the file again.
    if (length < 0 || length > kMaxStreamPosition || fflush(stream) != 0)
        return false;
#ifdef _WIN32
    return _chsize_s(_fileno(stream), length) == 0;
#else
    return ftruncate(fileno(stream), static_cast<off_t>(length)) == 0;
#endif
}
