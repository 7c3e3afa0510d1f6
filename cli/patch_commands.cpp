// vorlin-cli's commands for sharing a hack: checksum, patch and apply-patch.
#include <cstdio>
#include <memory>

#include "cli/cli_support.h"
#include "cli/command_table.h"
#include "edit/checksum_fix.h"
#include "edit/patch_applying.h"
#include "edit/patch_making.h"
#include "texts/checksum_texts.h"
#include "texts/patch_texts.h"

namespace {

// Checks or corrects a ROM's stored checksum pair, makes a patch from two ROMs, and applies a
// patch to a ROM. One PatchArguments holds the values of all three commands; AddPatchCommands
// binds options to it and registers a callback for each. Each Run function opens what it needs,
// hands streams and maps to the edit call, closes them, then turns the outcome into text or a
// complaint naming the argument at fault. Only the checksum command asks for write access to a ROM
// it opens; the other two produce a separate OUT.
struct PatchArguments
{
    std::string clean;
    std::string rom;
    // Input of apply-patch only; the patch command writes its patch to out.
    std::string patch;
    // A patch file for the patch command, a whole ROM for apply-patch.
    std::string out;
    // Reaches RunPatch through GivenValue, so that an option left out arrives as null and not as
    // an empty word.
    std::string format;
    bool fix = false;
    WriteFlags write;
};

ExitCode RunChecksum(const std::string& path, bool fix, const WriteFlags& flags)
{
    // Both flags speak of a write, and without --fix there is none. When both are given the
    // message names --dry-run.
    if ((flags.dryRun || flags.verbose) && !fix)
    {
        fprintf(stderr, "vorlin-cli: %s needs --fix\n", flags.dryRun ? "--dry-run" : "--verbose");
        return ExitUsage;
    }
    RomArgument rom(path, fix && !flags.dryRun);
    if (!rom.IsOpen())
        return rom.Refusal();
    // The plan also serves the plain check, which then prints only its state. FixChecksum runs
    // only for --fix without --dry-run.
    const ChecksumFixPlan plan =
        fix && !flags.dryRun ? FixChecksum(rom.Stream(), rom.Map(), nullptr) : PlanChecksumFix(rom.Stream(), rom.Map());
    rom.Close();
    if (plan.written.Failed())
        return ComplainOfRom(path, plan.written);
    // Contents whose pair is not kept are refused only when a fix was asked for; a plain check
    // still prints their state.
    if (fix && plan.outcome == ChecksumFixOutcome::NotKept)
        return Complain(ExitRefused, "ROM", path, ChecksumFixText(plan));
    printf("%s", ChecksumStateText(plan.state).c_str());
    // A plain check that could read the ROM ends in ExitDone whatever the state, so the exit code
    // does not tell a right pair from a wrong one.
    if (!fix)
        return ExitDone;
    printf("%s\n", ChecksumFixText(plan).c_str());
    PrintRuns(rom.Map(), plan.runs, flags);
    PrintDryRunEnd(flags);
    return ExitDone;
}

// `formatWord` null: OUT's name decides.
ExitCode RunPatch(const std::string& cleanPath, const std::string& romPath, const std::string& out,
                  const std::string* formatWord)
{
    // The name's format is only a default: OUT "hack.bps" with --format ips gives an IPS patch.
    // The format is settled before either ROM is opened.
    PatchFormat format = PatchFormatOfName(out);
    if (formatWord != nullptr)
    {
        // The match is exact, so "BPS" in capitals becomes Unknown and is refused just below.
        format = *formatWord == "bps"   ? PatchFormat::Bps
                 : *formatWord == "ips" ? PatchFormat::Ips
                                        : PatchFormat::Unknown;
        if (format == PatchFormat::Unknown)
            return Complain(ExitUsage, "--format", *formatWord, "not bps or ips");
    }
    else if (format == PatchFormat::Unknown)
        return Complain(ExitUsage, "OUT", out, "neither a .bps nor an .ips name: give --format bps or --format ips");

    RomArgument clean(cleanPath, false, "CLEAN");
    if (!clean.IsOpen())
        return clean.Refusal();
    RomArgument rom(romPath, false);
    if (!rom.IsOpen())
        return rom.Refusal();
    std::vector<InputFile> inputs = clean.AsInputs();
    // The list names the clean ROM first, then the changed one. front() needs AsInputs to return
    // at least one element.
    inputs.push_back(rom.AsInputs().front());
    const PatchMade made = MakePatchFile(clean.Stream(), clean.Map(), rom.Stream(), rom.Map(), format, out, inputs);
    clean.Close();
    rom.Close();
    // The text is made once, before the switch, and serves success and every failure alike; the
    // cases differ in exit code and in the argument they name.
    const std::string text = PatchMadeText(made);
    switch (made.outcome)
    {
    case PatchMakeOutcome::Done:
        printf("%s\n", text.c_str());
        // The warning goes to standard error and leaves the exit code at ExitDone, since the patch
        // has been written.
        if (const std::string warning = PatchChecksumWarning(made); !warning.empty())
            fprintf(stderr, "vorlin-cli: warning: %s\n", warning.c_str());
        return ExitDone;
    case PatchMakeOutcome::ReadFailed:
        // Two ROMs were being read, so cleanFailed decides which argument and path the complaint
        // names.
        return made.cleanFailed ? Complain(ExitReadOrWriteFailed, "CLEAN", cleanPath, text)
                                : Complain(ExitReadOrWriteFailed, "ROM", romPath, text);
    case PatchMakeOutcome::IpsShorter:
    case PatchMakeOutcome::TooLarge:
        return Complain(ExitRefused, "ROM", romPath, text);
    case PatchMakeOutcome::OutputRefused:
    case PatchMakeOutcome::WriteFailed:
        return Complain(ExitCodeOf(made.file), "OUT", out, text);
    default:
        return Complain(ExitRefused, "OUT", out, text);
    }
}

ExitCode RunApplyPatch(const std::string& cleanPath, const std::string& patchPath, const std::string& out)
{
    RomArgument clean(cleanPath, false, "CLEAN");
    if (!clean.IsOpen())
        return clean.Refusal();
    // The patch is passed as a path and is not opened here, so trouble reading it comes back as
    // the PatchUnread outcome.
    const PatchApplied applied = ApplyPatchFile(clean.Stream(), clean.Map(), patchPath, out, clean.AsInputs());
    clean.Close();
    const std::string text = PatchAppliedText(applied);
    switch (applied.outcome)
    {
    case PatchApplyOutcome::Done:
        printf("%s\n", text.c_str());
        return ExitDone;
    case PatchApplyOutcome::PatchUnread:
        return Complain(ExitCodeOf(applied.file), "PATCH", patchPath, text);
    case PatchApplyOutcome::OutputRefused:
    case PatchApplyOutcome::WriteFailed:
        return Complain(ExitCodeOf(applied.file), "OUT", out, text);
    case PatchApplyOutcome::CleanReadFailed:
        return Complain(ExitReadOrWriteFailed, "CLEAN", cleanPath, text);
    case PatchApplyOutcome::BpsRefused:
        // A wrong source size or checksum means that the patch was made for another base, so CLEAN
        // is named. Other BPS refusals concern the patch itself.
        if (applied.bps.code == BpsApplyCode::SourceSizeWrong || applied.bps.code == BpsApplyCode::SourceChecksumWrong)
            return Complain(ExitRefused, "CLEAN", cleanPath, text);
        return Complain(ExitRefused, "PATCH", patchPath, text);
    default:
        return Complain(ExitRefused, "PATCH", patchPath, text);
    }
}

} // namespace

void AddPatchCommands(CLI::App& app, CommandTable& table)
{
    // All three callbacks hold this pointer, which keeps the members bound to the options alive
    // after the function returns.
    const auto a = std::make_shared<PatchArguments>();

    CLI::App* checksum = app.add_subcommand(
        "checksum", "Print the internal header's checksum pair as stored, the checksum the cartridge\n"
                    "contents should hold (kept for 3 and 4 MiB of contents only), and whether the pair\n"
                    "is right; with --fix, write the pair when it is wrong, as one edit of four bytes.");
    AddRomOption(checksum, a->rom);
    checksum->add_flag("--fix", a->fix, "write the pair when it is wrong (refused for another length)");
    AddWriteFlags(checksum, a->write, "with --fix: print what would be written and write nothing");
    table.Add(checksum, [a] { return RunChecksum(a->rom, a->fix, a->write); });

    CLI::App* patch = app.add_subcommand(
        "patch", "Write a patch that turns CLEAN into ROM: made of their cartridge contents (a copier\n"
                 "header on either left out), applied in memory to CLEAN and compared with ROM before\n"
                 "OUT is written, whole or not at all. Print the format, the patch's size, the number\n"
                 "of changed runs and the base's CRC-32. Both ROMs are only read.");
    patch->add_option("CLEAN", a->clean, "the clean ROM the patch applies to")->required()->type_name("");
    AddRomOption(patch, a->rom);
    patch->add_option("OUT", a->out, "the patch to write, .bps or .ips (replaced if it exists)")
        ->required()
        ->type_name("");
    // The option is kept so that the callback can tell a --format that was given from one left
    // out.
    CLI::Option* format = patch
                              ->add_option("--format", a->format,
                                           "bps (checks the ROM it is applied to; the default for a .bps OUT)\n"
                                           "or ips (for older tools); without it, OUT's extension decides")
                              ->type_name("bps|ips");
    table.Add(patch, [a, format] { return RunPatch(a->clean, a->rom, a->out, GivenValue(format, a->format)); });

    CLI::App* applyPatch = app.add_subcommand(
        "apply-patch", "Apply an IPS or BPS patch (told apart by its first bytes) to CLEAN's cartridge\n"
                       "contents and write the result as OUT, behind CLEAN's copier header when it has one.\n"
                       "A BPS patch's CRC-32s and sizes are checked; the result must be a ROM of the game.\n"
                       "Nothing is written when any check fails; CLEAN and PATCH are only read.");
    // CLI11 fills positional arguments in the order they are added: the first word is CLEAN, the
    // second PATCH, the third OUT. Reordering these calls would change which file is which.
    applyPatch->add_option("CLEAN", a->clean, "the clean ROM")->required()->type_name("");
    applyPatch->add_option("PATCH", a->patch, "the patch, .ips or .bps")->required()->type_name("");
    applyPatch->add_option("OUT", a->out, "the patched ROM to write (replaced if it exists)")
        ->required()
        ->type_name("");
    table.Add(applyPatch, [a] { return RunApplyPatch(a->clean, a->patch, a->out); });
}
