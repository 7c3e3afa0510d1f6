// vorlin-cli's commands on the game's enemies: enemies (the table, one enemy
// a line) and enemy (one enemy, and giving it a picture and a palette).
#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "cli/argument_values.h"
#include "cli/cli_support.h"
#include "cli/command_table.h"
#include "edit/give_to_enemy.h"
#include "io/file_failure.h"
#include "rom/enemy_table.h"
#include "texts/enemy_texts.h"
#include "texts/words.h"

namespace {

// The name field's 25 bytes as 50 upper-case hexadecimal digits.
std::string NameBytesText(const EnemyEntry& enemy)
{
    std::string text;
    for (uint8_t byte : enemy.nameBytes)
    {
        // Room for two digits and the terminating null. The precision of 2 pads small values, so
        // byte 0x0A gives "0A" and the text always has two digits a byte.
        char digits[3];
        snprintf(digits, sizeof digits, "%.2X", unsigned{byte});
        text += digits;
    }
    return text;
}

// The picture's entry as a number, "none" for no picture.
std::string PictureColumn(const EnemyEntry& enemy)
{
    // A negative entry stands for no picture; entry 0 is a real one, so the test must be "< 0" and
    // not "<= 0".
    const int entry = EnemyPictureEntry(enemy);
    return entry < 0 ? "none" : std::to_string(entry);
}

nlohmann::ordered_json EnemyAsJson(int number, const EnemyEntry& enemy)
{
    const int entry = EnemyPictureEntry(enemy);
    // Each inner pair starts with a string, which makes the library build an object, and
    // ordered_json keeps the fields in this order. Both sides of the ?: are wrapped because
    // nullptr and an int have no common type. The name goes in as stored, while the text output
    // passes it through EnemyNameText.
    return {{"number", number},
            {"name", enemy.name},
            {"name_bytes", NameBytesText(enemy)},
            {"picture", entry < 0 ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(entry)},
            {"palette", enemy.palette}};
}

void PrintEnemy(int number, const EnemyEntry& enemy)
{
    printf("number: %d\nname: %s\npicture: %s\npalette: %s\n", number, EnemyNameText(number, enemy.name).c_str(),
           PictureColumn(enemy).c_str(), EnemyPaletteText(enemy).c_str());
}

ExitCode RunEnemies(const std::string& path, bool json)
{
    RomArgument rom(path, false);
    if (!rom.IsOpen())
        return rom.Refusal();
    ByteStream stream = rom.Stream();
    // Errors are looked at once, after the whole table is read, so an old stream error or system
    // reason must be cleared first or it would count as this read's.
    ClearStreamError(stream);
    ClearSystemError();
    const std::vector<EnemyEntry> table = ReadEnemyTable(stream, rom.Map());
    // Tested before the first line is printed, so a failed read gives no partial list.
    if (StreamHasError(stream))
        return ComplainOfRom(path, {WriteOutcome::ReadFailed, LastSystemReason()});
    rom.Close();
    // Made an array explicitly: a default value would print as null, not [], when no enemy is
    // added.
    nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
    for (size_t n = 0; n < table.size(); ++n)
    {
        const EnemyEntry& enemy = table[n];
        const int number = static_cast<int>(n);
        // The number is the position in the table, so a skipped enemy leaves a gap: without enemy
        // 5, the next one is still printed as 6.
        if (!enemy.inFile)
            continue;
        if (json)
            enemies.push_back(EnemyAsJson(number, enemy));
        else
            printf("%d\t%s\t%s\t%s\n", number, EnemyNameText(number, enemy.name).c_str(), PictureColumn(enemy).c_str(),
                   EnemyPaletteText(enemy).c_str());
    }
    if (json)
        printf("%s\n", enemies.dump(2).c_str());
    return ExitDone;
}

// `picture` and `palette` null keep what the enemy has; with neither the
// enemy is only printed.
ExitCode RunEnemy(const std::string& path, const std::string& number, const std::string* picture,
                  const std::string* palette, const WriteFlags& flags)
{
    // All the values are parsed before the ROM is opened, so a mistyped number is told without
    // touching the file.
    EnemyGiveRequest request;
    if (!ParseEnemyArgument(number, request.enemy))
        return Complain(ExitRefused, "N", number, kNotAnEnemy);
    if (picture != nullptr)
    {
        // "none" skips the parse and leaves kNoEnemyPicture in place; "12" replaces it with 12.
        // Either way request.entry is set, which differs from leaving it unset to keep the
        // picture.
        int entry = kNoEnemyPicture;
        if (*picture != "none" && !ParseEntryArgument(*picture, entry))
            return Complain(ExitRefused, "--picture", *picture, std::string(kNotAnEntry) + ", nor none");
        request.entry = entry;
    }
    if (palette != nullptr)
    {
        int paletteNumber = 0;
        if (!ParsePaletteArgument(*palette, paletteNumber))
            return Complain(ExitRefused, "--palette", *palette, kNotAPalette);
        request.palette = paletteNumber;
    }
    const bool gives = picture != nullptr || palette != nullptr;

    // The ROM is opened for update, and so locked, only when something will be written; a plain
    // print and a dry run open it for reading.
    RomArgument rom(path, gives && !flags.dryRun);
    if (!rom.IsOpen())
        return rom.Refusal();
    // Without --picture or --palette the sum stays null, which spares a plain print the reading of
    // the whole contents.
    const ContentsSum* sum = nullptr;
    if (const ExitCode failed = gives ? rom.Sum(path, sum) : ExitDone; failed != ExitDone)
        return failed;
    // A plain print goes through the planning call too, with neither field of the request set, so
    // plan.after is then the enemy as it stands.
    const EnemyGivePlan plan = gives && !flags.dryRun ? GiveToEnemy(rom.Stream(), rom.Map(), request, nullptr, sum)
                                                      : PlanEnemyGive(rom.Stream(), rom.Map(), request, sum);
    rom.Close();
    // A failed read or write is looked at before the outcome, since it gives ExitReadOrWriteFailed
    // while the refusals below give ExitRefused.
    if (plan.written.Failed())
        return ComplainOfRom(path, plan.written);
    switch (plan.outcome)
    {
    case EnemyGiveOutcome::Done:
        if (gives)
            printf("%s\n", DescribeEnemyGive(plan).c_str());
        PrintEnemy(request.enemy, plan.after);
        // The file is closed by now, but the map outlives Close() and is all that PrintRuns needs.
        PrintRuns(rom.Map(), plan.runs, flags);
        PrintDryRunEnd(flags);
        return ExitDone;
    case EnemyGiveOutcome::NoSuchEnemy:
    // Each refusal is laid to the argument it concerns: N for these two, the ROM for CutShort,
    // --picture for NoSuchEntry.
    case EnemyGiveOutcome::OutsideFile:
        return Complain(ExitRefused, "N", number, EnemyGiveFailureText(plan));
    case EnemyGiveOutcome::CutShort:
        return Complain(ExitRefused, "ROM", path, EnemyGiveFailureText(plan));
    case EnemyGiveOutcome::NoSuchEntry:
        return Complain(ExitRefused, "--picture", *picture, EnemyGiveFailureText(plan));
    default:
        return Complain(ExitRefused, "--palette", *palette, EnemyGiveFailureText(plan));
    }
}

} // namespace

void AddEnemyCommands(CLI::App& app, CommandTable& table)
{
    // Both commands share this one set of values, which works because a single command runs. The
    // lambdas hold the shared pointer, keeping the strings alive after this function returns, for
    // CLI11 to fill and the command to read.
    const auto a = std::make_shared<CommandArguments>();

    CLI::App* enemies = app.add_subcommand(
        "enemies", "Print the enemies of the enemy table, in number order, one a line: number, name\n"
                   "(\"Enemy 130\" for an empty one), the entry of the picture it shows (or none) and its\n"
                   "palette, separated by tabs. The ROM is only read.");
    AddRomOption(enemies, a->rom);
    enemies->add_flag("--json", a->json,
                      "print one JSON array of objects with the fields number, name, name_bytes\n"
                      "(the name's 25 bytes in hexadecimal), picture (the entry, or null) and palette");
    table.Add(enemies, [a] { return RunEnemies(a->rom, a->json); });

    CLI::App* enemy = app.add_subcommand(
        "enemy", "Print one enemy: its number, name, picture's entry and palette; with --picture or\n"
                 "--palette, give it that picture or palette first and say what changed.");
    AddRomOption(enemy, a->rom);
    enemy->add_option("N", a->enemy, "the enemy, 0 to 230")->required()->type_name("");
    // The option itself is kept, because only it can say after the parse whether a value was
    // given.
    CLI::Option* picture = enemy->add_option("--picture", a->picture, "the entry it is to show, 0 to 109, or none")
                               ->type_name("ENTRY|none");
    CLI::Option* palette = enemy->add_option("--palette", a->palette, "its palette, 0 to 31")->type_name("P");
    AddWriteFlags(enemy, a->write);
    // GivenValue is called inside the lambda, which runs after the parse; called out here it would
    // find a count of 0 and always give null.
    table.Add(enemy, [a, picture, palette] {
        return RunEnemy(a->rom, a->enemy, GivenValue(picture, a->picture), GivenValue(palette, a->palette), a->write);
    });
}
