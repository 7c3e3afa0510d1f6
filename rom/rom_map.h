// The map of one ROM image: where the cartridge's contents, the game's
// tables and the internal header lie in its file, and how a Super NES
// address becomes a file offset. Recognising an image gives its map; every
// function that turns an address or a cartridge offset into a file offset
// is handed one, so that two images, one with a copier header and one
// without, can be worked on side by side.
#pragma once

#include <cstdint>

// The copier header some images carry in front of the cartridge's contents.
constexpr uint32_t kCopierHeaderSize = 0x200;

// The HiROM banks C0 to FF: where the game reads its pictures, and where
// Vorlin writes them.
constexpr uint32_t kFirstBankAddress = 0xC00000;
constexpr uint32_t kLastBankAddress = 0xFFFFFF;
constexpr uint32_t kBankBytes = 0x10000;

// Cartridge offsets (file offsets of an image without a copier header) of
// the game's tables and of its internal header:
// the enemy-picture pointer table, 110 entries of 5 bytes;
constexpr uint32_t kSpriteTableCartridgeStart = 0xE62EE;
constexpr int kSpriteEntrySize = 5;
constexpr int kSpriteEntryCount = 110;
constexpr uint32_t kSpriteTableBytes = kSpriteEntrySize * kSpriteEntryCount;
// right behind it, the 32 enemy palettes of 16 colours, 2 bytes each;
constexpr uint32_t kPaletteTableCartridgeStart = 0xE6514;
constexpr int kPaletteCount = 32;
constexpr int kPaletteEntryBytes = 32;
constexpr uint32_t kPaletteTableBytes = kPaletteCount * kPaletteEntryBytes;
// the enemy table, 231 entries of 94 bytes;
constexpr uint32_t kEnemyTableCartridgeStart = 0x159589;
constexpr int kEnemyCount = 231;
constexpr int kEnemyEntryBytes = 94;
constexpr uint32_t kEnemyTableBytes = kEnemyCount * kEnemyEntryBytes;
// the internal header ($C0FFB0 to $C0FFFF): title, map mode, checksum, vectors.
constexpr uint32_t kInternalHeaderCartridgeStart = 0xFFB0;
constexpr uint32_t kInternalHeaderBytes = 0x50;
// An image expanded to 4 MiB holds banks C0 to FF whole.
constexpr uint32_t kExpandedCartridgeBytes = 0x400000;
// No cartridge of the Super NES holds more than 8 MiB: a file that says it
// does is not read whole.
constexpr int64_t kMostCartridgeBytes = 0x800000;

// A run of file offsets, [start, end).
struct FileRange
{
    int64_t start = 0;
    int64_t end = 0;

    bool Overlaps(const FileRange& other) const { return start < other.end && other.start < end; }
    // True when the run lies wholly inside a file of `fileLength` bytes.
    bool InsideFile(int64_t fileLength) const { return start >= 0 && start <= end && end <= fileLength; }
};

// The layout of an image: its copier header, and what follows from it. It
// holds no length: an edit may change the file's, and whoever checks a range
// takes the length from the stream or the bytes it holds.
class RomMap
{
public:
    // `headerSize`: kCopierHeaderSize, or 0 for an image without one.
    explicit RomMap(uint32_t headerSize) : m_headerSize(headerSize) {}

    uint32_t HeaderSize() const { return m_headerSize; }

    // The file offset of a cartridge offset (what the cartridge holds at
    // 0xE62EE is at 0xE64EE behind a copier header).
    int64_t FileOffsetOf(uint32_t cartridgeOffset) const { return int64_t{cartridgeOffset} + m_headerSize; }
    // HiROM address to file offset: $C00000 is the first byte after the
    // copier header. 32-bit arithmetic, meaningful for banks C0 to FF.
    uint32_t SnesToFileOffset(uint32_t address) const { return address - kFirstBankAddress + m_headerSize; }
    // The HiROM address of a file offset at or after the copier header.
    uint32_t FileOffsetToSnes(int64_t offset) const
    {
        return static_cast<uint32_t>(offset - m_headerSize) + kFirstBankAddress;
    }
    // The file offset a pointer of the pointer table leads to: only
    // $00C00000 to $00FFFFFF are followed, and the offset must lie inside a
    // file of `fileLength` bytes.
    bool PointerOffsetInFile(uint32_t pointer, int64_t fileLength, int64_t& offset) const;

    // The file offsets of banks C0 to FF.
    FileRange Banks() const
    {
        return {FileOffsetOf(0), FileOffsetOf(0) + int64_t{kLastBankAddress - kFirstBankAddress} + 1};
    }
    FileRange InternalHeader() const { return Run(kInternalHeaderCartridgeStart, kInternalHeaderBytes); }
    FileRange SpriteTable() const { return Run(kSpriteTableCartridgeStart, kSpriteTableBytes); }
    FileRange PaletteTable() const { return Run(kPaletteTableCartridgeStart, kPaletteTableBytes); }
    FileRange EnemyTable() const { return Run(kEnemyTableCartridgeStart, kEnemyTableBytes); }
    // Pointer-table entry `entry` (0 to 109), palette `number` (0 to 31),
    // enemy `number` (0 to 230).
    int64_t EntryOffset(int entry) const { return SpriteTable().start + int64_t{kSpriteEntrySize} * entry; }
    int64_t PaletteOffset(int number) const { return PaletteTable().start + int64_t{kPaletteEntryBytes} * number; }
    int64_t EnemyOffset(int number) const { return EnemyTable().start + int64_t{kEnemyEntryBytes} * number; }
    // The length of the image expanded to 4 MiB, its copier header included.
    int64_t ExpandedFileLength() const { return FileOffsetOf(kExpandedCartridgeBytes); }

private:
    FileRange Run(uint32_t cartridgeStart, uint32_t bytes) const
    {
        return {FileOffsetOf(cartridgeStart), FileOffsetOf(cartridgeStart) + bytes};
    }

    uint32_t m_headerSize;
};
