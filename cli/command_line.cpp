// Parsing vorlin-cli's arguments with CLI11.
#include "cli/command_line.h"

#include <cstdio>
#include <string>

#include "cli/command_table.h"

namespace {

const char kDescription[] = "vorlin-cli: the edits of Vorlin's windows from a command line, for build scripts.\n"
                            "Each command works on the ROM image named first (HiROM, with a 512-byte copier\n"
                            "header or without one, recognised by its header title) and writes straight into\n"
                            "it: keep a clean copy. Numbers are taken only when they are wholly numbers (blanks,\n"
                            "a sign and \"0x\" allowed in front); a command refused writes nothing.";

const char kExitCodes[] = "Exit codes: 0 done, 1 usage error, 2 input refused (ROM, picture, address, entry,\n"
                          "a number), 3 a write failed. Results go to standard output, messages to standard\n"
                          "error.";

} // namespace

void AddRomOption(CLI::App* command, std::string& rom)
{
    command->add_option("ROM", rom, "the ROM image")->required()->type_name("");
}

void AddEntryOption(CLI::App* command, std::string& entry)
{
    command->add_option("ENTRY", entry, "the entry, 0 to 109")->required()->type_name("");
}

void AddDryRunFlag(CLI::App* command, bool& dryRun)
{
    command->add_flag("--dry-run", dryRun, "print what would be written and write nothing");
}

const std::string* GivenValue(const CLI::Option* option, const std::string& value)
{
    return option->count() > 0 ? &value : nullptr;
}

ExitCode RunCommandLine(int argc, char** argv)
{
    CLI::App app(kDescription, "vorlin-cli");
    app.footer(kExitCodes);
    app.require_subcommand(1);
    app.set_version_flag("--version", "vorlin-cli " VORLIN_VERSION);
    // CLI11 takes "/x" for an option on Windows by default: a path such as
    // /tmp/rom.smc (which Wine accepts) must stay a path.
    app.allow_windows_style_options(false);

    CommandTable commands;
    AddRomCommands(app, commands);
    AddTileCommands(app, commands);
    AddPictureCommands(app, commands);
    AddPaletteCommands(app, commands);
    AddEnemyCommands(app, commands);
    AddFolderCommands(app, commands);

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
    return commands.RunChosen();
}
