// A file's bytes, whole or read a block at a time.
#include "io/file_image.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "io/file_failure.h"

namespace {

// Small enough that a plan reading a few streams reads little more than
// them, large enough that reading a table is one call.
constexpr size_t kBlockBytes = size_t{1} << 14;

size_t BlocksOf(size_t bytes)
{
    return (bytes + kBlockBytes - 1) / kBlockBytes;
}

} // namespace

FileImage::FileImage(const std::vector<uint8_t>& whole)
    : m_whole(whole.data()), m_size(whole.size()), m_fileLength(whole.size())
{
}

bool FileImage::ReadFrom(ByteStream stream)
{
    const int64_t length = StreamLength(stream);
    if (length < 0)
        return false;
    // Left uninitialised: a block's memory is touched only when it is read.
    // A file too large for the memory is refused, not a reason to stop.
    m_blocks.reset(new (std::nothrow) uint8_t[std::max<size_t>(static_cast<size_t>(length), 1)]);
    if (m_blocks == nullptr)
        return false;
    m_whole = nullptr;
    m_stream = stream;
    m_size = static_cast<size_t>(length);
    m_fileLength = m_size;
    m_loaded.assign(BlocksOf(m_size), 0);
    m_readFailed = false;
    m_readReason.clear();
    return true;
}

void FileImage::GrowTo(size_t size)
{
    if (size <= m_size)
        return;
    std::unique_ptr<uint8_t[]> blocks(new uint8_t[size]);
    if (m_whole != nullptr)
    {
        // A whole file in memory is copied once, and its image read as blocks
        // from then on, all of them there.
        std::copy(m_whole, m_whole + m_size, blocks.get());
        m_loaded.assign(BlocksOf(m_size), 1);
        m_whole = nullptr;
    }
    else
    {
        for (size_t block = 0; block < m_loaded.size(); ++block)
        {
            if (!m_loaded[block])
                continue;
            const size_t from = block * kBlockBytes;
            const size_t to = std::min(from + kBlockBytes, m_size);
            std::copy(m_blocks.get() + from, m_blocks.get() + to, blocks.get() + from);
        }
    }
    // The last block, when it was part of the file, is read again with the
    // zeros that now follow it.
    if (!m_loaded.empty() && m_size % kBlockBytes != 0 && m_loaded.back())
        std::fill(blocks.get() + m_size, blocks.get() + std::min(size, BlocksOf(m_size) * kBlockBytes), 0);
    m_blocks = std::move(blocks);
    m_loaded.resize(BlocksOf(size), 0);
    m_size = size;
}

const uint8_t* FileImage::Base() const
{
    return m_whole != nullptr ? m_whole : m_blocks.get();
}

const uint8_t* FileImage::Bytes(size_t at, size_t count) const
{
    if (m_whole != nullptr || at >= m_size)
        return Base() + std::min(at, m_size);
    const size_t end = at + std::min(count, m_size - at);
    // Most calls ask for a few bytes of a block that is there.
    if (m_loaded[at / kBlockBytes] && (end == 0 || (end - 1) / kBlockBytes == at / kBlockBytes))
        return m_blocks.get() + at;
    const size_t endBlock = BlocksOf(std::max(end, at + 1));
    // Each run of blocks not yet read, in one read.
    for (size_t block = at / kBlockBytes; block < endBlock;)
    {
        if (m_loaded[block])
        {
            ++block;
            continue;
        }
        size_t runEnd = block + 1;
        while (runEnd < endBlock && !m_loaded[runEnd])
            ++runEnd;
        Load(block, runEnd);
        block = runEnd;
    }
    return m_blocks.get() + at;
}

void FileImage::Load(size_t firstBlock, size_t endBlock) const
{
    const size_t from = firstBlock * kBlockBytes;
    const size_t to = std::min(endBlock * kBlockBytes, m_size);
    uint8_t* const bytes = m_blocks.get();
    const size_t inFile = from < m_fileLength ? std::min(to, m_fileLength) - from : 0;
    if (inFile > 0)
    {
        ByteStream stream = *m_stream;
        ClearSystemError();
        if (!SeekTo(stream, static_cast<int64_t>(from)) || ReadUpTo(stream, bytes + from, inFile) != inFile)
        {
            if (!m_readFailed)
                m_readReason = LastSystemReason();
            m_readFailed = true;
            std::fill(bytes + from, bytes + from + inFile, uint8_t{0xFF});
        }
    }
    std::fill(bytes + from + inFile, bytes + to, uint8_t{0});
    for (size_t block = firstBlock; block < endBlock; ++block)
        m_loaded[block] = 1;
}
