// The enemy table: each name read through the game's text code (a table of
// names, one for each rule), and the table read from the game-like fixture
// whole and from files that end inside it.
#include "rom/enemy_table.h"

#include <gtest/gtest.h>

#include "rom/text_code.h"
#include "support/game_rom.h"

namespace {

// Checks the decoding of single name fields first, then the whole table built on it, read both
// from bytes in memory and through a stream. Each NameCase pairs a field as the ROM holds it with
// the text expected of it. The table tests use the game-like image with its copier header, without
// it, and cut at chosen lengths. The RomMap passed along must match the form of the image, since
// the table's place is taken from it.
struct NameCase
{
    const char* name;
    std::vector<uint8_t> field;
    const char* text;
};

// The field padded with 0x00 to its 25 bytes, as the game pads it.
std::vector<uint8_t> Padded(std::vector<uint8_t> bytes)
{
    // Zero is also the byte that ends a name, so the padding adds nothing to the decoded text.
    bytes.resize(kEnemyNameBytes, 0x00);
    return bytes;
}

TEST(TextCodeTest, ReadsEachRuleOfTheNames)
{
    // The characters shown lie 0x30 above their ASCII codes: 0x71 is 0x41, A, and 0x91 is 0x61, a.
    // Subtracting alone is not enough, though: 0x52 would give a double quote but has to appear as
    // [52].
    const NameCase cases[] = {
        // The table of characters, each run from its first byte to its last.
        {"space ! $ %", Padded({0x50, 0x51, 0x54, 0x55}), " !$%"},
        {"' ( ) * + , - . /", Padded({0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F}), "'()*+,-./"},
        {"digits", Padded({0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69}), "0123456789"},
        {": ; = ?", Padded({0x6A, 0x6B, 0x6D, 0x6F}), ":;=?"},
        {"@ and capitals", Padded({0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C,
                                   0x7D, 0x7E, 0x7F, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88}),
         "@ABCDEFGHIJKLMNOPQRSTUVWX"},
        {"the last capitals", Padded({0x89, 0x8A}), "YZ"},
        {"small letters", Padded({0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D,
                                  0x9E, 0x9F, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9}),
         "abcdefghijklmnopqrstuvwxy"},
        {"the last small letter", Padded({0xAA}), "z"},
        {"a name", Padded({0x83, 0xA4, 0x91, 0xA2, 0x9D, 0x91, 0x9E, 0x50, 0x74, 0x88}), "Starman DX"},
        // The party leader's name.
        {"0xAC", Padded({0xAC, 0x57, 0xA3, 0x50, 0x74, 0x9F, 0x9F, 0xA2}), "|'s Door"},
        // Every other kind of byte by its value.
        {"below the table", Padded({0x01, 0x2F, 0x4F}), "[01][2F][4F]"},
        {"the gaps between the characters", Padded({0x52, 0x53, 0x56, 0x6C, 0x6E}), "[52][53][56][6C][6E]"},
        {"between Z and a", Padded({0x8B, 0x8C, 0x8F, 0x90}), "[8B][8C][8F][90]"},
        {"between z and 0xAC", Padded({0xAB}), "[AB]"},
        {"above 0xAC", Padded({0xAD, 0xC0, 0xFE, 0xFF}), "[AD][C0][FE][FF]"},
        {"among characters", Padded({0x71, 0xFF, 0x72, 0x52, 0x73}), "A[FF]B[52]C"},
        // Where a name ends.
        {"empty", Padded({}), ""},
        {"empty, bytes behind the end byte", Padded({0x00, 0x71, 0x72}), ""},
        {"the first 0x00 ends it", Padded({0x71, 0x00, 0x72, 0x00, 0x73}), "A"},
        {"25 characters, no end byte",
         {0x75, 0xA8, 0xA4, 0xA2, 0x91, 0x9F, 0xA2, 0x94, 0x99, 0x9E, 0x91, 0xA2, 0x99,
          0x9C, 0xA9, 0x50, 0x7C, 0x9F, 0x9E, 0x97, 0x50, 0x7E, 0x91, 0x9D, 0x95},
         "Extraordinarily Long Name"},
        {"25 bytes shown by their values", std::vector<uint8_t>(kEnemyNameBytes, 0xFF),
         "[FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF][FF]"},
    };
    for (const NameCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Some fields are written out without Padded, so a miscounted one is caught here before it
        // is decoded.
        ASSERT_EQ(c.field.size(), size_t{kEnemyNameBytes});
        EXPECT_EQ(DecodeGameText(c.field.data(), c.field.size()), c.text);
    }
    // The game copies 25 bytes at most: what follows the field is not the name's.
    std::vector<uint8_t> longer(30, 0x71);
    EXPECT_EQ(DecodeGameText(longer.data(), kEnemyNameBytes), std::string(25, 'A'));
}

TEST(EnemyTableTest, ReadsEveryEnemyOfTheFixture)
{
    const Bytes& image = GameRomImage();
    const std::vector<EnemyEntry> enemies = EnemyTableIn(image, RomMap(kCopierHeaderSize));
    // The loops below index by enemy number, so a wrong count has to end the test here.
    ASSERT_EQ(enemies.size(), size_t{kEnemyCount});
    for (int n = 0; n < kEnemyCount; ++n)
    {
        SCOPED_TRACE("enemy " + std::to_string(n));
        const EnemyEntry& enemy = enemies[static_cast<size_t>(n)];
        EXPECT_TRUE(enemy.inFile);
        EXPECT_EQ(enemy.name, GameRomEnemyName(n));
        EXPECT_EQ(std::vector<uint8_t>(enemy.nameBytes.begin(), enemy.nameBytes.end()), GameRomEnemyNameBytes(n));
    }
    EXPECT_EQ(enemies[kStarman].name, "Starman");
    EXPECT_EQ(enemies[kStarman].picture, kStarman + 1);
    // The fixture's own rule for palettes, which stays within 0 to 31: enemy 10 would get 53 % 32
    // = 21.
    EXPECT_EQ(enemies[kStarman].palette, (5 * kStarman + 3) % 32);
    // Picture numbers in the table count from 1, so the entry is one less; -1 is the answer for an
    // enemy without a picture.
    EXPECT_EQ(EnemyPictureEntry(enemies[kStarman]), kStarman);
    EXPECT_EQ(EnemyPictureEntry(enemies[kShownByNoEnemy]), -1);
    EXPECT_EQ(enemies[kEmptyNameShown].name, "");
    EXPECT_EQ(enemies[kLongName].name, "Extraordinarily Long Name");
    // The filler behind Null Bug's end byte is in the field, not in the name.
    EXPECT_EQ(enemies[kBytesAfterEnd].name, "Null Bug");
    EXPECT_NE(enemies[kBytesAfterEnd].nameBytes[kEnemyNameBytes - 1], 0x00);

    // The same through a stream, without the copier header.
    const Bytes headerless = WithoutCopierHeader(image);
    MemoryFile memory{headerless, 0, false};
    const std::vector<EnemyEntry> read = ReadEnemyTable(memory, RomMap(0));
    for (int n = 0; n < kEnemyCount; ++n)
        EXPECT_EQ(read[static_cast<size_t>(n)].name, enemies[static_cast<size_t>(n)].name) << n;
}

TEST(EnemyTableTest, AnEnemyWhoseEntryTheFileDoesNotHoldWholeIsNotInIt)
{
    const RomMap map(kCopierHeaderSize);
    // This offset includes the copier header, as do the lengths below, because the cuts are made
    // from the headered image.
    const size_t enemy200 = static_cast<size_t>(map.EnemyOffset(200));
    struct Case
    {
        const char* name;
        size_t length;
        // Enemies below this number are whole in the file, and those from it on are not. It equals
        // kEnemyCount when the file holds them all.
        int firstOutside;
    };
    const Case cases[] = {
        {"ends behind enemy 199", enemy200, 200},
        {"ends inside enemy 200, its name and picture there", enemy200 + kEnemyPaletteField, 200},
        {"ends one byte short of the table's end", static_cast<size_t>(map.EnemyTable().end) - 1, 230},
        {"ends with the table", static_cast<size_t>(map.EnemyTable().end), kEnemyCount},
        {"ends before the table", static_cast<size_t>(map.EnemyTable().start), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Bytes cut(GameRomImage().begin(), GameRomImage().begin() + static_cast<long>(c.length));
        MemoryFile memory{cut, 0, false};
        // Both ways of reading have to give the same answers for the same cut.
        for (const std::vector<EnemyEntry>& enemies : {EnemyTableIn(cut, map), ReadEnemyTable(memory, map)})
        {
            // The list keeps its full length however short the file is, so an index stays an
            // enemy's number.
            ASSERT_EQ(enemies.size(), size_t{kEnemyCount});
            for (int n = 0; n < kEnemyCount; ++n)
            {
                const EnemyEntry& enemy = enemies[static_cast<size_t>(n)];
                EXPECT_EQ(enemy.inFile, n < c.firstOutside) << n;
                if (enemy.inFile)
                    continue;
                EXPECT_EQ(enemy.name, "") << n;
                EXPECT_EQ(enemy.picture, 0) << n;
                // Real palettes are 0 to 31, so a value above them cannot pass for palette 0,
                // while picture 0 already means none.
                EXPECT_GT(enemy.palette, 31) << n;
            }
        }
        FileRange range;
        // Asks for the last enemy the file holds whole. With none held this is number -1, which
        // must be refused too.
        EXPECT_EQ(EnemyRange(map, static_cast<int64_t>(cut.size()), c.firstOutside - 1, range), c.firstOutside > 0);
        // When the file holds the full table there is no enemy left to ask for; the number past
        // the last is tried after the loop.
        if (c.firstOutside < kEnemyCount)
        {
            EXPECT_FALSE(EnemyRange(map, static_cast<int64_t>(cut.size()), c.firstOutside, range));
        }
    }
    FileRange range;
    // The file is long enough for the table here, so it is the number that gets these two refused.
    EXPECT_FALSE(EnemyRange(map, 0x400000, -1, range));
    EXPECT_FALSE(EnemyRange(map, 0x400000, kEnemyCount, range));
    ASSERT_TRUE(EnemyRange(map, 0x400000, 230, range));
    // 0x159789 is the table's cartridge offset 0x159589 plus the 0x200 bytes of the copier header,
    // and an entry takes 94 bytes. The end is where enemy 231 would start.
    EXPECT_EQ(range.start, 0x159789 + 230 * 94);
    EXPECT_EQ(range.end, 0x159789 + 231 * 94);
}

} // namespace
