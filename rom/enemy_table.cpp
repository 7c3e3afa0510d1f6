// The enemy table's picture and palette numbers.
#include "rom/enemy_table.h"

#include <algorithm>

namespace {

// The entries from the table's first `available` bytes; the rest read as 0xFF.
std::vector<EnemyEntry> ParseTable(const uint8_t* table, size_t available)
{
    const auto byteAt = [&](size_t at) { return at < available ? table[at] : uint8_t{0xFF}; };
    std::vector<EnemyEntry> enemies(kEnemyCount);
    for (int n = 0; n < kEnemyCount; ++n)
    {
        const size_t entry = size_t{kEnemyEntryBytes} * static_cast<size_t>(n);
        EnemyEntry& enemy = enemies[static_cast<size_t>(n)];
        enemy.picture = static_cast<uint16_t>(byteAt(entry + kEnemyPictureField) |
                                              byteAt(entry + kEnemyPictureField + 1) << 8);
        enemy.palette = byteAt(entry + kEnemyPaletteField);
    }
    return enemies;
}

} // namespace

std::vector<EnemyEntry> ReadEnemyTable(ByteStream rom, const RomMap& map)
{
    std::vector<uint8_t> table(kEnemyTableBytes);
    size_t available = 0;
    if (SeekTo(rom, map.EnemyTable().start))
        available = rom.Read(table.data(), table.size());
    return ParseTable(table.data(), available);
}

std::vector<EnemyEntry> EnemyTableIn(const std::vector<uint8_t>& file, const RomMap& map)
{
    const size_t start = static_cast<size_t>(map.EnemyTable().start);
    if (file.size() <= start)
        return ParseTable(nullptr, 0);
    return ParseTable(file.data() + start, std::min<size_t>(file.size() - start, kEnemyTableBytes));
}
