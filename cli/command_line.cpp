// Parsing vorlin-cli's arguments with CLI11.
#include "cli/command_line.h"

#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace {

const char kDescription[] =
    "vorlin-cli: the edits of Vorlin's windows from a command line, for build scripts.\n"
    "Each command works on the ROM image named first (HiROM, with a 512-byte copier\n"
    "header or without one, recognised by its header title) and writes straight into\n"
    "it: keep a clean copy. Numbers are taken only when they are wholly numbers (blanks,\n"
    "a sign and \"0x\" allowed in front); a command refused writes nothing.";

const char kExitCodes[] =
    "Exit codes: 0 done, 1 usage error, 2 input refused (ROM, bitmap, address, entry,\n"
    "a number), 3 a write failed. Results go to standard output, messages to standard\n"
    "error.";

} // namespace

ExitCode RunCommandLine(int argc, char** argv)
{
    CLI::App app(kDescription, "vorlin-cli");
    app.footer(kExitCodes);
    app.require_subcommand(1);
    app.set_version_flag("--version", "vorlin-cli " VORLIN_VERSION);
    // CLI11 takes "/x" for an option on Windows by default: a path such as
    // /tmp/rom.smc (which Wine accepts) must stay a path.
    app.allow_windows_style_options(false);

    std::string rom;
    std::string bmp;
    std::string out;
    std::string address;
    std::string entry;
    std::string pointer;
    std::string size;
    std::string palette;
    bool json = false;
    bool dryRun = false;
    const char romHelp[] = "the ROM image";

    CLI::App* info = app.add_subcommand("info", "Print the kind found by the ROM's header title and the file's length.");
    info->add_option("ROM", rom, romHelp)->required()->type_name("");

    CLI::App* list = app.add_subcommand(
        "list", "Print the 110 entries of the enemy-picture table, one a line: index, description,\n"
                "file offset and pointer (hexadecimal, six digits), size (decimal), separated by tabs.");
    list->add_option("ROM", rom, romHelp)->required()->type_name("");
    list->add_flag("--json", json,
                   "print one JSON array of objects with the fields index, description,\n"
                   "offset, pointer and size, numbers as numbers");

    CLI::App* set = app.add_subcommand(
        "set", "Write a pointer and a size into one entry, as the main window's Apply does,\n"
               "and print the entry as it then reads from the file.");
    set->add_option("ROM", rom, romHelp)->required()->type_name("");
    set->add_option("ENTRY", entry, "the entry, 0 to 109")->required()->type_name("");
    set->add_option("--pointer", pointer, "the pointer, hexadecimal (C80000)")->required()->type_name("HEX");
    CLI::Option* sizeOption =
        set->add_option("--size", size, "the size value, decimal; its low eight bits are written\n"
                                        "(without it, the entry's size stays as it is)")
            ->type_name("N");

    CLI::App* insert = app.add_subcommand(
        "insert", "Convert a 16-colour uncompressed BMP of up to 256 x 256 pixels into tile records\n"
                  "and write them at a Super NES address (banks C0 to FF), as the converter's\n"
                  "Convert and Insert does; print what was written.");
    insert->add_option("ROM", rom, romHelp)->required()->type_name("");
    insert->add_option("BMP", bmp, "the bitmap")->required()->type_name("");
    insert->add_option("--at", address, "the Super NES address, hexadecimal (C10000)")->required()->type_name("HEX");
    insert->add_flag("--dry-run", dryRun, "print what would be written and write nothing");

    CLI::App* extract = app.add_subcommand(
        "extract", "Read the tile records of a picture from a Super NES address and write them as a\n"
                   "16-colour uncompressed BMP (grey palette) that insert turns back into the same\n"
                   "records; print what was read. The ROM is only read.");
    extract->add_option("ROM", rom, romHelp)->required()->type_name("");
    extract->add_option("--at", address, "the Super NES address, hexadecimal (C10000)")->required()->type_name("HEX");
    extract->add_option("--size", size, "the picture's size in pixels, multiples of 8 up to 256 (128x64)")
        ->required()
        ->type_name("WxH");
    extract->add_option("OUT.bmp", out, "the bitmap to write (replaced if it exists)")->required()->type_name("");

    CLI::App* show = app.add_subcommand(
        "show", "Print an entry's picture as the game shows it: the pointer, the size value and the\n"
                "size drawn, the compressed stream's length and range, the palette and the enemies\n"
                "that show it; or why it cannot be shown. The ROM is only read.");
    show->add_option("ROM", rom, romHelp)->required()->type_name("");
    show->add_option("ENTRY", entry, "the entry, 0 to 109")->required()->type_name("");
    show->add_flag("--json", json,
                   "print one JSON object with the fields entry, pointer, size, width, height,\n"
                   "stream_bytes, first, last, palette and enemies, numbers as numbers");

    CLI::App* exportCommand = app.add_subcommand(
        "export", "Write an entry's picture as a 16-colour uncompressed BMP whose colour indices are\n"
                  "the game's and whose colour table is a palette. The ROM is only read.");
    exportCommand->add_option("ROM", rom, romHelp)->required()->type_name("");
    exportCommand->add_option("ENTRY", entry, "the entry, 0 to 109")->required()->type_name("");
    exportCommand->add_option("OUT.bmp", out, "the bitmap to write (replaced if it exists)")->required()->type_name("");
    CLI::Option* exportPalette =
        exportCommand
            ->add_option("--palette", palette, "the palette, 0 to 31 (without it, that of the first enemy\n"
                                               "that shows the picture)")
            ->type_name("N");

    CLI::App* import = app.add_subcommand(
        "import", "Compress a 16-colour uncompressed BMP of one of the game's six sizes (32x32, 64x32,\n"
                  "32x64, 64x64, 128x64, 128x128) into an entry: the stream written, the entry pointed\n"
                  "at it with the picture's size value; print what was written.");
    import->add_option("ROM", rom, romHelp)->required()->type_name("");
    import->add_option("ENTRY", entry, "the entry, 0 to 109")->required()->type_name("");
    import->add_option("IN.bmp", bmp, "the bitmap")->required()->type_name("");
    CLI::Option* importAt =
        import
            ->add_option("--at", address,
                         "where the stream goes: in-place (over the entry's stream, when it is no\n"
                         "longer; the default), free (the first free run from $F00000 up, inside one\n"
                         "bank: expand the ROM first) or a Super NES address, hexadecimal (C80000)")
            ->type_name("HEX|free");
    CLI::Option* importPalette =
        import->add_option("--palette", palette, "also write the bitmap's 16 colours into this palette, 0 to 31")
            ->type_name("N");
    import->add_flag("--dry-run", dryRun, "print what would be written and write nothing");

    CLI::App* paletteCommand = app.add_subcommand(
        "palette", "Print a palette's 16 colours as #RRGGBB, one a line; with --from, write a bitmap's\n"
                   "colour table into it first.");
    paletteCommand->add_option("ROM", rom, romHelp)->required()->type_name("");
    paletteCommand->add_option("N", palette, "the palette, 0 to 31")->required()->type_name("");
    CLI::Option* paletteFrom =
        paletteCommand->add_option("--from", bmp, "a 16-colour bitmap whose colour table is written")
            ->type_name("IN.bmp");
    paletteCommand->add_flag("--dry-run", dryRun, "with --from: print what would be written and write nothing")
        ->needs(paletteFrom);
    paletteCommand->add_flag("--json", json, "print one JSON array of the colours");

    CLI::App* expand = app.add_subcommand(
        "expand", "Expand the ROM to 4 MiB (and its copier header) with zero bytes, so that banks\n"
                  "F0 to FF are free space for import --at free.");
    expand->add_option("ROM", rom, romHelp)->required()->type_name("");
    expand->add_flag("--dry-run", dryRun, "print what would be written and write nothing");

    // CLI11 takes an unknown command for an argument it did not expect.
    if (argc > 1 && argv[1][0] != '-' &&
        app.get_subcommands([&](const CLI::App* command) { return command->check_name(argv[1]); }).empty())
    {
        fprintf(stderr, "vorlin-cli: unknown command '%s'\n", argv[1]);
        return ExitUsage;
    }

    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        return app.exit(error) == 0 ? ExitDone : ExitUsage;
    }

    const auto given = [](const CLI::Option* option, const std::string& value) {
        return option->count() > 0 ? &value : nullptr;
    };
    if (*info)
        return RunInfo(rom);
    if (*list)
        return RunList(rom, json);
    if (*set)
        return RunSet(rom, entry, pointer, given(sizeOption, size));
    if (*insert)
        return RunInsert(rom, bmp, address, dryRun);
    if (*extract)
        return RunExtract(rom, address, size, out);
    if (*show)
        return RunShow(rom, entry, json);
    if (*exportCommand)
        return RunExport(rom, entry, out, given(exportPalette, palette));
    if (*import)
        return RunImport(rom, entry, bmp, given(importAt, address), given(importPalette, palette), dryRun);
    if (*paletteCommand)
        return RunPalette(rom, palette, given(paletteFrom, bmp), dryRun, json);
    return RunExpand(rom, dryRun);
}
