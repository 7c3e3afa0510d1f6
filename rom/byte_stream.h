// Byte-wise positioned access to a C stdio stream: the one way the ROM and
// bitmap code touch their files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// Positions above this are refused everywhere: the Windows C runtime's fseek
// takes a 32-bit long, and no ROM or bitmap comes near 2 GiB.
constexpr int64_t kMaxStreamPosition = 0x7FFFFFFF;

// Absolute seek from the start of the file; false for a position the stream
// cannot be put at (negative or beyond kMaxStreamPosition).
bool SeekTo(FILE* stream, int64_t position);

// The next byte, or 0xFF at the end of the file or on a read error.
uint8_t ReadByteOr0xFF(FILE* stream);

// Reads `count` bytes at the current position, one at a time; false when
// the file ends first or a read fails.
bool ReadBytes(FILE* stream, uint8_t* bytes, int64_t count);

// The whole file, read in blocks from its start; false when it cannot be
// read to its end. Moves the position.
bool ReadWholeStream(FILE* stream, std::vector<uint8_t>& bytes);

// `count` bytes (at most 4) read least significant first, each as ReadByteOr0xFF.
uint32_t ReadLittleEndian(FILE* stream, int count);

// The file's length in bytes, or -1 when it cannot be told. Moves the position.
int64_t StreamLength(FILE* stream);

// True when [position, position + count) lies inside the file as it is now.
bool RangeInsideFile(FILE* stream, int64_t position, int64_t count);

// Writes `count` bytes at the current position, one at a time; true only when
// the stream accepted every one of them.
bool WriteBytes(FILE* stream, const uint8_t* bytes, int count);

// Writes `bytes` as the whole file at `path`, replacing any file there; true
// only when every byte reached the file. A file written in part is removed.
bool WriteFileBytes(const char* path, const std::vector<uint8_t>& bytes);

// Flushes, then sets the file's length to `length` bytes through the stream's
// file descriptor; true when both worked. The position is left unspecified.
bool TruncateStream(FILE* stream, int64_t length);
