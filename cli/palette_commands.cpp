// vorlin-cli's command on the game's palettes: palette.
#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "cli/argument_values.h"
#include "cli/cli_support.h"
#include "cli/command_table.h"
#include "edit/colour_change.h"
#include "edit/palette_edit.h"
#include "sprite/picture_file.h"
#include "texts/checksum_texts.h"
#include "texts/palette_texts.h"
#include "texts/picture_file_texts.h"
#include "texts/words.h"

namespace {

// Reads one palette, fills it from a picture's colours, or changes single colours in it.
// AddPaletteCommands binds the options and registers a callback into RunPalette, which checks the
// arguments, passes settings on to RunColourChange and handles the plain read and the picture
// itself. Both paths open the ROM, get the contents sum before a plan or a write, close the ROM,
// and look at a failed write before the outcome. A refusal names the argument at fault, and with
// JSON the checksum notice moves to standard error.
const char kNotASetting[] = "not a colour setting: give I=#RRGGBB";
const char kNotAColourIndex[] = "not a colour of a palette from 0 to 15";
const char kNotAColour[] = "not a colour: give #RRGGBB, six hexadecimal digits";
const char kSetWithFrom[] = "--set and --from cannot both be given: the colours come from one or the other";

// Both forms are made from one array of texts, so a colour is spelled the same in lines and in
// JSON.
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
    // get takes out the bare string; dumping the element would print it in quotes.
    for (const auto& text : texts)
        printf("%s\n", text.get<std::string>().c_str());
}

// Each colour the change asks for, before and after: a line each, or one
// JSON array of {"colour", "before", "after", "changed"}.
void PrintColourChange(const ColourChangePlan& plan, bool json)
{
    if (!json)
    {
        for (const std::string& line : DescribeColourChange(plan))
            printf("%s\n", line.c_str());
        return;
    }
    // Standard output stays one document.
    if (plan.checksumUpdated)
        fprintf(stderr, "%s\n", kChecksumUpdated);
    // ordered_json keeps keys in the order they are inserted; the plain json type would sort them
    // and put "after" first.
    nlohmann::ordered_json changes = nlohmann::ordered_json::array();
    for (const ColourSetting& setting : plan.request.colours)
    {
        // before and after are indexed by colour number, not by the setting's position: a first
        // setting for colour 5 reads slot 5.
        const size_t at = static_cast<size_t>(setting.index);
        // The comparison is between stored 5-bit-a-channel values, so a setting equal to what the
        // palette already holds gives false. "after" is converted back from the stored value and
        // can differ from the #RRGGBB that was typed.
        changes.push_back({{"colour", setting.index},
                           {"before", ColourText(ColourFromBgr555(plan.before[at]))},
                           {"after", ColourText(ColourFromBgr555(plan.after[at]))},
                           {"changed", plan.after[at] != plan.before[at]}});
    }
    printf("%s\n", changes.dump(2).c_str());
}

// The setting "I=#RRGGBB", wholly; the refusal's text, or null when it is taken.
const char* ParseSetting(const std::string& text, ColourSetting& setting)
{
    // The first '=' splits the text: "3=#FF8000" gives "3" and "#FF8000". A second '=' stays in
    // the colour part.
    const size_t equals = text.find('=');
    if (equals == std::string::npos)
        return kNotASetting;
    if (!ParseColourIndexArgument(text.substr(0, equals), setting.index))
        return kNotAColourIndex;
    // When this refuses, setting.index is already filled; the caller has to drop the setting, as
    // RunPalette does by returning.
    if (!ParseColourArgument(text.substr(equals + 1), setting.colour))
        return kNotAColour;
    return nullptr;
}

// texts and request.colours run in parallel: texts[i] is the argument that request.colours[i] was
// parsed from. The search for the setting to blame depends on it.
ExitCode RunColourChange(const std::string& path, const std::string& number, const ColourChangeRequest& request,
                         const std::vector<std::string>& texts, const WriteFlags& flags, bool json)
{
    RomArgument rom(path, !flags.dryRun);
    if (!rom.IsOpen())
        return rom.Refusal();
    const ContentsSum* sum = nullptr;
    if (const ExitCode failed = rom.Sum(path, sum); failed != ExitDone)
        return failed;
    // Both calls return the same plan type, so a dry run and a real write share all the reporting
    // below.
    const ColourChangePlan plan = flags.dryRun ? PlanColourChange(rom.Stream(), rom.Map(), request, sum)
                                               : ChangeColours(rom.Stream(), rom.Map(), request, nullptr, sum);
    // Only the stream is finished with here; PrintRuns still uses rom.Map() after the close.
    rom.Close();
    if (plan.written.Failed())
        return ComplainOfRom(path, plan.written);
    switch (plan.outcome)
    {
    case ColourChangeOutcome::Done:
        PrintColourChange(plan, json);
        PrintRuns(rom.Map(), plan.runs, flags, json);
        PrintDryRunEnd(flags, json);
        return ExitDone;
    case ColourChangeOutcome::NoSuchColour:
    // The search runs from the end: for colours 3, 5, 3 with badIndex 3 it stops at i = 2, the
    // repeat. The test comes before the decrement, so the unsigned i is never used below 0.
    case ColourChangeOutcome::ColourTwice:
        // The setting that names the colour last: the one asked for twice.
        for (size_t i = texts.size(); i-- > 0;)
            if (request.colours[i].index == plan.badIndex)
                return Complain(ExitRefused, "--set", texts[i], ColourChangeFailureText(plan));
        return ExitRefused;
    case ColourChangeOutcome::NoSuchPalette:
        return Complain(ExitRefused, "N", number, ColourChangeFailureText(plan));
    default:
        return Complain(ExitRefused, "ROM", path, ColourChangeFailureText(plan));
    }
}

// With `from`, the picture's colour table is written into the palette first;
// with `settings`, the colours they name are changed.
ExitCode RunPalette(const std::string& path, const std::string& number, const std::string* from,
                    const std::vector<std::string>& settings, const WriteFlags& flags, bool json)
{
    int paletteNumber = 0;
    if (!ParsePaletteArgument(number, paletteNumber))
        return Complain(ExitRefused, "N", number, kNotAPalette);
    if (!settings.empty())
    {
        if (from != nullptr)
            return Complain(ExitRefused, "--set", settings.front(), kSetWithFrom);
        ColourChangeRequest request;
        request.palette = paletteNumber;
        // Every setting is parsed before the ROM is opened, so one bad setting stops the whole
        // edit. Appending in argument order keeps the request parallel to settings.
        for (const std::string& text : settings)
        {
            ColourSetting setting;
            if (const char* refusal = ParseSetting(text, setting))
                return Complain(ExitRefused, "--set", text, refusal);
            request.colours.push_back(setting);
        }
        return RunColourChange(path, number, request, settings, flags, json);
    }
    // Settings have returned above, so without a picture this is a plain read, which has no write
    // to preview.
    if (flags.dryRun && from == nullptr)
    {
        fprintf(stderr, "vorlin-cli: --dry-run needs --from or --set\n");
        return ExitUsage;
    }
    // Write access is asked for only when a picture's colours will really be written.
    RomArgument rom(path, from != nullptr && !flags.dryRun);
    if (!rom.IsOpen())
        return rom.Refusal();
    Picture picture;
    if (from != nullptr)
    {
        const PictureFileRead read = ReadPictureFile(*from, picture);
        if (read.code != PictureFileCode::Ok)
            return Complain(ExitCodeOfRefusedInput(read.file), "--from", *from, PictureFileRefusalText(read));
    }
    const ContentsSum* sum = nullptr;
    // A plain read needs no sum: ExitDone stands in for the call and sum stays null.
    if (const ExitCode failed = from != nullptr ? rom.Sum(path, sum) : ExitDone; failed != ExitDone)
        return failed;
    PaletteWrite result;
    if (from == nullptr)
        result = ReadPalette(rom.Stream(), rom.Map(), paletteNumber);
    else if (flags.dryRun)
        result = PlanPaletteWrite(rom.Stream(), rom.Map(), paletteNumber, picture, sum);
    else
        result = WritePaletteFromPicture(rom.Stream(), rom.Map(), paletteNumber, picture, nullptr, sum);
    rom.Close();
    if (result.written.Failed())
        return ComplainOfRom(path, result.written);
    switch (result.outcome)
    {
    case PaletteOutcome::Done:
        PrintColours(result.colours, json);
        // With JSON the notice goes to standard error, so that standard output still parses as
        // JSON.
        if (result.checksumUpdated)
            fprintf(json ? stderr : stdout, "%s\n", kChecksumUpdated);
        PrintRuns(rom.Map(), result.runs, flags, json);
        PrintDryRunEnd(flags, json);
        return ExitDone;
    case PaletteOutcome::CutShort:
        return Complain(ExitRefused, "ROM", path, PaletteFailureText(result));
    case PaletteOutcome::OutsideFile:
        return Complain(ExitRefused, "N", number, PaletteFailureText(result));
    // from is dereferenced here, so these outcomes must belong to picture writes. An outcome that
    // ReadPalette can return needs a case of its own above.
    default:
        return Complain(ExitRefused, "--from", *from, PaletteFailureText(result));
    }
}

} // namespace

void AddPaletteCommands(CLI::App& app, CommandTable& table)
{
    // CLI11 writes parsed values into these members later, through references. The callback's copy
    // of the pointer keeps them alive after this function returns.
    const auto a = std::make_shared<CommandArguments>();

    CLI::App* palette = app.add_subcommand(
        "palette", "Print a palette's 16 colours as #RRGGBB, one a line; with --from, write a picture's\n"
                   "colours into it first, as import --palette writes them (an indexed picture's table\n"
                   "as it stands, any other's own colours); with --set, change colours of it and print\n"
                   "each colour before and after.");
    AddRomOption(palette, a->rom);
    palette->add_option("N", a->palette, "the palette, 0 to 31")->required()->type_name("");
    CLI::Option* from =
        palette->add_option("--from", a->from, "a picture whose colours are written")->type_name("PICTURE");
    // expected(1) makes each --set take one value, and TakeAll gathers repeats: --set 1=#000000
    // --set 2=#FFFFFF gives two settings, in that order.
    palette
        ->add_option("--set", a->settings,
                     "colour I (0 to 15) becomes #RRGGBB, as the game keeps it (5 bits a channel);\n"
                     "give it once for each colour: all are written as one edit")
        ->type_name("I=#RRGGBB")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    AddWriteFlags(palette, a->write, "with --from or --set: print what would be written and write nothing");
    palette->add_flag("--json", a->json, "print one JSON array of the colours (with --set, of the changes)");
    table.Add(palette, [a, from] {
        return RunPalette(a->rom, a->palette, GivenValue(from, a->from), a->settings, a->write, a->json);
    });
}
