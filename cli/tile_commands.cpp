// vorlin-cli's commands on tile records: insert (the converter's Convert and
// Insert) and extract.
#include <cstdio>
#include <memory>

#include "cli/argument_values.h"
#include "cli/cli_support.h"
#include "cli/command_table.h"
#include "edit/extract_picture.h"
#include "edit/insert_picture.h"
#include "texts/insertion_texts.h"

namespace {

ExitCode RunInsert(const std::string& path, const std::string& bmp, const std::string& address, const WriteFlags& flags)
{
    // The address is checked before either file is opened. For the refusals here and below, the
    // argument named to Complain is the one the user has to change.
    uint32_t addressValue = 0;
    if (!ParseAddressArgument(address, addressValue))
        return Complain(ExitRefused, "--at", address, kNotHexadecimal);

    // A dry run opens the ROM without write access, since PlanInsertPicture is then called in
    // place of InsertPicture.
    RomArgument rom(path, !flags.dryRun);
    if (!rom.IsOpen())
        return rom.Refusal();
    // The result of the load is not tested here: a bitmap that could not be used comes back from
    // the plan as BitmapRefused. The ROM is opened first, so if both files are bad, the ROM is the
    // one complained of.
    const LoadedBitmap bitmap = LoadBitmapFile(bmp);
    const InsertionPlan plan = flags.dryRun ? PlanInsertPicture(rom.Stream(), rom.Map(), bitmap, addressValue, false)
                                            : InsertPicture(rom.Stream(), rom.Map(), bitmap, addressValue, nullptr);
    rom.Close();
    // A failed read or write is handled first; the switch below then deals with outcomes that were
    // reached without one.
    if (plan.written.Failed())
        return ComplainOfRom(path, plan.written);
    switch (plan.outcome)
    {
    case InsertionOutcome::Done:
        // The warning goes to stderr, so the standard output holds just the report. It does not
        // stop the command or change its exit code: the tiles are written all the same.
        if (const std::string warning = NotFreeSpaceWarning(plan); !warning.empty())
            fprintf(stderr, "vorlin-cli: warning: %s\n", warning.c_str());
        printf("%s\n", DescribeRun(plan).c_str());
        PrintRuns(rom.Map(), plan.runs, flags);
        PrintDryRunEnd(flags);
        return ExitDone;
    // These two outcomes come from the picture, so the complaint names BMP and not the address.
    case InsertionOutcome::BitmapRefused:
    case InsertionOutcome::NothingToInsert:
        return Complain(ExitRefused, "BMP", bmp, InsertionResultText(plan));
    // All remaining outcomes are blamed on --at. A new outcome with another cause needs a case of
    // its own, or the user is told to change the wrong argument.
    default:
        return Complain(ExitRefused, "--at", address, InsertionResultText(plan));
    }
}

ExitCode RunExtract(const std::string& path, const std::string& address, const std::string& size,
                    const std::string& out)
{
    // Both texts are parsed before the ROM is opened: "128x64" gives a width of 128 and a height
    // of 64.
    uint32_t addressValue = 0;
    int32_t width = 0;
    int32_t height = 0;
    if (!ParseAddressArgument(address, addressValue))
        return Complain(ExitRefused, "--at", address, kNotHexadecimal);
    if (!ParsePictureSizeArgument(size, width, height))
        return Complain(ExitRefused, "--size", size, "not a size WIDTHxHEIGHT in pixels");

    RomArgument rom(path, false);
    if (!rom.IsOpen())
        return rom.Refusal();
    const Extraction extraction =
        ExtractPicture(rom.Stream(), rom.Map(), addressValue, width, height, out.c_str(), rom.AsInputs());
    // The ROM can be closed here because the report below uses nothing but the extraction's own
    // result.
    rom.Close();
    switch (extraction.outcome)
    {
    case ExtractOutcome::Done:
        printf("%s\n", DescribeRun(extraction.run).c_str());
        return ExitDone;
    case ExtractOutcome::BadSize:
        return Complain(ExitRefused, "--size", size, ExtractionFailureText(extraction));
    // The failure lies with the ROM and not with an argument's value, so it has the exit code for
    // failed reads and writes, unlike the refusals around it.
    case ExtractOutcome::RomReadFailed:
        return Complain(ExitReadOrWriteFailed, "ROM", path, ExtractionFailureText(extraction));
    // The exit code is taken from the file result, because one of these two is a refusal and the
    // other a failed write.
    case ExtractOutcome::OutputRefused:
    case ExtractOutcome::WriteFailed:
        return Complain(ExitCodeOf(extraction.file), "OUT.bmp", out, ExtractionFailureText(extraction));
    // What is left is put down to the address, as in RunInsert.
    default:
        return Complain(ExitRefused, "--at", address, ExtractionFailureText(extraction));
    }
}

} // namespace

void AddTileCommands(CLI::App& app, CommandTable& table)
{
    // The options bind to fields of this object, and the callbacks share ownership of it, so it
    // outlives this function. Both subcommands use the same `rom` and `at` fields.
    const auto a = std::make_shared<CommandArguments>();

    CLI::App* insert = app.add_subcommand(
        "insert", "Convert a 16-colour uncompressed BMP of up to 256 x 256 pixels into tile records\n"
                  "and write them at a Super NES address (banks C0 to FF), as the converter's\n"
                  "Convert and Insert does; print what was written.");
    AddRomOption(insert, a->rom);
    // A name without dashes makes this a positional argument, and CLI11 fills positionals in the
    // order they were added. The empty type name keeps a type from being shown after BMP in the
    // help.
    insert->add_option("BMP", a->picture, "the bitmap")->required()->type_name("");
    insert->add_option("--at", a->at, "the Super NES address, hexadecimal (C10000)")->required()->type_name("HEX");
    AddWriteFlags(insert, a->write);
    table.Add(insert, [a] { return RunInsert(a->rom, a->picture, a->at, a->write); });

    CLI::App* extract = app.add_subcommand(
        "extract", "Read the tile records of a picture from a Super NES address and write them as a\n"
                   "16-colour uncompressed BMP (grey palette) that insert turns back into the same\n"
                   "records; print what was read. The ROM is only read.");
    AddRomOption(extract, a->rom);
    extract->add_option("--at", a->at, "the Super NES address, hexadecimal (C10000)")->required()->type_name("HEX");
    // This is the same text field that set uses for its size value in the ROM commands; here it
    // holds WIDTHxHEIGHT, and RunExtract parses it.
    extract->add_option("--size", a->size, "the picture's size in pixels, multiples of 8 up to 256 (128x64)")
        ->required()
        ->type_name("WxH");
    // The name matches the one RunExtract gives to Complain, so that the message and the help
    // speak of the same argument.
    extract->add_option("OUT.bmp", a->out, "the bitmap to write (replaced if it exists)")->required()->type_name("");
    table.Add(extract, [a] { return RunExtract(a->rom, a->at, a->size, a->out); });
}
