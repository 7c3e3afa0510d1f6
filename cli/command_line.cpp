// Parsing vorlin-cli's arguments with CLI11.
#include "cli/command_line.h"

#include <string>

#include <CLI/CLI.hpp>

#include "cli/commands.h"

namespace {

const char kDescription[] =
    "vorlin-cli: the edits of Vorlin's windows from a command line, for build scripts.\n"
    "Each command works on the ROM image named first (HiROM behind a 512-byte copier\n"
    "header, recognised by its header title) and writes straight into it: keep a clean\n"
    "copy. Numbers are taken only when they are wholly numbers (blanks, a sign and\n"
    "\"0x\" allowed in front); a command refused writes nothing.";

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

    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        return app.exit(error) == 0 ? ExitDone : ExitUsage;
    }

    if (*info)
        return RunInfo(rom);
    if (*list)
        return RunList(rom, json);
    if (*set)
        return RunSet(rom, entry, pointer, sizeOption->count() > 0 ? &size : nullptr);
    if (*insert)
        return RunInsert(rom, bmp, address, dryRun);
    return RunExtract(rom, address, size, out);
}
