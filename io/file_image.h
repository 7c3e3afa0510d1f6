// A file's bytes for code that reads them by offset: a whole file already in
// memory, or a file read from its stream a block at a time, the first time
// a part of it is asked for. An import's plan reads the tables and the
// streams of a ROM of megabytes; reading it whole into fresh memory took
// more time than anything else the import does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "io/byte_stream.h"

class FileImage
{
public:
    FileImage() = default;
    // The bytes of `whole`, which must outlive the image and not change.
    FileImage(const std::vector<uint8_t>& whole); // NOLINT(google-explicit-constructor)
    FileImage(const FileImage&) = delete;
    FileImage& operator=(const FileImage&) = delete;

    // The file in `stream`, read from it as its parts are asked for; false
    // when its length cannot be told, or there is no memory for it. The stream must stay open, and its
    // file unchanged, while the image is read.
    bool ReadFrom(ByteStream stream);

    size_t size() const { return m_size; }
    // Grows the image with zero bytes to `size` bytes: an expansion
    // planned, not written.
    void GrowTo(size_t size);

    // The bytes from `at` on, `count` of them or up to the image's end, read
    // first when they are not yet: the address of the byte at `at`.
    const uint8_t* Bytes(size_t at, size_t count) const;
    // The byte at `at`, below size().
    uint8_t operator[](size_t at) const { return *Bytes(at, 1); }
    // Where the image's bytes lie, for code that reads a range of them from
    // a start it was given: only the bytes Bytes has returned may be read.
    const uint8_t* Base() const;

    // A part of the file could not be read: its bytes read as 0xFF, and
    // nothing planned on the image may be written.
    bool ReadFailed() const { return m_readFailed; }
    // The system's words for the first read that failed; empty when it gave none.
    const std::string& ReadReason() const { return m_readReason; }

private:
    void Load(size_t firstBlock, size_t endBlock) const;

    // A whole file in memory, when no block is kept.
    const uint8_t* m_whole = nullptr;
    std::optional<ByteStream> m_stream;
    size_t m_size = 0;
    // Past the file's length, the image is zeros.
    size_t m_fileLength = 0;
    mutable std::unique_ptr<uint8_t[]> m_blocks;
    // A flag a block (not vector<bool>: a byte or two are read for every
    // entry of the tables).
    mutable std::vector<uint8_t> m_loaded;
    mutable bool m_readFailed = false;
    mutable std::string m_readReason;
};
