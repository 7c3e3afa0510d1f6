// The enemy table's picture and palette numbers.
#include "rom/enemy_table.h"

#include "rom/byte_stream.h"
#include "rom/rom_file.h"

int64_t EnemyTableStart()
{
    return FileOffsetOf(kEnemyTableCartridgeStart);
}

std::vector<EnemyEntry> ReadEnemyTable(FILE* rom)
{
    std::vector<EnemyEntry> enemies(kEnemyCount);
    for (int n = 0; n < kEnemyCount; ++n)
    {
        const int64_t entry = EnemyTableStart() + int64_t{n} * kEnemyEntryBytes;
        EnemyEntry& enemy = enemies[static_cast<size_t>(n)];
        enemy.picture = static_cast<uint16_t>(SeekTo(rom, entry + kEnemyPictureField) ? ReadLittleEndian(rom, 2)
                                                                                         : 0xFFFFu);
        enemy.palette = SeekTo(rom, entry + kEnemyPaletteField) ? ReadByteOr0xFF(rom) : 0xFF;
    }
    return enemies;
}
