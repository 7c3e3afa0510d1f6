// vorlin-cli's commands on the ROM as a whole and on its pointer table:
// info, list, set and expand.
#include <cstdio>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/argument_values.h"
#include "cli/cli_support.h"
#include "cli/command_table.h"
#include "edit/apply_entry.h"
#include "edit/checksum_fix.h"
#include "edit/rom_expansion.h"
#include "io/crc32.h"
#include "io/file_failure.h"
#include "rom/cartridge_contents.h"
#include "rom/sprite_table.h"
#include "texts/apply_texts.h"
#include "texts/checksum_texts.h"
#include "texts/clean_dump_texts.h"
#include "texts/expansion_texts.h"
#include "texts/rom_texts.h"

namespace {

// An entry as the file holds it now.
struct ListedEntry
{
    int index = 0;
    uint32_t pointer = 0;
    unsigned size = 0;
};

// The entries `first` to `last` read again from the file, as the main window
// shows them; false, with nothing to print, when a read of them failed.
bool ReadEntries(ByteStream rom, int first, int last, std::vector<ListedEntry>& entries, WriteResult& read)
{
    // Both errors are cleared first because the one StreamHasError check after the loop stands for
    // every read in it; an error left from earlier work on the stream would look like a failure
    // here.
    ClearStreamError(rom);
    ClearSystemError();
    // `last` is included: RunSet passes the same index twice to get one entry, and RunList passes
    // kSpriteEntryCount - 1 to get them all.
    for (int index = first; index <= last; ++index)
    {
        SpritePointerEntry& entry = g_spriteTable[index];
        const uint32_t pointer = entry.ReadPointer(rom);
        entries.push_back({index, pointer, entry.ReadSize(rom)});
    }
    if (!StreamHasError(rom))
        return true;
    // The reason is taken straight after the failed check, before another call can replace it.
    // `entries` may by then hold values from failed reads, so a caller must not print them.
    read = {WriteOutcome::ReadFailed, LastSystemReason()};
    return false;
}

// In the main window's formats.
void PrintEntry(const ListedEntry& listed)
{
    const SpritePointerEntry& entry = g_spriteTable[listed.index];
    // %.6X pads to six digits, so an offset of 0x1F2 prints as 0001F2. The casts give printf the
    // unsigned int that %X expects. Scripts may split these lines at the tabs, so the order of the
    // fields is part of the command's output format.
    printf("%d\t%s\t%.6X\t%.6X\t%u\n", listed.index, entry.description, static_cast<unsigned>(entry.GetOffset()),
           static_cast<unsigned>(listed.pointer), listed.size);
}

// Builds the whole array before it prints anything. The description and the offset come from
// g_spriteTable by index, while the pointer and the size come from the values ReadEntries
// collected.
void PrintEntriesAsJson(const std::vector<ListedEntry>& listed)
{
    // In the order of the text lines: index first.
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const ListedEntry& entry : listed)
    {
        // A braced list of pairs that each begin with a string becomes a JSON object in
        // nlohmann::json, so this pushes one object with five fields. The field names are also
        // given in the help text of --json and must agree with it.
        entries.push_back({{"index", entry.index},
                           {"description", g_spriteTable[entry.index].description},
                           {"offset", g_spriteTable[entry.index].GetOffset()},
                           {"pointer", entry.pointer},
                           {"size", entry.size}});
    }
    printf("%s\n", entries.dump(2).c_str());
}

// The table loaded from the file, its records' pointers and sizes as the
// file holds them; false when a read of it failed.
bool LoadTable(ByteStream rom, const RomMap& map, WriteResult& read)
{
    // The call to LoadSpriteTable gives back no result that is looked at here, so the stream's
    // error flag is the one sign of a failed read. It has to be clear before the load starts.
    ClearStreamError(rom);
    ClearSystemError();
    LoadSpriteTable(rom, map);
    if (!StreamHasError(rom))
        return true;
    read = {WriteOutcome::ReadFailed, LastSystemReason()};
    return false;
}

// A title as the header holds it, without the blanks that pad it.
std::string TrimmedTitle(RomKind kind)
{
    std::string title = RomTitle(kind);
    // For "AB  " the last non-blank is at 1, so the erase starts at 2 and leaves "AB". For a title
    // of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves an empty
    // string.
    title.erase(title.find_last_not_of(' ') + 1);
    return title;
}

// Opens the ROM without asking for write access, takes the whole file into memory and works out
// all it prints from that copy.
ExitCode RunInfo(const std::string& path)
{
    RomArgument rom(path, false);
    if (!rom.IsOpen())
        return rom.Refusal();
    std::vector<uint8_t> file;
    ClearSystemError();
    if (!ReadWholeStream(rom.Stream(), file))
        return ComplainOfRom(path, {WriteOutcome::ReadFailed, LastSystemReason()});
    // The stream is not needed once the bytes are in `file`; the kind and the map are still asked
    // of `rom` afterwards.
    rom.Close();
    printf("title: %s\nlength: %lld bytes\n", TrimmedTitle(rom.Kind()).c_str(), static_cast<long long>(file.size()));
    if (rom.Map().HeaderSize() == 0)
        printf("copier header: none\n");
    else
        printf("copier header: %u bytes\n", static_cast<unsigned>(rom.Map().HeaderSize()));
    // The length printed above counts the whole file, but the checksum and the CRC-32 cover the
    // cartridge contents alone. With a 512-byte copier header before 3 MiB, the length is 3146240
    // and the contents are 3145728 bytes.
    const ByteView contents = CartridgeContents(file, rom.Map());
    printf("%s\n%s\n", ChecksumInfoText(ChecksumStateOf(contents)).c_str(), Crc32InfoText(Crc32(contents)).c_str());
    return ExitDone;
}

// Collects all the entries before it prints the first, so a read that fails halfway leaves no
// partial list on the standard output.
ExitCode RunList(const std::string& path, bool json)
{
    RomArgument rom(path, false);
    if (!rom.IsOpen())
        return rom.Refusal();
    WriteResult read;
    std::vector<ListedEntry> entries;
    // The table is loaded first because ReadEntries works through the records of g_spriteTable.
    // The || stops at the first failure, so `read` holds the result of the step that failed.
    if (!LoadTable(rom.Stream(), rom.Map(), read) ||
        !ReadEntries(rom.Stream(), 0, kSpriteEntryCount - 1, entries, read))
        return ComplainOfRom(path, read);
    if (json)
        PrintEntriesAsJson(entries);
    else
    {
        for (const ListedEntry& entry : entries)
            PrintEntry(entry);
    }
    return ExitDone;
}

// `size` null keeps the entry's size as the file holds it.
ExitCode RunSet(const std::string& path, const std::string& entry, const std::string& pointer, const std::string* size)
{
    // The arguments are parsed and checked before the ROM is opened, so a mistyped one is refused
    // without touching the file.
    int index = 0;
    uint32_t pointerValue = 0;
    uint32_t sizeValue = 0;
    if (!ParseEntryArgument(entry, index))
        return Complain(ExitRefused, "ENTRY", entry, kNotAnEntry);
    if (!ParsePointerArgument(pointer, pointerValue))
        return Complain(ExitRefused, "--pointer", pointer, kNotHexadecimal);
    // The null test must come first, as `size` is dereferenced after it. Without --size, sizeValue
    // stays 0 until the table has been loaded.
    if (size != nullptr && !ParseDecimalArgument(*size, sizeValue))
        return Complain(ExitRefused, "--size", *size, "not a decimal number");
    // The entry keeps one byte for it: a larger number is a typo, not a value.
    if (size != nullptr && sizeValue > 0xFF)
        return Complain(ExitRefused, "--size", *size, "not a size value from 0 to 255");

    RomArgument rom(path, true);
    if (!rom.IsOpen())
        return rom.Refusal();
    WriteResult read;
    if (!LoadTable(rom.Stream(), rom.Map(), read))
        return ComplainOfRom(path, read);
    // This has to follow LoadTable, which brings the record's size up to date with the file.
    // ApplyEntry writes a size byte to an entry that has one, so passing the 0 from above would
    // wipe the present value.
    if (size == nullptr)
        sizeValue = g_spriteTable[index].size;
    // The command line keeps no journal, hence the null.
    const ApplyPlan plan = ApplyEntry(rom.Stream(), rom.Map(), index, pointerValue, sizeValue, nullptr);
    // A failed write is looked at before Done(), because Done() is false for it too and the
    // failure would otherwise be reported as a refusal of ENTRY.
    if (plan.written.Failed())
        return ComplainOfRom(path, plan.written);
    if (!plan.Done())
        return Complain(ExitRefused, "ENTRY", entry, ApplyFailureText(plan));
    std::vector<ListedEntry> entries;
    // The entry is read back from the file and not echoed from the arguments, so the printed line
    // shows what was really stored.
    if (!ReadEntries(rom.Stream(), index, index, entries, read))
        return ComplainOfRom(path, read);
    // ReadEntries ran from `index` to `index`, so there is exactly one element.
    PrintEntry(entries.front());
    return ExitDone;
}

// A dry run and a real run share the same path; they differ in how the file is opened and in
// whether PlanExpansion or ExpandRom makes the plan.
ExitCode RunExpand(const std::string& path, const WriteFlags& flags)
{
    // Write access is asked for only when something will be written, so a dry run also works on a
    // read-only file.
    RomArgument rom(path, !flags.dryRun);
    if (!rom.IsOpen())
        return rom.Refusal();
    const ContentsSum* sum = nullptr;
    // The sum is taken before the ROM changes, and both calls below receive it. A failure comes
    // back as an exit code, which is passed on as it is.
    if (const ExitCode failed = rom.Sum(path, sum); failed != ExitDone)
        return failed;
    const ExpansionPlan plan =
        flags.dryRun ? PlanExpansion(rom.Stream(), rom.Map(), sum) : ExpandRom(rom.Stream(), rom.Map(), nullptr, sum);
    rom.Close();
    // The write result comes before the outcome, so that a read or write failure is reported as
    // such and not as a refusal of the ROM.
    if (plan.written.Failed())
        return ComplainOfRom(path, plan.written);
    if (plan.outcome != ExpansionOutcome::Done)
        return Complain(ExitRefused, "ROM", path, ExpansionResultText(plan));
    printf("%s\n", ExpansionResultText(plan).c_str());
    PrintRuns(rom.Map(), plan.runs, flags);
    PrintDryRunEnd(flags);
    return ExitDone;
}

} // namespace

void AddRomCommands(CLI::App& app, CommandTable& table)
{
    // CLI11 keeps references to these fields and fills them when the command line is parsed, after
    // this function has returned. Each callback holds its own copy of the shared pointer, which
    // keeps the fields alive until it runs.
    const auto a = std::make_shared<CommandArguments>();

    CLI::App* info =
        app.add_subcommand("info", "Print the kind found by the ROM's header title, the file's length, its copier\n"
                                   "header, the internal checksum as stored and as computed, and the CRC-32 of the\n"
                                   "cartridge contents (without the copier header), which names the clean dump.");
    AddRomOption(info, a->rom);
    // The callback reads a->rom when it is run, not when it is registered; at this point the field
    // is still unfilled.
    table.Add(info, [a] { return RunInfo(a->rom); });

    CLI::App* list = app.add_subcommand(
        "list", "Print the 110 entries of the enemy-picture table, one a line: index, description,\n"
                "file offset and pointer (hexadecimal, six digits), size (decimal), separated by tabs.");
    AddRomOption(list, a->rom);
    list->add_flag("--json", a->json,
                   "print one JSON array of objects with the fields index, description,\n"
                   "offset, pointer and size, numbers as numbers");
    table.Add(list, [a] { return RunList(a->rom, a->json); });

    CLI::App* set =
        app.add_subcommand("set", "Write a pointer and a size into one entry, as the main window's Apply does,\n"
                                  "and print the entry as it then reads from the file.");
    AddRomOption(set, a->rom);
    AddEntryOption(set, a->entry);
    // The pointer is kept as text and parsed in RunSet, so that a bad value is refused there
    // through Complain with the argument's name.
    set->add_option("--pointer", a->pointer, "the pointer, hexadecimal (C80000)")->required()->type_name("HEX");
    // The option itself is kept, besides its text, so that the callback can tell a --size that was
    // given from one left out, which reaches RunSet as null.
    CLI::Option* size = set->add_option("--size", a->size,
                                        "the size value, 0 to 255, decimal (without it, the entry's\n"
                                        "size stays as it is)")
                            ->type_name("N");
    table.Add(set, [a, size] { return RunSet(a->rom, a->entry, a->pointer, GivenValue(size, a->size)); });

    CLI::App* expand =
        app.add_subcommand("expand", "Expand the ROM to 4 MiB (and its copier header) with zero bytes, so that banks\n"
                                     "F0 to FF are free space for import --at free.");
    AddRomOption(expand, a->rom);
    AddWriteFlags(expand, a->write);
    table.Add(expand, [a] { return RunExpand(a->rom, a->write); });
}
