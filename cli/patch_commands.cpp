// vorlin-cli's commands for sharing a hack: checksum.
#include <cstdio>
#include <memory>

#include "cli/cli_support.h"
#include "cli/command_table.h"
#include "edit/checksum_fix.h"
#include "texts/checksum_texts.h"

namespace {

struct PatchArguments
{
    std::string rom;
    bool fix = false;
    bool dryRun = false;
};

ExitCode RunChecksum(const std::string& path, bool fix, bool dryRun)
{
    if (dryRun && !fix)
    {
        fprintf(stderr, "vorlin-cli: --dry-run needs --fix\n");
        return ExitUsage;
    }
    RomArgument rom(path, fix && !dryRun);
    if (!rom.IsOpen())
        return ExitRefused;
    const ChecksumFixPlan plan =
        fix ? FixChecksum(rom.Stream(), rom.Map(), nullptr, dryRun) : PlanChecksumFix(rom.Stream(), rom.Map());
    rom.Close();
    switch (plan.outcome)
    {
    case ChecksumFixOutcome::ReadFailed:
    case ChecksumFixOutcome::WriteFailed:
    case ChecksumFixOutcome::WriteFailedPartly:
        return Complain(ExitReadOrWriteFailed, "ROM", path, ChecksumFixText(plan));
    case ChecksumFixOutcome::NotKept:
        if (fix)
            return Complain(ExitRefused, "ROM", path, ChecksumFixText(plan));
        break;
    default:
        break;
    }
    printf("%s", ChecksumStateText(plan.state).c_str());
    if (fix)
        printf("%s\n", ChecksumFixText(plan).c_str());
    if (dryRun && plan.outcome == ChecksumFixOutcome::Done)
        printf("nothing written (dry run)\n");
    return ExitDone;
}

} // namespace

void AddPatchCommands(CLI::App& app, CommandTable& table)
{
    const auto a = std::make_shared<PatchArguments>();

    CLI::App* checksum = app.add_subcommand(
        "checksum", "Print the internal header's checksum pair as stored, the checksum the cartridge\n"
                    "contents should hold (kept for 3 and 4 MiB of contents only), and whether the pair\n"
                    "is right; with --fix, write the pair when it is wrong, as one edit of four bytes.");
    AddRomOption(checksum, a->rom);
    checksum->add_flag("--fix", a->fix, "write the pair when it is wrong (refused for another length)");
    AddDryRunFlag(checksum, a->dryRun);
    table.Add(checksum, [a] { return RunChecksum(a->rom, a->fix, a->dryRun); });
}
