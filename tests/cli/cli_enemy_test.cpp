// vorlin-cli's enemy commands run as processes on the game-like fixture ROM:
// enemies as text and as JSON parsed back, enemy printing one enemy and
// giving it a picture and a palette (the whole file compared with the same
// give through the edit layer), each refusal with no byte changed; and a
// build script's walk from an enemy's name to its new picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "cli_fixture.h"
#include "edit/give_to_enemy.h"
#include "edit/picture_export.h"
#include "edit/picture_import.h"
#include "edit/rom_expansion.h"
#include "rom/enemy_table.h"
#include "support/game_rom.h"
#include "texts/enemy_texts.h"

namespace {

// What the fixture's enemy `n` shows, from the rules of support/game_rom.h:
// the entry (-1 for none) and the palette byte.
struct FixtureEnemy
{
    int entry;
    // The byte as the table holds it: values above 31 are no palette, and the program prints them
    // with (none).
    int palette;
};

// The special enemies are tested before the range they fall in: 108 and 109 are below
// kSpriteEntryCount and would otherwise get what that range's rule gives.
FixtureEnemy FixtureEnemyOf(int n)
{
    if (n == kShownByNoEnemy)
        return {-1, 0};
    if (n == kFirstEnemyWithoutPalette)
        return {n, 0x40};
    // Each of these shows the entry of its own number; enemy 26 gets palette (5 * 26 + 3) % 32 =
    // 133 % 32 = 5.
    if (n < kSpriteEntryCount)
        return {n, (5 * n + 3) % 32};
    // These show the entries 0 to 19 a second time: enemy 110 has entry 0 in palette 11, enemy 129
    // entry 19 in palette 30.
    if (n < 130)
        return {n - 110, (n - 110 + 11) % 32};
    if (n == 130)
        return {kFirstEnemyWithoutPalette, 9};
    return {-1, 0};
}

// The name as the text output prints it: an enemy without one goes by its number, as Enemy 130.
// The JSON keeps the empty name instead.
std::string ShownName(int n)
{
    const std::string name = GameRomEnemyName(n);
    return name.empty() ? "Enemy " + std::to_string(n) : name;
}

// Two upper-case digits a byte, so that 5 becomes 05 and the text is always twice as long as the
// bytes; the third char holds the terminating zero.
std::string Hex(const std::vector<uint8_t>& bytes)
{
    std::string text;
    for (uint8_t byte : bytes)
    {
        char digits[3];
        snprintf(digits, sizeof digits, "%.2X", unsigned{byte});
        text += digits;
    }
    return text;
}

class CliEnemyTest : public testing::Test
{
protected:
    // An empty entry or palette leaves that part of the enemy as it is, unlike kNoEnemyPicture,
    // which takes the picture away.
    static EnemyGiveRequest Give(int enemy, std::optional<int> entry, std::optional<int> palette)
    {
        EnemyGiveRequest request;
        request.enemy = enemy;
        request.entry = entry;
        request.palette = palette;
        return request;
    }
    // The bytes the command should leave behind: the same give made through the edit layer,
    // starting from `before`, with the checksum it updates.
    static Bytes Given(const Bytes& before, const EnemyGiveRequest& request)
    {
        return ThroughEditLayer(before, [&](FILE* stream) {
            // The sum is an argument, so it is taken from the stream before the give changes a
            // byte.
            EXPECT_EQ(GiveToEnemy(stream, RomMap(kCopierHeaderSize), request, nullptr,
                                  SumOf(stream, RomMap(kCopierHeaderSize)))
                          .outcome,
                      EnemyGiveOutcome::Done);
        });
    }

    // googletest makes a new fixture object for each test, so each starts with an unchanged image.
    ScratchFile rom_{".smc", GameRomImage()};
};

TEST_F(CliEnemyTest, EnemiesPrintsEveryEnemyInNumberOrder)
{
    const Bytes before = rom_.Read();
    const CliRun run = RunCli({"enemies", rom_.path()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    std::string expected;
    for (int n = 0; n < kEnemyCount; ++n)
    {
        const FixtureEnemy enemy = FixtureEnemyOf(n);
        // Four columns parted by tabs. The palette is printed even for an enemy without a picture,
        // and a value above 31 is followed by (none), as in 64 (none).
        expected += std::to_string(n) + "\t" + ShownName(n) + "\t" +
                    (enemy.entry < 0 ? "none" : std::to_string(enemy.entry)) + "\t" + std::to_string(enemy.palette) +
                    (enemy.palette > 31 ? " (none)" : "") + "\n";
    }
    EXPECT_EQ(run.out, expected);
    EXPECT_NE(run.out.find("\n26\tStarman\t26\t5\n27\tStarman Super\t27\t10\n28\tStarman DX\t28\t15\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("\n108\tMoody Sprout\t108\t64 (none)\n109\tNosy Sprout\tnone\t0\n"), std::string::npos);
    EXPECT_NE(run.out.find("\n130\tEnemy 130\t108\t9\n"), std::string::npos);
    EXPECT_FILE_EQ(before, rom_.Read());

    // Enemies whose entry lies past the end of the file are not listed.
    const RomMap map(kCopierHeaderSize);
    // The file ends 93 bytes into enemy 3's entry, too few for the whole of it: enemies 0 to 2 are
    // listed, and the command still ends with exit code 0.
    ScratchFile cut(".smc", Bytes(GameRomImage().begin(), GameRomImage().begin() + map.EnemyOffset(3) + 93));
    const CliRun some = RunCli({"enemies", cut.path()});
    EXPECT_EQ(some.exitCode, 0);
    // The + 1 keeps the newline that ends enemy 2's line and drops the rest from the 3 on.
    EXPECT_EQ(some.out, expected.substr(0, expected.find("\n3\t") + 1));
}

TEST_F(CliEnemyTest, EnemiesAsJsonParsesBackToTheSameEnemies)
{
    const CliRun run = RunCli({"enemies", rom_.path(), "--json"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // The ordered form keeps the keys as the text has them; plain json would sort them, and the
    // check of their order below would fail.
    const nlohmann::ordered_json enemies = nlohmann::ordered_json::parse(run.out, nullptr, false);
    ASSERT_TRUE(enemies.is_array()) << run.out;
    ASSERT_EQ(enemies.size(), size_t{kEnemyCount});
    for (int n = 0; n < kEnemyCount; ++n)
    {
        SCOPED_TRACE("enemy " + std::to_string(n));
        const nlohmann::ordered_json& enemy = enemies[static_cast<size_t>(n)];
        std::vector<std::string> keys;
        for (auto item = enemy.begin(); item != enemy.end(); ++item)
            keys.push_back(item.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"number", "name", "name_bytes", "picture", "palette"}));
        const FixtureEnemy expected = FixtureEnemyOf(n);
        EXPECT_EQ(enemy["number"], n);
        EXPECT_EQ(enemy["name"], GameRomEnemyName(n));
        EXPECT_EQ(enemy["name_bytes"], Hex(GameRomEnemyNameBytes(n)));
        if (expected.entry < 0)
        {
            // No picture is null in the JSON, where the text output says none; -1 is only this
            // test's own sign for it.
            EXPECT_TRUE(enemy["picture"].is_null());
        }
        else
        {
            EXPECT_EQ(enemy["picture"], expected.entry);
        }
        EXPECT_EQ(enemy["palette"], expected.palette);
    }
    EXPECT_EQ(enemies[kEmptyNameShown]["name"], "");
    // 25 bytes of zero: name_bytes covers the whole field, not only the name's characters.
    // Starman's 7 bytes are likewise followed by 18 zero bytes.
    EXPECT_EQ(enemies[kEmptyNameShown]["name_bytes"], std::string(50, '0'));
    EXPECT_EQ(enemies[kNameWithLeader]["name"], "|'s Nightmare");
    EXPECT_EQ(enemies[kNameWithLeader]["name_bytes"].get<std::string>().substr(0, 8), "AC57A350");
    EXPECT_EQ(enemies[kStarman]["name_bytes"], "83A491A29D919E" + std::string(36, '0'));
}

TEST_F(CliEnemyTest, EnemyPrintsOneAndGivesItAPictureAndAPalette)
{
    const Bytes before = rom_.Read();
    const CliRun shown = RunCli({"enemy", rom_.path(), "26"});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_EQ(shown.err, "");
    EXPECT_EQ(shown.out, "number: 26\nname: Starman\npicture: 26\npalette: 5\n");
    EXPECT_EQ(RunCli({"enemy", rom_.path(), "130"}).out, "number: 130\nname: Enemy 130\npicture: 108\npalette: 9\n");
    EXPECT_EQ(RunCli({"enemy", rom_.path(), "108"}).out,
              "number: 108\nname: Moody Sprout\npicture: 108\npalette: 64 (none)\n");
    EXPECT_FILE_EQ(before, rom_.Read());

    struct Case
    {
        const char* name;
        std::vector<std::string> options;
        // The same give as `options`, for the edit layer: the two must agree in every case, and
        // the enemy's number is taken from here for the command line.
        EnemyGiveRequest request;
        // First a line that names only the parts whose value differs, or says that the enemy
        // already has them, then the enemy as it stands afterwards.
        std::string out;
    };
    // clang-format off
    const Case cases[] = {
        {"both", {"--picture", "12", "--palette", "30"}, Give(26, 12, 30),
         "Starman (26): Enemy pic 26 to Enemy pic 12, palette 5 to 30; checksum updated\n"
         "number: 26\nname: Starman\npicture: 12\npalette: 30\n"},
        {"the palette alone", {"--palette", "0"}, Give(kEmptyNameShown, std::nullopt, 0),
         "Enemy 130: palette 9 to 0; checksum updated\nnumber: 130\nname: Enemy 130\npicture: 108\npalette: 0\n"},
        {"no picture", {"--picture", "none"}, Give(26, kNoEnemyPicture, std::nullopt),
         "Starman (26): Enemy pic 26 to no picture; checksum updated\nnumber: 26\nname: Starman\npicture: none\npalette: 5\n"},
        {"a picture to one that had none", {"--picture", "109", "--palette", "3"}, Give(kSpitefulCrowAgain, 109, 3),
         "Spiteful Crow (140): no picture to Enemy pic 109, palette 0 to 3; checksum updated\n"
         "number: 140\nname: Spiteful Crow\npicture: 109\npalette: 3\n"},
        {"what it has", {"--picture", "26", "--palette", "5"}, Give(26, 26, 5),
         "Starman (26) already shows Enemy pic 26 in palette 5\nnumber: 26\nname: Starman\npicture: 26\npalette: 5\n"},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case before may have changed the file, and the expected bytes are built on the
        // original.
        rom_.Write(before);
        std::vector<std::string> arguments = {"enemy", rom_.path(), std::to_string(c.request.enemy)};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        std::vector<std::string> dry = arguments;
        dry.push_back("--dry-run");
        const CliRun dryRun = RunCli(dry);
        EXPECT_EQ(dryRun.exitCode, 0) << dryRun.err;
        EXPECT_EQ(dryRun.out, AsDryRun(c.out));
        // With the runs the give would write: none when nothing changes.
        MemoryFile memory{before};
        // The runs come from the edit layer's plan, made on the bytes in memory and not on the
        // file.
        const EnemyGivePlan plan =
            PlanEnemyGive(memory, RomMap(kCopierHeaderSize), c.request, SumOf(memory, RomMap(kCopierHeaderSize)));
        dry.push_back("--verbose");
        EXPECT_EQ(RunCli(dry).out, AsDryRun(c.out + RunLines(plan.runs)));
        EXPECT_FILE_EQ(before, rom_.Read());

        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out);
        // The whole file is compared, so the updated checksum is checked along with the enemy's
        // two values. In the last case the edit layer reports Done too, though the enemy already
        // has both.
        EXPECT_FILE_EQ(Given(before, c.request), rom_.Read());
    }
}

TEST_F(CliEnemyTest, RefusesWithItsExitCodeAndMessageAndWritesNothing)
{
    // Enemy 230's entry lies past the end of this file.
    const RomMap map(kCopierHeaderSize);
    // The cut comes 50 bytes into the entry. Printing enemy 230 fails at that entry, while a give
    // is refused for the file's length alone, even to enemy 229, whose entry comes before the cut,
    // and even in a dry run.
    ScratchFile cut(".smc", Bytes(GameRomImage().begin(), GameRomImage().begin() + map.EnemyOffset(230) + 50));
    ScratchFile mother2(".smc", MakeRomImage("MOTHER-2       "));
    const std::string missingFolder = InMissingFolder("out.bmp");
    const std::map<std::string, std::string> paths = {
        {"{rom}", rom_.path()}, {"{cut}", cut.path()}, {"{mother2}", mother2.path()}};
    // clang-format off
    const ErrorCase cases[] = {
        {"enemy 231", {"enemy", "{rom}", "231", "--picture", "3"}, 2,
         "vorlin-cli: N \"231\": not an enemy number from 0 to 230\n"},
        {"enemy -1", {"enemy", "{rom}", "-1"}, 2, "vorlin-cli: N \"-1\": not an enemy number from 0 to 230\n"},
        {"enemy 2x", {"enemy", "{rom}", "2x", "--palette", "3"}, 2,
         "vorlin-cli: N \"2x\": not an enemy number from 0 to 230\n"},
        {"entry 110", {"enemy", "{rom}", "26", "--picture", "110", "--palette", "3"}, 2,
         "vorlin-cli: --picture \"110\": not an entry number from 0 to 109, nor none\n"},
        {"entry nothing", {"enemy", "{rom}", "26", "--picture", "nothing"}, 2,
         "vorlin-cli: --picture \"nothing\": not an entry number from 0 to 109, nor none\n"},
        {"palette 32", {"enemy", "{rom}", "26", "--picture", "3", "--palette", "32"}, 2,
         "vorlin-cli: --palette \"32\": not a palette number from 0 to 31\n"},
        {"a give in a file shorter than the game's", {"enemy", "{cut}", "230", "--picture", "3", "--palette", "4"}, 2,
         "vorlin-cli: ROM \"{cut}\": The ROM file is cut short: 1,436,719 bytes, where the game's has 3,146,240.\n"},
        {"printed past the end of the file", {"enemy", "{cut}", "230"}, 2,
         "vorlin-cli: N \"230\": The table's entry of enemy 230 lies past the end of the ROM file.\n"},
        {"a dry run in a file shorter than the game's", {"enemy", "{cut}", "229", "--palette", "4", "--dry-run"}, 2,
         "vorlin-cli: ROM \"{cut}\": The ROM file is cut short: 1,436,719 bytes, where the game's has 3,146,240.\n"},
        {"Mother 2", {"enemies", "{mother2}"}, 2,
         "vorlin-cli: ROM \"{mother2}\": This program does not work with the Mother 2 ROM.\n"},
        {"Mother 2 given", {"enemy", "{mother2}", "3", "--palette", "4"}, 2,
         "vorlin-cli: ROM \"{mother2}\": This program does not work with the Mother 2 ROM.\n"},
        {"without an enemy", {"enemy", "{rom}"}, 1, ""},
        {"--picture without a value", {"enemy", "{rom}", "3", "--picture"}, 1, ""},
        {"enemies with an enemy", {"enemies", "{rom}", "3"}, 1, ""},
    };
    // clang-format on
    for (const ErrorCase& c : cases)
        ExpectRefusal(c, paths, missingFolder);
}

// The number of the first enemy `enemies --json` names `name`; -1 for none.
int EnemyNamed(const std::string& rom, const std::string& name)
{
    // Goes through the JSON as a script would. The enemies come in number order, so Spiteful Crow
    // would give 40 and not 140; an enemy with an empty name is not found as Enemy 130.
    const CliRun run = RunCli({"enemies", rom, "--json"});
    // EXPECT and not ASSERT: ASSERT returns without a value, which a function giving an int does
    // not allow.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const nlohmann::json& enemy : nlohmann::json::parse(run.out, nullptr, false))
        if (enemy["name"] == name)
            return enemy["number"];
    return -1;
}

// A build script that knows only the enemies' names: finds Starman, sees its
// picture in its colours, imports a new picture into a free entry, gives it
// to Starman in its own palette and to Starman Super in another; then gives
// each back what it had, one step at a time. Every step's whole file is that
// of the same steps through the edit layer.
TEST_F(CliEnemyTest, AScriptFindsAnEnemyByNameAndGivesItANewPicture)
{
    const Bytes original = rom_.Read();
    const int starman = EnemyNamed(rom_.path(), "Starman");
    const int super = EnemyNamed(rom_.path(), "Starman Super");
    // The commands further down write 26 and 27 out, so the walk stops here if the names led
    // elsewhere.
    ASSERT_EQ(starman, 26);
    ASSERT_EQ(super, 27);
    const CliRun shown = RunCli({"enemy", rom_.path(), std::to_string(starman)});
    ASSERT_EQ(shown.out, "number: 26\nname: Starman\npicture: 26\npalette: 5\n");

    // Its picture in its colours.
    ScratchFile exported(".bmp");
    ASSERT_EQ(RunCli({"export", rom_.path(), "26", exported.path(), "--palette", "5"}).exitCode, 0);
    ScratchFile expectedExport(".bmp");
    ThroughEditLayer(original, [&](FILE* stream) {
        ExportPicture(stream, RomMap(kCopierHeaderSize), 26, expectedExport.c_str(), 5);
    });
    EXPECT_FILE_EQ(expectedExport.Read(), exported.Read());

    // A new picture into the entry no enemy shows, in free space.
    ScratchFile picture(".bmp", MakePicture(64, 64));
    // Expanding comes before the import here and in the edit layer below, since the picture's
    // place is chosen from the free space of the file as it then is.
    ASSERT_EQ(RunCli({"expand", rom_.path()}).exitCode, 0);
    const CliRun imported = RunCli({"import", rom_.path(), "109", picture.path(), "--at", "free"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const Bytes withPicture = ThroughEditLayer(original, [&](FILE* stream) {
        ExpandRom(stream, RomMap(kCopierHeaderSize), nullptr, SumOf(stream, RomMap(kCopierHeaderSize)));
        ImportPicture(stream, RomMap(kCopierHeaderSize), Request(109, picture.path(), Placement::FreeSpace), nullptr,
                      nullptr, SumOf(stream, RomMap(kCopierHeaderSize)));
    });
    EXPECT_FILE_EQ(withPicture, rom_.Read());

    // Given to Starman in its palette, and to Starman Super in another.
    const CliRun first = RunCli({"enemy", rom_.path(), "26", "--picture", "109", "--palette", "5"});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    // The palette is not named, since 5 is what Starman had; the next give changes both parts and
    // names both.
    EXPECT_EQ(first.out.substr(0, first.out.find('\n')),
              "Starman (26): Enemy pic 26 to Enemy pic 109; checksum updated");
    const Bytes givenOnce = Given(withPicture, Give(26, 109, 5));
    EXPECT_FILE_EQ(givenOnce, rom_.Read());
    const CliRun second = RunCli({"enemy", rom_.path(), "27", "--picture", "109", "--palette", "20"});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.out.substr(0, second.out.find('\n')),
              "Starman Super (27): Enemy pic 27 to Enemy pic 109, palette 10 to 20; checksum updated");
    const Bytes givenTwice = Given(givenOnce, Give(27, 109, 20));
    EXPECT_FILE_EQ(givenTwice, rom_.Read());
    // Entry 109 is now shown by two enemies in different palettes: show names both, and prints
    // Starman's 5, not the 20 of Starman Super.
    const CliRun show = RunCli({"show", rom_.path(), "109"});
    EXPECT_NE(show.out.find("\npalette: 5\nshown by: Starman (26), Starman Super (27)\n"), std::string::npos)
        << show.out;

    // Each step back, the last first.
    EXPECT_EQ(RunCli({"enemy", rom_.path(), "27", "--picture", "27", "--palette", "10"}).exitCode, 0);
    EXPECT_FILE_EQ(givenOnce, rom_.Read());
    // No --palette is needed, as Starman's stayed 5 throughout. This ends at withPicture, not at
    // original, because the expansion and the imported picture stay.
    EXPECT_EQ(RunCli({"enemy", rom_.path(), "26", "--picture", "26"}).exitCode, 0);
    EXPECT_FILE_EQ(withPicture, rom_.Read());
}

} // namespace
