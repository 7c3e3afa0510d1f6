/*
 * Works on a copy of the contents, so the caller's bytes stay as given and still serve as the
 * source of the picture put in place of another. Pictures, pointers and palette bytes are all
 * written before the checksum pair, because the pair is computed over everything else in the
 * image.
 */
#include "support/made_hack.h"

#include <algorithm>

#include "rom/internal_checksum.h"
#include "rom/rom_map.h"
#include "support/game_rom.h"

namespace {

// Stores the pointer low byte first and the size byte after it; the offset counts from the start
// of contents without a copier header.
void PointEntryAt(Bytes& contents, int entry, uint32_t cartridgeOffset, int sizeValue)
{
    const size_t at = kSpriteTableCartridgeStart + size_t{kSpriteEntrySize} * entry;
    const uint32_t pointer = kFirstBankAddress + cartridgeOffset;
    for (int k = 0; k < 4; ++k)
        contents[at + k] = static_cast<uint8_t>(pointer >> (8 * k));
    contents[at + 4] = static_cast<uint8_t>(sizeValue);
}

} // namespace

Bytes MadeExpandedHack(const Bytes& contents)
{
    Bytes hack = contents;
    hack.resize(kExpandedCartridgeBytes, 0);
    const std::vector<VectorPicture>& pictures = VectorPictures();
    // The first byte past the 3 MiB contents; each stream starts where the one before it ended,
    // and entry 0 takes the last picture.
    uint32_t at = 0x300000;
    for (int entry = 0; entry < 3; ++entry)
    {
        const VectorPicture& picture = pictures[pictures.size() - 1 - static_cast<size_t>(entry)];
        std::copy(picture.optimal.begin(), picture.optimal.end(), hack.begin() + at);
        PointEntryAt(hack, entry, at, picture.sizeValue);
        at += static_cast<uint32_t>(picture.optimal.size());
    }
    // Entry 40's picture in place of entry 41's, where it fits.
    const std::vector<GameRomEntry>& entries = GameRomEntries();
    const GameRomEntry& from = entries[40];
    const GameRomEntry& to = entries[41];
    // The smaller length keeps the copy from running past entry 41's own bytes.
    const size_t length = std::min(from.streamBytes, to.streamBytes);
    std::copy_n(contents.begin() + static_cast<long>(from.streamOffset - kCopierHeaderSize), length,
                hack.begin() + static_cast<long>(to.streamOffset - kCopierHeaderSize));
    for (int palette : {3, 17})
        for (uint32_t k = 0; k < kPaletteEntryBytes; ++k)
            hack[kPaletteTableCartridgeStart + palette * kPaletteEntryBytes + k] ^= static_cast<uint8_t>(0x15 + k);
    const auto pair = ChecksumPairBytes(*ChecksumToWrite(hack));
    std::copy(pair.begin(), pair.end(), hack.begin() + kChecksumComplementCartridgeOffset);
    return hack;
}
