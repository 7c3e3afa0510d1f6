// vorlin-cli's commands on a folder of pictures: export-all and import-all.
#include <cstdio>
#include <memory>

#include "cli/cli_support.h"
#include "cli/command_table.h"
#include "edit/folder_export.h"
#include "edit/folder_import.h"
#include "edit/picture_folder.h"
#include "sprite/folder_pictures.h"
#include "texts/colour_match_texts.h"
#include "texts/folder_texts.h"

namespace {

// One object serves both commands: export-all reads `format`, import-all reads `palettes` and
// `write`, and both read the ROM and the folder.
struct FolderArguments
{
    std::string rom;
    std::string folder;
    // Stays in force when --format is not given, so the command needs no test for a missing
    // option.
    std::string format = "png";
    bool palettes = false;
    WriteFlags write;
};

ExitCode RunExportAll(const std::string& path, const std::string& folder, const std::string& formatName)
{
    // Checked before the ROM is opened, and it lets the next choice treat whatever is not "png" as
    // "bmp".
    if (formatName != "png" && formatName != "bmp")
        return Complain(ExitRefused, "--format", formatName, "not png or bmp");
    const PictureFormat format = formatName == "png" ? PictureFormat::Png : PictureFormat::Bmp;
    RomArgument rom(path, false);
    if (!rom.IsOpen())
        return rom.Refusal();
    // The ROM is passed along as an input file, so that no exported picture may replace it.
    const FolderExport result = ExportFolder(rom.Stream(), rom.Map(), folder, format, rom.AsInputs());
    rom.Close();
    switch (result.outcome)
    {
    case FolderExportOutcome::Done:
        for (const FolderExportedPicture& picture : result.pictures)
            printf("%s\n", DescribeFolderExport(picture).c_str());
        // Entries that cannot be shown are listed among the results and do not count as a failure:
        // the exit code is still ExitDone.
        for (const EntryPicture& skipped : result.skipped)
            printf("%s\n", SkippedEntryText(skipped).c_str());
        printf("%s\n", FolderExportTotal(result).c_str());
        return ExitDone;
    case FolderExportOutcome::ReadFailed:
        return Complain(ExitReadOrWriteFailed, "ROM", path, FolderExportFailureText(result));
    case FolderExportOutcome::FolderFailed:
        return Complain(ExitRefused, "DIR", folder, FolderExportFailureText(result));
    default:
    {
        // Every file written before the one that stopped the export, which
        // stays as it was.
        for (size_t i = 0; i + 1 < result.pictures.size(); ++i)
            printf("%s\n", DescribeFolderExport(result.pictures[i]).c_str());
        // The last element is the picture that stopped the export, so the loop's `i + 1 < size()`
        // leaves it out: of three elements, 0 and 1 are printed as written and 2 is told as the
        // failure. This branch relies on the list holding at least that one.
        const PictureExport& stopped = result.pictures.back().exported;
        // CannotShow gives ExitReadOrWriteFailed without a look at the file's failure. For other
        // outcomes ExitCodeOf decides: ExitRefused when the file was refused before a byte was
        // written, ExitReadOrWriteFailed when it failed later.
        return Complain(stopped.outcome == ExportOutcome::CannotShow ? ExitReadOrWriteFailed : ExitCodeOf(stopped.file),
                        "DIR", folder, FolderExportFailureText(result));
    }
    }
}

ExitCode RunImportAll(const std::string& path, const std::string& folder, bool palettes, const WriteFlags& flags)
{
    // A dry run opens the ROM for reading only and so takes no editing lock.
    RomArgument rom(path, !flags.dryRun);
    if (!rom.IsOpen())
        return rom.Refusal();
    FolderImportRequest request;
    request.palettes = palettes;
    std::string reason;
    // The pictures that name no entry are only listed, not read.
    std::vector<std::string> notTaken;
    // The filter does two jobs: its result says whether a file is to be read, and on the way it
    // collects the names to be listed as not taken. A name that passes neither test is left out
    // without a message. It holds `notTaken` by reference, so that list must outlive the call.
    const auto taken = [&notTaken](const std::string& name) {
        if (IsUntakenPictureName(name))
            notTaken.push_back(name);
        return IsFolderPictureName(name);
    };
    // The folder is read before the ROM's contents are summed, so an unreadable folder is told
    // without that longer read.
    if (!ReadFolderPictures(folder, taken, request.files, reason))
        return Complain(ExitRefused, "DIR", folder, FolderUnreadableText(reason));
    // These are only notes on standard error; the import goes on and its exit code does not
    // change.
    for (const std::string& name : notTaken)
        fprintf(stderr, "vorlin-cli: %s\n", NotTakenText(name).c_str());
    // The sum is needed for a dry run too, so even a dry run can end with ExitReadOrWriteFailed.
    const ContentsSum* sum = nullptr;
    if (const ExitCode failed = rom.Sum(path, sum); failed != ExitDone)
        return failed;
    // Both calls get the same request and sum and return the same type, so a dry run is reported
    // through the same switch as a real import.
    const FolderImport result = flags.dryRun ? PlanFolderImport(rom.Stream(), rom.Map(), request, sum)
                                             : ImportFolder(rom.Stream(), rom.Map(), request, nullptr, sum);
    rom.Close();
    // Comes before the outcome is looked at, so that a failed read or write is not reported as a
    // refusal or as done.
    if (result.written.Failed())
        return ComplainOfRom(path, result.written);
    switch (result.outcome)
    {
    case FolderImportOutcome::Done:
        for (const FolderPicture& picture : result.pictures)
        {
            // A colour warning goes to standard error and leaves the import done. An unchanged
            // picture gets neither a warning nor a line of its own, though it remains in
            // result.pictures.
            if (const std::string warning = ColourWarningText(picture.colourMatch, ColourTextsFor::FolderCommandLine);
                !warning.empty() && picture.state != FolderPictureState::Unchanged)
                fprintf(stderr, "vorlin-cli: warning: %s: %s\n", picture.fileName.c_str(), warning.c_str());
            if (picture.state != FolderPictureState::Unchanged)
                printf("%s\n", DescribeFolderPicture(picture).c_str());
        }
        PrintRuns(rom.Map(), result.runs, flags);
        // The total is told whether this was a dry run, and PrintDryRunEnd is not called here as
        // it is for a single enemy.
        printf("%s\n", FolderImportTotal(result, flags.dryRun).c_str());
        return ExitDone;
    case FolderImportOutcome::Refused:
        // Every refused picture is named before the command ends, so that one run shows all that
        // has to be corrected; the total then serves as the closing message.
        for (const FolderPicture& picture : result.pictures)
            if (picture.state == FolderPictureState::Refused)
                fprintf(stderr, "vorlin-cli: %s\n", DescribeFolderPicture(picture).c_str());
        return Complain(ExitRefused, "DIR", folder, FolderImportTotal(result, flags.dryRun));
    // The remaining outcomes are laid to the ROM as a whole, not to a picture or the folder.
    default:
        return Complain(ExitRefused, "ROM", path, FolderImportFailureText(result));
    }
}

// The folder both commands take, after the ROM.
void AddFolderOption(CLI::App* command, std::string& folder, const std::string& description)
{
    command->add_option("DIR", folder, description)->required()->type_name("");
}

} // namespace

void AddFolderCommands(CLI::App& app, CommandTable& table)
{
    // Held by both lambdas, so the values outlive this function: CLI11 writes them during the
    // parse and the chosen command reads them afterwards.
    const auto a = std::make_shared<FolderArguments>();

    CLI::App* exportAll = app.add_subcommand(
        "export-all", "Write every picture that can be shown into a folder, as \"Enemy pic N.png\" (or .bmp)\n"
                      "in the palette it is shown in: one file a stream, named after the lowest entry that\n"
                      "shows it, with the entries that share it; list the entries that cannot be shown.\n"
                      "The ROM is only read.");
    AddRomOption(exportAll, a->rom);
    AddFolderOption(exportAll, a->folder, "the folder (made if it is not there; its files replaced)");
    // "png|bmp" is only a label for the help, and CLI11 accepts any text here. RunExportAll does
    // the check, so "--format gif" ends with ExitRefused and not ExitUsage.
    exportAll->add_option("--format", a->format, "png (the default) or bmp")->type_name("png|bmp");
    table.Add(exportAll, [a] { return RunExportAll(a->rom, a->folder, a->format); });

    CLI::App* importAll = app.add_subcommand(
        "import-all", "Import every \"Enemy pic N.png\" or \"Enemy pic N.bmp\" of a folder whose pixels, its\n"
                      "colours matched to the palette entry N is shown in as import matches them, differ\n"
                      "from what entry N shows: in place when it fits, else in free space, the entries that\n"
                      "share its stream pointed at it too. All or nothing: when any picture is refused,\n"
                      "nothing is written and every refusal is listed. Print a line a picture and a total;\n"
                      "list each other .png or .bmp of the folder as \"not taken\" on standard error.");
    AddRomOption(importAll, a->rom);
    AddFolderOption(importAll, a->folder, "the folder; files of other names are not read");
    importAll->add_flag("--palettes", a->palettes,
                        "also write each picture's colours into the palette export-all writes it in:\n"
                        "that of the lowest-numbered enemy that shows it (none when no enemy does), as\n"
                        "import --palette writes them");
    AddWriteFlags(importAll, a->write);
    table.Add(importAll, [a] { return RunImportAll(a->rom, a->folder, a->palettes, a->write); });
}
