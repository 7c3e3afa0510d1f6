// vorlin-cli's commands on the game's own pictures: show, export and import.
#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "cli/argument_values.h"
#include "cli/cli_support.h"
#include "cli/command_table.h"
#include "edit/entry_picture.h"
#include "edit/picture_export.h"
#include "edit/picture_import.h"
#include "sprite/picture_file.h"
#include "texts/colour_match_texts.h"
#include "texts/import_texts.h"
#include "texts/picture_file_texts.h"
#include "texts/picture_texts.h"
#include "texts/words.h"

namespace {

// Prints the facts of an entry's picture, writes that picture to a file, or compresses a picture
// file into an entry. AddPictureCommands binds the options of all three commands to one shared
// CommandArguments and registers callbacks into RunShow, RunExport and RunImport. Each of these
// parses its arguments before opening the ROM, makes one call that reads or edits, closes the ROM,
// and maps the outcome to an exit code and the argument to blame. Only an import asks for write
// access, and not in a dry run.
void PrintPicture(const EntryPicture& picture, bool json)
{
    if (json)
    {
        // The list of key and value pairs becomes an object whose keys keep this order. Addresses
        // stay plain numbers here, while the text form below formats them; the --json help names
        // these same fields, so change both together.
        const nlohmann::ordered_json object = {
            {"entry", picture.entry},        {"pointer", picture.pointer},        {"size", picture.sizeValue},
            {"width", picture.width},        {"height", picture.height},          {"stream_bytes", picture.streamBytes},
            {"first", picture.firstAddress}, {"last", picture.lastAddress},       {"palette", picture.palette},
            {"enemies", picture.enemies},    {"enemy_names", picture.enemyNames},
        };
        printf("%s\n", object.dump(2).c_str());
        return;
    }
    // The eight values must stay in the order of the format's specifiers. The strings behind
    // c_str() are temporaries that live until the end of this statement, long enough for printf.
    printf("entry: %d\npointer: %s\nsize: %s\nstream: %s bytes, %s to %s\npalette: %d\nshown by: %s\n", picture.entry,
           Address(picture.pointer).c_str(), SizeValueText(picture.sizeValue).c_str(),
           GroupedDigits(static_cast<int64_t>(picture.streamBytes)).c_str(), Address(picture.firstAddress).c_str(),
           Address(picture.lastAddress).c_str(), picture.palette,
           EnemyNamesText(picture.enemies, picture.enemyNames, ", ").c_str());
}

// The placement that --at names: absent or "in-place", "free", or an address.
bool ParsePlacement(const std::string* at, ImportRequest& request)
{
    // The null test has to come first, since the later branches dereference at. The two words are
    // matched exactly, so "Free" falls through to the address parser. request.address is handed to
    // that parser only, and means something only with AtAddress.
    if (at == nullptr || *at == "in-place")
        request.placement = Placement::InPlace;
    else if (*at == "free")
        request.placement = Placement::FreeSpace;
    else if (ParseAddressArgument(*at, request.address))
        request.placement = Placement::AtAddress;
    else
        return false;
    return true;
}

ExitCode RunShow(const std::string& path, const std::string& entry, bool json)
{
    int index = 0;
    if (!ParseEntryArgument(entry, index))
        return Complain(ExitRefused, "ENTRY", entry, kNotAnEntry);
    RomArgument rom(path, false);
    if (!rom.IsOpen())
        return rom.Refusal();
    const EntryPicture picture = ReadEntryPicture(rom.Stream(), rom.Map(), index);
    rom.Close();
    // A read that failed is the ROM's trouble and gets the read-or-write exit code. The other
    // problems, tested next, mean that this entry has no picture to show, so they name ENTRY.
    if (picture.problem == PictureProblem::ReadFailed)
        return Complain(ExitReadOrWriteFailed, "ROM", path, PictureProblemText(picture));
    if (picture.problem != PictureProblem::None)
        return Complain(ExitRefused, "ENTRY", entry, PictureProblemText(picture));
    PrintPicture(picture, json);
    return ExitDone;
}

ExitCode RunExport(const std::string& path, const std::string& entry, const std::string& out,
                   const std::string* palette)
{
    int index = 0;
    // Stays -1 when --palette is left out, which leaves the choice to ExportPicture: the palette
    // of the first enemy that shows the picture. A number that was typed is parsed over it.
    int paletteNumber = -1;
    if (!ParseEntryArgument(entry, index))
        return Complain(ExitRefused, "ENTRY", entry, kNotAnEntry);
    if (palette != nullptr && !ParsePaletteArgument(*palette, paletteNumber))
        return Complain(ExitRefused, "--palette", *palette, kNotAPalette);
    RomArgument rom(path, false);
    if (!rom.IsOpen())
        return rom.Refusal();
    // The ROM's own inputs go along with OUT, and a failure that concerns the output comes back in
    // result.file.
    const PictureExport result =
        ExportPicture(rom.Stream(), rom.Map(), index, out.c_str(), paletteNumber, rom.AsInputs());
    rom.Close();
    switch (result.outcome)
    {
    case ExportOutcome::Done:
        printf("%s\n", DescribeExport(result).c_str());
        return ExitDone;
    // Split as in RunShow: a failed read names the ROM, any other reason names the entry.
    case ExportOutcome::CannotShow:
        if (result.picture.problem == PictureProblem::ReadFailed)
            return Complain(ExitReadOrWriteFailed, "ROM", path, ExportFailureText(result));
        return Complain(ExitRefused, "ENTRY", entry, ExportFailureText(result));
    case ExportOutcome::BadPalette:
        // The conditional keeps a null palette from being dereferenced; the complaint then shows
        // an empty value.
        return Complain(ExitRefused, "--palette", palette != nullptr ? *palette : "", ExportFailureText(result));
    // What is left concerns the file being written, so the exit code is worked out from
    // result.file and OUT is named.
    default:
        return Complain(ExitCodeOf(result.file), "OUT", out, ExportFailureText(result));
    }
}

// Checks run from cheap to costly: options that do not go together end in ExitUsage, then values
// that cannot be parsed in ExitRefused, then come the ROM, the picture file and the sum.
// ImportPicture, the only call here that edits the ROM, is reached after all of them have passed.
// The three pointers are null for options left out.
ExitCode RunImport(const std::string& path, const std::string& entry, const std::string& bmp, const std::string* at,
                   const std::string* palette, const std::string* matchPalette, bool overwrite, bool expand,
                   const WriteFlags& flags)
{
    // Only an address can hold bytes that are not free space.
    if (overwrite && (at == nullptr || *at == "in-place" || *at == "free"))
    {
        fprintf(stderr, "vorlin-cli: --overwrite goes with an address: give it with --at HEX\n");
        return ExitUsage;
    }
    // A picture's colours are either matched to a palette or written into one.
    if (palette != nullptr && matchPalette != nullptr)
    {
        fprintf(stderr, "vorlin-cli: --match-palette and --palette go apart: the picture's colours are matched to "
                        "one palette or written into one\n");
        return ExitUsage;
    }
    // Fields whose options were left out keep the defaults that ImportRequest gives them; the
    // lines below fill only what was asked for.
    ImportRequest request;
    request.overwrite = overwrite;
    request.expand = expand;
    if (!ParseEntryArgument(entry, request.entry))
        return Complain(ExitRefused, "ENTRY", entry, kNotAnEntry);
    // at can be dereferenced here because ParsePlacement accepts null as in-place, so a refusal
    // means that a value was given.
    if (!ParsePlacement(at, request))
        return Complain(ExitRefused, "--at", *at, "not a hexadecimal address, in-place or free");
    if (palette != nullptr && !ParsePaletteArgument(*palette, request.palette))
        return Complain(ExitRefused, "--palette", *palette, kNotAPalette);
    if (matchPalette != nullptr && !ParsePaletteArgument(*matchPalette, request.matchPalette))
        return Complain(ExitRefused, "--match-palette", *matchPalette, kNotAPalette);

    // A dry run opens the ROM without write access, as it only plans.
    RomArgument rom(path, !flags.dryRun);
    if (!rom.IsOpen())
        return rom.Refusal();
    // The picture is read straight into the request. The ROM is opened first, so when both files
    // are bad it is the ROM's refusal that is reported.
    const PictureFileRead read = ReadPictureFile(bmp, request.picture);
    if (read.code != PictureFileCode::Ok)
        return Complain(ExitCodeOfRefusedInput(read.file), "PICTURE", bmp, PictureFileRefusalText(read));
    const ContentsSum* sum = nullptr;
    // Sum sets the pointer and can fail by itself; its exit code is passed on before anything is
    // planned or written.
    if (const ExitCode failed = rom.Sum(path, sum); failed != ExitDone)
        return failed;
    // Planning and importing return the same ImportPlan, so the switch below reports a dry run and
    // a real import alike.
    const ImportPlan plan = flags.dryRun ? PlanImport(rom.Stream(), rom.Map(), request, nullptr, sum)
                                         : ImportPicture(rom.Stream(), rom.Map(), request, nullptr, nullptr, sum);
    rom.Close();
    // Looked at before the outcome, so that a failed write is reported as the ROM's trouble and
    // not as a refusal of some argument.
    if (plan.written.Failed())
        return ComplainOfRom(path, plan.written);
    // A refusal of the place names --at, or the entry when it was in place by default.
    const bool placeGiven = at != nullptr;
    switch (plan.outcome)
    {
    case ImportOutcome::Done:
    // Finding the same picture already in place counts as success: it shares the printing and the
    // ExitDone of a finished import.
    case ImportOutcome::Unchanged:
        // Colour warnings go to standard error ahead of the description, and do not change the
        // exit code.
        if (const std::string warning = ColourWarningText(plan.colourMatch, ColourTextsFor::CommandLine);
            !warning.empty())
            fprintf(stderr, "vorlin-cli: warning: %s\n", warning.c_str());
        printf("%s\n", DescribeImport(plan).c_str());
        PrintRuns(rom.Map(), plan.runs, flags);
        PrintDryRunEnd(flags);
        return ExitDone;
    case ImportOutcome::BadPalette:
        // The two options were refused together above, so at most one is set. Without --palette
        // the number at fault must be that of --match-palette, which is why matchPalette is
        // dereferenced untested.
        return palette != nullptr ? Complain(ExitRefused, "--palette", *palette, ImportFailureText(plan))
                                  : Complain(ExitRefused, "--match-palette", *matchPalette, ImportFailureText(plan));
    case ImportOutcome::CutShort:
        return Complain(ExitRefused, "ROM", path, ImportFailureText(plan));
    case ImportOutcome::BitmapRefused:
    case ImportOutcome::WrongSize:
        return Complain(ExitRefused, "PICTURE", bmp, ImportFailureText(plan));
    // Here and in the next case at is dereferenced without a test, so both outcomes must be kept
    // to imports that were given --at. The default case does test, and is the place for outcomes
    // that can also arise without the option.
    case ImportOutcome::NotFreeSpace:
        return Complain(ExitRefused, "--at", *at,
                        ImportFailureText(plan) + " Add --overwrite to write the picture there all the same.");
    case ImportOutcome::ExpansionNeeded:
        return Complain(ExitRefused, "--at", *at, ImportFailureText(plan) + " Add --expand to expand it.");
    default:
        // Typing --at in-place asks for the same placement as leaving the option out, yet it
        // counts as given: the complaint then names --at and not ENTRY.
        return placeGiven ? Complain(ExitRefused, "--at", *at, ImportFailureText(plan))
                          : Complain(ExitRefused, "ENTRY", entry, ImportFailureText(plan));
    }
}

} // namespace

void AddPictureCommands(CLI::App& app, CommandTable& table)
{
    // The three commands share these members, and CLI11 fills them after this function has
    // returned. Each callback's copy of the pointer keeps them alive until then.
    const auto a = std::make_shared<CommandArguments>();

    CLI::App* show = app.add_subcommand(
        "show", "Print an entry's picture as the game shows it: the pointer, the size value and the\n"
                "size drawn, the compressed stream's length and range, the palette and the enemies\n"
                "that show it; or why it cannot be shown. The ROM is only read.");
    AddRomOption(show, a->rom);
    AddEntryOption(show, a->entry);
    show->add_flag("--json", a->json,
                   "print one JSON object with the fields entry, pointer, size, width, height,\n"
                   "stream_bytes, first, last, palette, enemies and enemy_names, numbers as numbers");
    table.Add(show, [a] { return RunShow(a->rom, a->entry, a->json); });

    // export is a reserved word in C++, hence the longer variable name.
    CLI::App* exportCommand = app.add_subcommand(
        "export", "Write an entry's picture as an indexed PNG of 16 colours when OUT ends in .png (in\n"
                  "any case), else as a 16-colour uncompressed BMP, whose colour indices are the game's\n"
                  "and whose colour table is a palette (colour 0 transparent in a PNG). The ROM is only\n"
                  "read.");
    AddRomOption(exportCommand, a->rom);
    AddEntryOption(exportCommand, a->entry);
    exportCommand->add_option("OUT", a->out, "the picture to write, .png or .bmp (replaced if it exists)")
        ->required()
        ->type_name("");
    // This option and import's --palette write to the same string. Each callback asks its own
    // option whether it was given, so the two do not get mixed up.
    CLI::Option* exportPalette = exportCommand
                                     ->add_option("--palette", a->palette,
                                                  "the palette, 0 to 31 (without it, that of the first enemy\n"
                                                  "that shows the picture)")
                                     ->type_name("N");
    table.Add(exportCommand, [a, exportPalette] {
        return RunExport(a->rom, a->entry, a->out, GivenValue(exportPalette, a->palette));
    });

    CLI::App* import = app.add_subcommand(
        "import", "Compress a picture of one of the game's six sizes (32x32, 64x32, 32x64, 64x64,\n"
                  "128x64, 128x128) into an entry: the stream written, the entry pointed at it with the\n"
                  "picture's size value; print what was written, or \"unchanged: nothing written\" in\n"
                  "place of the same picture. The picture is a PNG of any kind or an uncompressed BMP\n"
                  "(1 to 32 bits a pixel), told apart by the file's first bytes. An indexed picture of\n"
                  "colour indices below 16 in the palette's colours is taken index for index; any other\n"
                  "is matched by colour (5 bits a channel) to the palette the entry is shown in, each\n"
                  "pixel taking the palette colour equal to its own, fully transparent pixels colour 0.");
    AddRomOption(import, a->rom);
    AddEntryOption(import, a->entry);
    import->add_option("PICTURE", a->picture, "the picture, .png or .bmp")->required()->type_name("");
    // Kept, like the two palette options below, because RunImport has to tell a missing option
    // from an empty value: null means in place here, and no palette there.
    CLI::Option* importAt =
        import
            ->add_option("--at", a->at,
                         "where the stream goes: in-place (over the entry's stream, when it is no\n"
                         "longer; the default), free (the first free run from $F00000 up, inside one\n"
                         "bank: expand the ROM first, or give --expand) or a Super NES address,\n"
                         "hexadecimal (C80000), refused where it is not free space unless --overwrite\n"
                         "is given")
            ->type_name("HEX|free|in-place");
    import->add_flag("--overwrite", a->overwrite,
                     "with --at HEX: write over bytes that are not free space (anything below $F00000,\n"
                     "and bytes that are not 0 from there up); never over another entry's picture,\n"
                     "the game's tables or the ROM's internal header");
    CLI::Option* importPalette =
        import
            ->add_option("--palette", a->palette,
                         "also write the picture's colours into this palette, 0 to 31: an indexed\n"
                         "picture's 16 as they stand, any other's own colours from colour 0 (from 1\n"
                         "beside transparent pixels), at most 16 (15)")
            ->type_name("N");
    CLI::Option* importMatch =
        import
            ->add_option("--match-palette", a->matchPalette,
                         "match the picture's colours to this palette, 0 to 31, not to the one the\n"
                         "entry is shown in (not with --palette)")
            ->type_name("N");
    import->add_flag("--expand", a->expand,
                     "expand the ROM to 4 MiB first when it is shorter, in the same edit as the import");
    AddWriteFlags(import, a->write);
    // The option pointers are captured by value. The options belong to their subcommand, so the
    // pointers hold for as long as app does.
    table.Add(import, [a, importAt, importPalette, importMatch] {
        // GivenValue gives null for an option left out. Passing the strings themselves would make
        // each option look given and set off the refusal of --palette beside --match-palette.
        return RunImport(a->rom, a->entry, a->picture, GivenValue(importAt, a->at),
                         GivenValue(importPalette, a->palette), GivenValue(importMatch, a->matchPalette), a->overwrite,
                         a->expand, a->write);
    });
}
