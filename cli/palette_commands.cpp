// vorlin-cli's command on the game's palettes: palette.
#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "cli/argument_values.h"
#include "cli/cli_support.h"
#include "cli/command_table.h"
#include "edit/palette_edit.h"
#include "texts/palette_texts.h"
#include "texts/words.h"

namespace {

void PrintColours(const Palette& colours, bool json)
{
    nlohmann::json texts = nlohmann::json::array();
    for (const Rgb8& colour : colours)
        texts.push_back(ColourText(colour));
    if (json)
    {
        printf("%s\n", texts.dump(2).c_str());
        return;
    }
    for (const auto& text : texts)
        printf("%s\n", text.get<std::string>().c_str());
}

// With `from`, the picture's colour table is written into the palette first.
ExitCode RunPalette(const std::string& path, const std::string& number, const std::string* from, bool dryRun,
                    bool json)
{
    int paletteNumber = 0;
    if (!ParsePaletteArgument(number, paletteNumber))
        return Complain(ExitRefused, "N", number, kNotAPalette);
    RomArgument rom(path, from != nullptr && !dryRun);
    if (!rom.IsOpen())
        return ExitRefused;
    PaletteWrite result;
    if (from == nullptr)
        result.outcome = ReadPaletteColours(rom.Stream(), rom.Map(), paletteNumber, result.colours)
                             ? PaletteOutcome::Done
                             : PaletteOutcome::OutsideFile;
    else
        result = WritePaletteFromBitmap(rom.Stream(), rom.Map(), paletteNumber, from->c_str(), nullptr, dryRun);
    rom.Close();
    switch (result.outcome)
    {
    case PaletteOutcome::Done:
        PrintColours(result.colours, json);
        return ExitDone;
    case PaletteOutcome::OutsideFile:
        return Complain(ExitRefused, "N", number, PaletteFailureText(result));
    case PaletteOutcome::BitmapRefused:
        return Complain(ExitRefused, "--from", *from, PaletteFailureText(result));
    default:
        return Complain(ExitWriteFailed, "ROM", path, PaletteFailureText(result));
    }
}

} // namespace

void AddPaletteCommands(CLI::App& app, CommandTable& table)
{
    const auto a = std::make_shared<CommandArguments>();

    CLI::App* palette = app.add_subcommand(
        "palette", "Print a palette's 16 colours as #RRGGBB, one a line; with --from, write a picture's\n"
                   "colour table (an indexed PNG's or a BMP's) into it first.");
    AddRomOption(palette, a->rom);
    palette->add_option("N", a->palette, "the palette, 0 to 31")->required()->type_name("");
    CLI::Option* from =
        palette->add_option("--from", a->from, "a picture whose colour table is written")->type_name("PICTURE");
    palette->add_flag("--dry-run", a->dryRun, "with --from: print what would be written and write nothing")
        ->needs(from);
    palette->add_flag("--json", a->json, "print one JSON array of the colours");
    table.Add(palette, [a, from] { return RunPalette(a->rom, a->palette, GivenValue(from, a->from), a->dryRun, a->json); });
}
