// Parsing vorlin-cli's arguments with CLI11.
#include "cli/command_line.h"

#include <cstdio>
#include <string>

#include "cli/command_table.h"

namespace {

const char kDescription[] = "vorlin-cli: the edits of Vorlin's windows from a command line, for build scripts.\n"
                            "Each command works on the ROM image named first (HiROM, with a 512-byte copier\n"
                            "header or without one, recognised by its header title) and writes straight into\n"
                            "it: keep a clean copy. Numbers are taken only when they are wholly numbers (blanks\n"
                            "and \"0x\" allowed in front); a number with a sign is out of range, but for set's\n"
                            "--pointer, whose minus sign counts as the main window's Apply counts it. A command\n"
                            "refused writes nothing. One Vorlin at a time edits a ROM: a ROM another Vorlin is\n"
                            "editing is refused.";

const char kExitCodes[] = "Exit codes: 0 done, 1 usage error, 2 refused before anything was written (a ROM,\n"
                          "picture, address, entry or number not taken; a file missing, denied, not a regular\n"
                          "file or over its size; a ROM another Vorlin is editing; an output that would replace\n"
                          "a file the command reads), 3 a read or a write failed once the file was open.\n"
                          "Results go to standard output, messages to standard error, the system's reason for\n"
                          "a failure on a line of its own.";

} // namespace

void AddRomOption(CLI::App* command, std::string& rom)
{
    // CLI11 keeps a reference to `rom` and fills it during the parse, so the string must live at
    // least that long. The empty type name keeps CLI11's own type word out of the help.
    command->add_option("ROM", rom, "the ROM image")->required()->type_name("");
}

void AddEntryOption(CLI::App* command, std::string& entry)
{
    command->add_option("ENTRY", entry, "the entry, 0 to 109")->required()->type_name("");
}

void AddWriteFlags(CLI::App* command, WriteFlags& flags, const char* dryRunHelp)
{
    // As with the ROM, the fields are bound by reference, so `flags` has to outlive the parse.
    command->add_flag("--dry-run", flags.dryRun,
                      dryRunHelp != nullptr ? dryRunHelp : "print what would be written and write nothing");
    command->add_flag("--verbose", flags.verbose,
                      "print each run of bytes the edit writes (or would write), a line each: its file\n"
                      "offset, its length and its addresses");
}

const std::string* GivenValue(const CLI::Option* option, const std::string& value)
{
    // The count tells an option given an empty value from one not given, which the string alone
    // cannot. It is known only after the parse, and the pointer returned is to the caller's
    // string, not to a copy.
    return option->count() > 0 ? &value : nullptr;
}

ExitCode RunCommandLine(int argc, char** argv)
{
    CLI::App app(kDescription, "vorlin-cli");
    app.footer(kExitCodes);
    // Exactly one command must be named, which fits RunChosen(): it runs the first parsed command
    // it finds and no other.
    app.require_subcommand(1);
    app.set_version_flag("--version", "vorlin-cli " VORLIN_VERSION);
    // CLI11 takes "/x" for an option on Windows by default: a path such as
    // /tmp/rom.smc (which Wine accepts) must stay a path.
    app.allow_windows_style_options(false);

    // The table holds pointers to subcommands that `app` owns. All of them must be added before
    // the lookup of argv[1] and the parse below, or their names would be unknown there.
    CommandTable commands;
    AddRomCommands(app, commands);
    AddTileCommands(app, commands);
    AddPictureCommands(app, commands);
    AddPaletteCommands(app, commands);
    AddEnemyCommands(app, commands);
    AddFolderCommands(app, commands);
    AddPatchCommands(app, commands);

    // CLI11 takes an unknown command for an argument it did not expect.
    if (argc > 1 && argv[1][0] != '-' &&
        app.get_subcommands([&](const CLI::App* command) { return command->check_name(argv[1]); }).empty())
    {
        // Only the first argument is tested. One that begins with "-" is left to the parse, so
        // that --help and --version still work without a command.
        fprintf(stderr, "vorlin-cli: unknown command '%s'\n", argv[1]);
        return ExitUsage;
    }

    try
    {
        // The parse only fills in the values; the command itself runs after the try block, so this
        // handler does not cover what it throws.
        app.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        // CLI11 throws for --help and --version too, and app.exit() prints their text and returns
        // 0. Its codes for real mistakes are numbers of its own, all turned into ExitUsage here so
        // that scripts see only the documented codes.
        return app.exit(error) == 0 ? ExitDone : ExitUsage;
    }
    return commands.RunChosen();
}
