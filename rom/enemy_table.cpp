// The enemy table's names, picture and palette numbers.
#include "rom/enemy_table.h"

#include <algorithm>

#include "rom/text_code.h"

namespace {

// The entries from the table's first `available` bytes; an entry they do
// not hold whole is not in the file.
std::vector<EnemyEntry> ParseTable(const uint8_t* table, size_t available)
{
    std::vector<EnemyEntry> enemies(kEnemyCount);
    for (size_t n = 0; n < enemies.size(); ++n)
    {
        const size_t entry = size_t{kEnemyEntryBytes} * n;
        // With 100 bytes available, entry 0 ends at 94 and is parsed; entry 1 would end at 188 and
        // keeps its defaults. With none available no entry passes, so `table` may then be null.
        if (entry + kEnemyEntryBytes <= available)
            enemies[n] = ParseEnemyEntry(table + entry);
    }
    return enemies;
}

} // namespace

int EnemyPictureEntry(const EnemyEntry& enemy)
{
    return enemy.picture == 0 ? -1 : enemy.picture - 1;
}

uint16_t PictureNumberOfEntry(int entry)
{
    // The inverse of EnemyPictureEntry: entry 0 gives number 1, and any negative entry gives 0.
    return static_cast<uint16_t>(entry < 0 ? 0 : entry + 1);
}

EnemyEntry ParseEnemyEntry(const uint8_t entry[kEnemyEntryBytes])
{
    EnemyEntry enemy;
    enemy.inFile = true;
    // Low byte first: 0x05 then 0x01 give 0x0105, picture 261.
    enemy.picture = static_cast<uint16_t>(entry[kEnemyPictureField] | entry[kEnemyPictureField + 1] << 8);
    enemy.palette = entry[kEnemyPaletteField];
    std::copy(entry + kEnemyNameField, entry + kEnemyNameField + kEnemyNameBytes, enemy.nameBytes.begin());
    enemy.name = DecodeGameText(enemy.nameBytes.data(), enemy.nameBytes.size());
    return enemy;
}

std::vector<EnemyEntry> ReadEnemyTable(ByteStream rom, const RomMap& map)
{
    std::vector<uint8_t> table(kEnemyTableBytes);
    size_t available = 0;
    if (SeekTo(rom, map.EnemyTable().start))
        available = ReadUpTo(rom, table.data(), table.size());
    return ParseTable(table.data(), available);
}

std::vector<EnemyEntry> EnemyTableIn(const FileImage& file, const RomMap& map)
{
    const size_t start = static_cast<size_t>(map.EnemyTable().start);
    // Tested before the subtraction below, which is unsigned and would wrap for a file ending
    // before the table.
    if (file.size() <= start)
        return ParseTable(nullptr, 0);
    const size_t available = std::min<size_t>(file.size() - start, kEnemyTableBytes);
    return ParseTable(file.Bytes(start, available), available);
}

bool EnemyRange(const RomMap& map, int64_t fileLength, int number, FileRange& range)
{
    if (number < 0 || number >= kEnemyCount)
        return false;
    range = {map.EnemyOffset(number), map.EnemyOffset(number) + kEnemyEntryBytes};
    return range.InsideFile(fileLength);
}
