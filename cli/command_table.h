// vorlin-cli's commands as a table: each file of commands adds its own
// subcommands to the application, each with what runs it once the arguments
// are parsed. A new command is a new entry of one of those files (or a new
// file added in command_line.cpp).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/exit_code.h"

class CommandTable
{
public:
    // `run` reads the options CLI11 filled in for `command`.
    void Add(CLI::App* command, std::function<ExitCode()> run) { m_commands.emplace_back(command, std::move(run)); }

    // Runs the command the arguments chose.
    ExitCode RunChosen() const
    {
        for (const auto& [command, run] : m_commands)
            if (command->parsed())
                return run();
        return ExitUsage;
    }

private:
    std::vector<std::pair<CLI::App*, std::function<ExitCode()>>> m_commands;
};

// The flags of every command that writes.
struct WriteFlags
{
    // Plan and print, write nothing.
    bool dryRun = false;
    // Print the runs the edit writes too.
    bool verbose = false;
};

// What CLI11 fills in for the commands of one file: each command takes the
// fields it names.
struct CommandArguments
{
    std::string rom;
    std::string entry;
    std::string enemy;
    std::string picture;
    std::string out;
    std::string at;
    std::string pointer;
    std::string size;
    std::string palette;
    std::string matchPalette;
    std::string from;
    std::vector<std::string> settings;
    bool json = false;
    bool overwrite = false;
    bool expand = false;
    WriteFlags write;
};

// The arguments every command of that kind takes, in the same words: the ROM
// named first, an entry, --dry-run and --verbose (`dryRunHelp` in place of
// --dry-run's own words).
void AddRomOption(CLI::App* command, std::string& rom);
void AddEntryOption(CLI::App* command, std::string& entry);
void AddWriteFlags(CLI::App* command, WriteFlags& flags, const char* dryRunHelp = nullptr);

// The value an option was given, or null when it was not given.
const std::string* GivenValue(const CLI::Option* option, const std::string& value);

// Each file of commands: info, list, set and expand; insert and extract;
// show, export and import; palette; enemies and enemy; export-all and
// import-all; checksum, patch and apply-patch.
void AddRomCommands(CLI::App& app, CommandTable& table);
void AddTileCommands(CLI::App& app, CommandTable& table);
void AddPictureCommands(CLI::App& app, CommandTable& table);
void AddPaletteCommands(CLI::App& app, CommandTable& table);
void AddEnemyCommands(CLI::App& app, CommandTable& table);
void AddFolderCommands(CLI::App& app, CommandTable& table);
void AddPatchCommands(CLI::App& app, CommandTable& table);
