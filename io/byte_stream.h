// Byte-wise positioned access to a file or to bytes held in memory: the one
// way the ROM and picture code touch their files. A ByteStream is a handle, as
// cheap to pass as the FILE* it may stand for; every operation below works
// alike on both forms, so that an edit can run (and be fuzzed) on a ROM
// image held in memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// Positions above this are refused everywhere: the Windows C runtime's fseek
// takes a 32-bit long, and no ROM or bitmap comes near 2 GiB.
constexpr int64_t kMaxStreamPosition = 0x7FFFFFFF;

// A file held in memory, as a stdio stream holds one on disk: a write past
// the end grows it through a zero-filled gap, a read there finds its end.
struct MemoryFile
{
    std::vector<uint8_t> bytes;
    int64_t position = 0;
    // Set by a failed read or write, as a stream's error indicator.
    bool error = false;
};

// A handle on one of the two, as cheap to pass as a FILE*. Its operations
// are the free functions below, and only they: each works alike on both
// forms.
class ByteStream
{
public:
    // Both forms convert implicitly: a ByteStream parameter takes a FILE*
    // (the program's open ROM) or a MemoryFile alike.
    ByteStream(FILE* file) : m_file(file) {}              // NOLINT(google-explicit-constructor)
    ByteStream(MemoryFile& memory) : m_memory(&memory) {} // NOLINT(google-explicit-constructor)

private:
    friend bool SeekTo(ByteStream stream, int64_t position);
    friend int ReadStreamByte(ByteStream stream);
    friend size_t ReadUpTo(ByteStream stream, uint8_t* bytes, size_t count);
    friend size_t WriteUpTo(ByteStream stream, const uint8_t* bytes, size_t count);
    friend bool FlushStream(ByteStream stream);
    friend bool FlushToDisk(ByteStream stream);
    friend bool StreamHasError(ByteStream stream);
    friend void ClearStreamError(ByteStream stream);
    friend int64_t StreamLength(ByteStream stream);
    friend bool TruncateStream(ByteStream stream, int64_t length);

    FILE* m_file = nullptr;
    MemoryFile* m_memory = nullptr;
};

// Absolute seek from the start of the file; false for a position the stream
// cannot be put at (negative or beyond kMaxStreamPosition).
bool SeekTo(ByteStream stream, int64_t position);

// The next byte, as fgetc: EOF at the end of the file or on a read error.
int ReadStreamByte(ByteStream stream);

// The next byte, or 0xFF at the end of the file or on a read error.
uint8_t ReadByteOr0xFF(ByteStream stream);

// Of `count` bytes at the current position, how many were read (fread):
// fewer at the end of the file or on a read error.
size_t ReadUpTo(ByteStream stream, uint8_t* bytes, size_t count);

// Reads `count` bytes at the current position; false when the file ends
// first or a read fails.
bool ReadBytes(ByteStream stream, uint8_t* bytes, int64_t count);

// The whole file, read in blocks from its start; false when it cannot be
// read to its end. Moves the position.
bool ReadWholeStream(ByteStream stream, std::vector<uint8_t>& bytes);

// `count` bytes (at most 4) read least significant first, each as ReadByteOr0xFF.
uint32_t ReadLittleEndian(ByteStream stream, int count);

// The file's length in bytes, or -1 when it cannot be told. Moves the position.
int64_t StreamLength(ByteStream stream);

// True when [position, position + count) lies inside the file as it is now.
bool RangeInsideFile(ByteStream stream, int64_t position, int64_t count);

// Of `count` bytes written at the current position, how many the stream
// took: a file's in one fwrite, which hands a long run (an expansion's
// megabyte of zeros) to the system whole rather than a buffer at a time;
// memory's in one copy, a write past the end growing it through a
// zero-filled gap.
size_t WriteUpTo(ByteStream stream, const uint8_t* bytes, size_t count);

// Writes `count` bytes at the current position, as WriteUpTo; true only
// when the stream took every one of them.
bool WriteBytes(ByteStream stream, const uint8_t* bytes, int count);

// Hands what the stream buffers to the file; true when it got there.
bool FlushStream(ByteStream stream);

// FlushStream, then the file's bytes written to the disk by the system, as
// an edit ends; true when they got there.
bool FlushToDisk(ByteStream stream);

// Whether a read or a write failed since the stream's error was last
// cleared (ferror); the end of the file is no error.
bool StreamHasError(ByteStream stream);

// Clears the error a failed read or write left, before another attempt.
void ClearStreamError(ByteStream stream);

// Flushes, then sets the file's length to `length` bytes, cutting the file
// or growing it with zero bytes; true when both worked. The position is
// left unspecified.
bool TruncateStream(ByteStream stream, int64_t length);
