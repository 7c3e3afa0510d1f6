// The ROM's two forms on the command line, as a differential table: every
// command (with --dry-run and --json too) run on the game-like fixture with
// its copier header and on the same image without it gives the same exit
// code and output (but info's length and header lines and the entries'
// offsets of list and set, which differ by 0x200), and the files after it
// differ by exactly the header's 512 bytes. The same table run on a ROM that
// cannot be opened for writing: what only reads gives what it gives on a
// writable one, what writes refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/read_only_file.h"
#include "cli_fixture.h"
#include "support/game_rom.h"

namespace {

struct CommandCase
{
    const char* name;
    // "{rom}", "{bmp}", "{out}" and "{exported}" stand for the case's files.
    std::vector<std::string> arguments;
    // It opens the ROM for writing.
    bool writes;
};

// What a run of a case left: its output with the ROM's path taken out, the
// ROM and the bitmap it wrote.
struct FormRun
{
    CliRun run;
    Bytes rom;
    Bytes out;
};

std::string Replaced(const std::string& text, const std::string& from, const std::string& to)
{
    return WithPaths(text, {{from, to}});
}

FormRun RunInForm(const CommandCase& c, bool withHeader, bool readOnly = false)
{
    const Bytes image = withHeader ? GameRomImage() : WithoutCopierHeader(GameRomImage());
    ScratchFile rom(".smc", image);
    ScratchFile bmp(".bmp", MakePicture(64, 32));
    ScratchFile out(".bmp");
    ScratchFile exported(".bmp");
    // Entry 15's own picture, taken out of this form of the ROM.
    EXPECT_EQ(RunCli({"export", rom.path(), "15", exported.path()}).exitCode, 0);
    std::vector<std::string> arguments;
    for (std::string argument : c.arguments)
    {
        argument = Replaced(argument, "{rom}", rom.path());
        argument = Replaced(argument, "{bmp}", bmp.path());
        argument = Replaced(argument, "{out}", out.path());
        arguments.push_back(Replaced(argument, "{exported}", exported.path()));
    }
    FormRun result;
    {
        std::optional<ReadOnlyFile> held;
        if (readOnly)
            held.emplace(rom.path());
        result.run = RunCli(arguments);
    }
    result.run.err = Replaced(result.run.err, rom.path(), "{rom}");
    result.rom = rom.Read();
    result.out = out.Read();
    return result;
}

// info's length and header lines, as they differ between the forms.
std::string InfoWithoutHeader(const std::string& out)
{
    std::string adjusted = Replaced(out, "length: 3146240 bytes", "length: 3145728 bytes");
    return Replaced(adjusted, "copier header: 512 bytes", "copier header: none");
}

// The entries' offsets list and set print (the third column, or the
// "offset" field), less 0x200.
std::string ListWithoutHeader(const std::string& out, bool json)
{
    if (json)
    {
        nlohmann::ordered_json entries = nlohmann::ordered_json::parse(out);
        for (auto& entry : entries)
            entry["offset"] = entry["offset"].get<int>() - 0x200;
        return entries.dump(2) + "\n";
    }
    std::string adjusted;
    size_t start = 0;
    for (size_t end = out.find('\n'); end != std::string::npos; start = end + 1, end = out.find('\n', start))
    {
        const std::string line = out.substr(start, end - start);
        const size_t first = line.find('\t', line.find('\t') + 1);
        const unsigned offset = static_cast<unsigned>(std::stoul(line.substr(first + 1, 6), nullptr, 16));
        char moved[8];
        snprintf(moved, sizeof moved, "%.6X", offset - 0x200);
        adjusted += line.substr(0, first + 1) + moved + line.substr(first + 7) + "\n";
    }
    return adjusted;
}

// Every command, with --dry-run and --json too.
const std::vector<CommandCase>& EveryCommand()
{
    static const std::vector<CommandCase> cases = {
        {"info", {"info", "{rom}"}, false},
        {"list", {"list", "{rom}"}, false},
        {"list --json", {"list", "{rom}", "--json"}, false},
        {"set", {"set", "{rom}", "5", "--pointer", "C80000", "--size", "2"}, true},
        {"insert", {"insert", "{rom}", "{bmp}", "--at", "C10000"}, true},
        {"insert --dry-run", {"insert", "{rom}", "{bmp}", "--at", "EFFF00", "--dry-run"}, false},
        {"extract", {"extract", "{rom}", "--at", "CD0000", "--size", "16x8", "{out}"}, false},
        {"show", {"show", "{rom}", "15"}, false},
        {"show --json", {"show", "{rom}", "39", "--json"}, false},
        {"show refused", {"show", "{rom}", "37"}, false},
        {"export", {"export", "{rom}", "26", "{out}"}, false},
        {"export --palette", {"export", "{rom}", "26", "{out}", "--palette", "3"}, false},
        {"import in place", {"import", "{rom}", "15", "{exported}"}, true},
        {"import at an address with a palette",
         {"import", "{rom}", "2", "{bmp}", "--at", "C80000", "--palette", "3", "--overwrite"},
         true},
        {"import past the end", {"import", "{rom}", "2", "{bmp}", "--at", "F01234"}, true},
        {"import --dry-run", {"import", "{rom}", "2", "{bmp}", "--at", "C80000", "--overwrite", "--dry-run"}, false},
        {"import in free space, refused", {"import", "{rom}", "2", "{bmp}", "--at", "free"}, true},
        {"import over the pointer table, refused", {"import", "{rom}", "2", "{bmp}", "--at", "CE6300"}, true},
        {"import over the internal header, refused",
         {"import", "{rom}", "2", "{bmp}", "--at", "C0FFB0", "--overwrite"},
         true},
        {"import where it is not free space, refused", {"import", "{rom}", "2", "{bmp}", "--at", "C80000"}, true},
        {"import --dry-run where it is not free space, refused",
         {"import", "{rom}", "2", "{bmp}", "--at", "C80000", "--dry-run"},
         false},
        {"checksum", {"checksum", "{rom}"}, false},
        {"checksum --fix", {"checksum", "{rom}", "--fix"}, true},
        {"checksum --fix --dry-run", {"checksum", "{rom}", "--fix", "--dry-run"}, false},
        {"patch of no difference", {"patch", "{rom}", "{rom}", "{out}", "--format", "bps"}, false},
        {"expand", {"expand", "{rom}"}, true},
        {"expand --dry-run", {"expand", "{rom}", "--dry-run"}, false},
        {"palette", {"palette", "{rom}", "7"}, false},
        {"palette --json", {"palette", "{rom}", "7", "--json"}, false},
        {"palette --from", {"palette", "{rom}", "7", "--from", "{bmp}"}, true},
        {"palette --from --dry-run", {"palette", "{rom}", "7", "--from", "{bmp}", "--dry-run"}, false},
        {"palette --set", {"palette", "{rom}", "7", "--set", "3=#FF8040", "--set", "0=#102030"}, true},
        {"palette --set --dry-run --json",
         {"palette", "{rom}", "7", "--set", "3=#FF8040", "--dry-run", "--json"},
         false},
        {"import in free space after expanding", {"import", "{rom}", "2", "{bmp}", "--at", "free", "--expand"}, true},
        {"import --expand --dry-run",
         {"import", "{rom}", "2", "{bmp}", "--at", "free", "--expand", "--dry-run"},
         false},
    };
    return cases;
}

TEST(CliRomFormsTest, EveryCommandGivesTheSameResultsAndFilesThatDifferByTheHeader)
{
    const Bytes header(GameRomImage().begin(), GameRomImage().begin() + 0x200);
    for (const CommandCase& c : EveryCommand())
    {
        SCOPED_TRACE(c.name);
        const FormRun with = RunInForm(c, true);
        const FormRun without = RunInForm(c, false);
        std::string out = with.run.out;
        if (c.arguments[0] == "info")
            out = InfoWithoutHeader(out);
        else if (c.arguments[0] == "list" || c.arguments[0] == "set")
            out = ListWithoutHeader(out, c.arguments.back() == "--json");
        EXPECT_EQ(with.run.exitCode, without.run.exitCode);
        EXPECT_EQ(out, without.run.out);
        EXPECT_EQ(with.run.err, without.run.err);
        Bytes expected = header;
        expected.insert(expected.end(), without.rom.begin(), without.rom.end());
        EXPECT_FILE_EQ(expected, with.rom);
        EXPECT_FILE_EQ(without.out, with.out);
    }
}

// A ROM that exists but cannot be opened for writing: every command that
// only reads (every --dry-run among them) gives what it gives on a writable
// copy; every command that writes says why it cannot, and writes nothing.
TEST(CliReadOnlyRomTest, TheReadingCommandsWorkOnItAndTheWritingOnesSayWhyNot)
{
    for (const CommandCase& c : EveryCommand())
    {
        SCOPED_TRACE(c.name);
        const FormRun readOnly = RunInForm(c, true, true);
        EXPECT_FILE_EQ(GameRomImage(), readOnly.rom);
        if (c.writes)
        {
            EXPECT_EQ(readOnly.run.exitCode, 2);
            EXPECT_EQ(readOnly.run.out, "");
            EXPECT_TRUE(MatchesWithReason(readOnly.run.err,
                                          "vorlin-cli: ROM \"{rom}\": {rom} cannot be opened for writing\n{reason}\n"))
                << readOnly.run.err;
            continue;
        }
        const FormRun writable = RunInForm(c, true);
        EXPECT_FILE_EQ(writable.rom, readOnly.rom);
        EXPECT_EQ(readOnly.run.exitCode, writable.run.exitCode);
        EXPECT_EQ(readOnly.run.out, writable.run.out);
        EXPECT_EQ(readOnly.run.err, writable.run.err);
        EXPECT_FILE_EQ(writable.out, readOnly.out);
    }
}

TEST(CliRomFormsTest, InfoAndListOfAnImageWithoutTheHeader)
{
    ScratchFile rom(".smc", WithoutCopierHeader(GameRomImage()));
    const CliRun info = RunCli({"info", rom.path()});
    EXPECT_EQ(info.out, "title: EARTH BOUND\nlength: 3145728 bytes\ncopier header: none\n" +
                            InfoContentsLines(WithoutCopierHeader(GameRomImage())));
    const CliRun list = RunCli({"list", rom.path(), "--json"});
    const nlohmann::json entries = nlohmann::json::parse(list.out, nullptr, false);
    ASSERT_TRUE(entries.is_array()) << list.out;
    ASSERT_EQ(entries.size(), 110u);
    for (int index = 0; index < 110; ++index)
    {
        EXPECT_EQ(entries[static_cast<size_t>(index)]["offset"], 0xE62EE + 5 * index) << index;
        EXPECT_EQ(entries[static_cast<size_t>(index)]["pointer"], GameRomEntries()[static_cast<size_t>(index)].pointer);
    }
}

} // namespace
