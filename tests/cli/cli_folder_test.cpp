// vorlin-cli's folder commands (export-all, import-all) run as processes on
// the game-like fixture ROM: their lines and totals, the folder's files and
// the whole ROM after them compared with what the edit layer's own export
// and import of the folder make, and their refusals, which write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "cli_fixture.h"
#include "edit/entry_picture.h"
#include "edit/folder_export.h"
#include "edit/folder_import.h"
#include "support/colour_pictures.h"
#include "support/game_rom.h"
#include "support/png_file.h"
#include "texts/colour_match_texts.h"
#include "texts/folder_texts.h"

namespace {

// Each test gets its own fixture ROM file and folder, which are real files on disk because
// vorlin-cli runs as a separate process. The expected result comes from calling the edit layer in
// this process on a scratch copy of the same ROM; the command then runs on rom_ and folder_, and
// its output, files and ROM bytes are compared with that. The import tests first fill folder_ with
// export-all and then replace chosen pictures, so the remaining ones must count as unchanged.
class CliFolderTest : public testing::Test
{
protected:
    ScratchFile rom_{".smc", GameRomImage()};
    ScratchFolder folder_;
};

TEST_F(CliFolderTest, ExportAllWritesTheEditLayersFilesAndListsWhatItSkips)
{
    // Read once before the loop, so a change made by either format's run shows against the
    // original bytes.
    const Bytes rom = rom_.Read();
    for (const char* format : {"png", "bmp"})
    {
        SCOPED_TRACE(format);
        // New for each format, so it holds that format's files alone, while folder_ collects both.
        ScratchFolder expected;
        FolderExport result;
        // The returned ROM bytes are dropped: the call is made for the files in `expected` and for
        // `result`, which the lambda fills by reference.
        ThroughEditLayer(rom, [&](FILE* stream) {
            result = ExportFolder(stream, RomMap(kCopierHeaderSize), expected.path(),
                                  format[0] == 'p' ? PictureFormat::Png : PictureFormat::Bmp);
        });
        ASSERT_EQ(result.outcome, FolderExportOutcome::Done);
        // The order is part of what is checked: exported pictures first, then skipped entries,
        // then the total.
        std::string lines;
        for (const FolderExportedPicture& picture : result.pictures)
            lines += DescribeFolderExport(picture) + "\n";
        for (const EntryPicture& skipped : result.skipped)
            lines += SkippedEntryText(skipped) + "\n";
        lines += FolderExportTotal(result) + "\n";

        std::vector<std::string> arguments = {"export-all", rom_.path(), folder_.path()};
        // The png run passes no --format, so it also checks that png is the default.
        if (format[0] == 'b')
            arguments.insert(arguments.end(), {"--format", "bmp"});
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, lines);
        // `lines` comes from the describing functions themselves, so a wrong wording there could
        // pass unseen; this line and the next check compare with text written out by hand.
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
                  std::string("Enemy pic 0.") + format + ": 32 x 32 in palette 3; Enemy pic 33 shares it");
        EXPECT_NE(run.out.find("\nEnemy pic 34 skipped: No picture: the size value is 0.\n"), std::string::npos);
        const std::vector<std::string> names = expected.FileNames();
        ASSERT_EQ(names.size(), 104u);
        // Goes through the names in `expected`, not those in folder_, which on the second pass
        // also holds the PNG files.
        for (const std::string& name : names)
            ASSERT_EQ(ReadWholeFile(folder_ / name), ReadWholeFile(expected / name)) << name;
        EXPECT_FILE_EQ(rom, rom_.Read());
    }
    // 104 files of each format, 208 in all: the bmp run left the PNG files there, and neither run
    // added a file of another name.
    EXPECT_EQ(folder_.FileNames().size(), 2 * 104u);
}

TEST_F(CliFolderTest, ImportAllWritesWhatTheEditLayerWritesAndNothingForAnUntouchedFolder)
{
    Bytes expanded = GameRomImage();
    // 0x400000 bytes of contents after a copier header of 0x200; the zeros added at the end give
    // the import room for streams that do not fit in place.
    expanded.resize(0x400200, 0);
    rom_.Write(expanded);
    ASSERT_EQ(RunCli({"export-all", rom_.path(), folder_.path()}).exitCode, 0);
    // Even with --palettes, pictures that come straight from the export must cause no write.
    const CliRun untouched = RunCli({"import-all", rom_.path(), folder_.path(), "--palettes"});
    EXPECT_EQ(untouched.exitCode, 0) << untouched.err;
    EXPECT_EQ(untouched.out, "0 pictures written, 104 unchanged\n");
    EXPECT_FILE_EQ(expanded, rom_.Read());

    // In free space (entry 0, with entry 33 on its stream, and 15) and in place (26).
    WriteWholeFile(folder_ / "Enemy pic 0.png", NoisePng(32, 32));
    // Noise hardly compresses, so its stream needs the added space.
    WriteWholeFile(folder_ / "Enemy pic 15.png", NoisePng(64, 64));
    PngDescription flat;
    flat.width = 128;
    flat.height = 128;
    // Squares of 32 x 32 in one colour each, which compress well. The index runs from 0 to 3 + 3 =
    // 6, so the remainder never wraps.
    flat.pixel = [](int x, int y) { return static_cast<unsigned>(x / 32 + y / 32) % 16; };
    WriteWholeFile(folder_ / "Enemy pic 26.png", MakePng(flat));
    FolderImport result;
    const FolderImportRequest request = FolderRequest(folder_.path());
    const Bytes expected = ThroughEditLayer(expanded, [&](FILE* stream) {
        // SumOf is an argument, so it reads the stream before ImportFolder changes it.
        result =
            ImportFolder(stream, RomMap(kCopierHeaderSize), request, nullptr, SumOf(stream, RomMap(kCopierHeaderSize)));
    });
    ASSERT_EQ(result.outcome, FolderImportOutcome::Done);
    std::string lines;
    // The tests' colours are in no palette of the fixture's: each picture read index for index, with the warning.
    std::string warnings;
    for (const FolderPicture& picture : result.pictures)
        if (picture.state != FolderPictureState::Unchanged)
        {
            // The line for a written picture goes to standard output and its warning to standard
            // error, so they are collected apart, in the same picture order.
            lines += DescribeFolderPicture(picture) + "\n";
            warnings += "vorlin-cli: warning: " + picture.fileName + ": " +
                        ColourWarningText(picture.colourMatch, ColourTextsFor::FolderCommandLine) + "\n";
        }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
    EXPECT_NE(lines.find("; Enemy pic 33 points at it too\n"), std::string::npos) << lines;

    // The dry run comes first, while the ROM still has the bytes `expected` was made from; the
    // check after it proves the real run starts from them too.
    const CliRun dryRun = RunCli({"import-all", rom_.path(), folder_.path(), "--dry-run"});
    EXPECT_EQ(dryRun.exitCode, 0) << dryRun.err;
    EXPECT_EQ(dryRun.out, lines + "3 pictures to write, 101 unchanged; checksum updated: nothing written (dry run)\n");
    EXPECT_FILE_EQ(expanded, rom_.Read());
    // The runs go before the total, which ends the output.
    const CliRun run = RunCli({"import-all", rom_.path(), folder_.path(), "--verbose"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, warnings);
    EXPECT_EQ(run.out, lines + RunLines(result.runs) + "3 pictures written, 101 unchanged; checksum updated\n");
    EXPECT_FILE_EQ(expected, rom_.Read());
    // Without this, an import that did nothing on both sides would pass the comparison above.
    EXPECT_NE(expected, expanded);
    EXPECT_TRUE(PlainPairIsRight(expected, kCopierHeaderSize));
    // Importing the same folder again finds all 104 unchanged: what was written reads back as the
    // folder's pictures.
    EXPECT_EQ(RunCli({"import-all", rom_.path(), folder_.path()}).out, "0 pictures written, 104 unchanged\n");
}

// The pictures that name no entry are listed, and change nothing else; a
// truecolour copy of what an entry shows is matched to its palette and left
// as it is.
TEST_F(CliFolderTest, ImportAllListsThePicturesItDoesNotTake)
{
    ASSERT_EQ(RunCli({"export-all", rom_.path(), folder_.path()}).exitCode, 0);
    EntryPicture fifteen;
    ThroughEditLayer(rom_.Read(),
                     [&](FILE* stream) { fifteen = ReadEntryPicture(stream, RomMap(kCopierHeaderSize), 15); });
    ASSERT_EQ(fifteen.problem, PictureProblem::None);
    // Pixels are stored row by row: x = 3, y = 2 in a picture 64 wide is element 131.
    const auto index = [&](int x, int y) { return fifteen.pixels[static_cast<size_t>(y * fifteen.width + x)]; };
    const auto colour = [&](int i) {
        const Rgb8 c = fifteen.colours[static_cast<size_t>(i)];
        // Packed as 0xRRGGBB: red 0x12, green 0x34, blue 0x56 give 0x123456.
        return uint32_t{c.red} << 16 | uint32_t{c.green} << 8 | c.blue;
    };
    WriteWholeFile(folder_ / "Enemy pic 15.png",
                   PictureInForm(PictureForm::RgbPng, fifteen.width, fifteen.height, index, colour));
    // Apart from any name of the folder's but in its case, which Windows takes for the same name.
    std::remove((folder_ / "Enemy pic 22.png").c_str());
    // Four ways to miss the pattern: another case, a leading zero, a number above 109, and another
    // name whose upper-case extension still counts as a picture's.
    for (const char* name : {"enemy pic 22.png", "Enemy pic 022.png", "Enemy pic 200.png", "Sketch.BMP"})
        WriteWholeFile(folder_ / name, NoisePng(32, 32));
    // Not a picture by its extension, so it must not appear even among the names not taken.
    WriteWholeFile(folder_ / "notes.txt", Bytes{'h', 'i'});
    const Bytes before = rom_.Read();
    for (const bool dryRun : {true, false})
    {
        SCOPED_TRACE(dryRun ? "dry run" : "run");
        std::vector<std::string> arguments = {"import-all", rom_.path(), folder_.path()};
        if (dryRun)
            arguments.push_back("--dry-run");
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The names come in byte order, capitals before small letters, so "enemy" follows
        // "Sketch". They are only reported: the exit code stays 0.
        EXPECT_EQ(run.err, "vorlin-cli: not taken: Enemy pic 022.png (expected \"Enemy pic N.png\", N from 0 to 109)\n"
                           "vorlin-cli: not taken: Enemy pic 200.png (expected \"Enemy pic N.png\", N from 0 to 109)\n"
                           "vorlin-cli: not taken: Sketch.BMP (expected \"Enemy pic N.png\", N from 0 to 109)\n"
                           "vorlin-cli: not taken: enemy pic 22.png (expected \"Enemy pic N.png\", N from 0 to 109)\n");
        // 104 exported less the removed picture 22 leaves 103, the truecolour 15 among them. With
        // nothing to write, the total does not mention the checksum.
        EXPECT_EQ(run.out, dryRun ? "0 pictures to write, 103 unchanged: nothing written (dry run)\n"
                                  : "0 pictures written, 103 unchanged\n");
        EXPECT_FILE_EQ(before, rom_.Read());
    }
}

TEST_F(CliFolderTest, RefusalsWriteNothingAndListEveryPicture)
{
    ASSERT_EQ(RunCli({"export-all", rom_.path(), folder_.path()}).exitCode, 0);
    // Too long for its place on a ROM without free space, and of no size of the game's.
    WriteWholeFile(folder_ / "Enemy pic 15.png", NoisePng(64, 64));
    WriteWholeFile(folder_ / "Enemy pic 16.png", NoisePng(48, 48));
    // What the edit layer refuses, as vorlin-cli lists it; with the palettes
    // the grey of the two new pictures goes to palettes 14 and 19 too.
    const auto listedByEditLayer = [&](bool palettes) {
        // Only plans the import, and on a scratch copy. The text is one line for each refused
        // picture, then the folder's line with the total.
        FolderImport result;
        const FolderImportRequest request = FolderRequest(folder_.path(), palettes);
        ThroughEditLayer(rom_.Read(), [&](FILE* stream) {
            result =
                PlanFolderImport(stream, RomMap(kCopierHeaderSize), request, SumOf(stream, RomMap(kCopierHeaderSize)));
        });
        EXPECT_EQ(result.outcome, FolderImportOutcome::Refused);
        std::string lines;
        for (const FolderPicture& picture : result.pictures)
            if (picture.state == FolderPictureState::Refused)
                lines += "vorlin-cli: " + DescribeFolderPicture(picture) + "\n";
        return lines + "vorlin-cli: DIR \"" + folder_.path() + "\": " + FolderImportTotal(result, false) + "\n";
    };
    const std::string listed = listedByEditLayer(false);
    const std::string listedWithPalettes = listedByEditLayer(true);
    // Picture 47 is still as exported, but is refused because the new picture 15 gives their
    // shared palette other colours.
    EXPECT_NE(listedWithPalettes.find("vorlin-cli: Enemy pic 47.png: its colours go to palette 14, which Enemy pic "
                                      "15.png gives other colours.\n"),
              std::string::npos)
        << listedWithPalettes;
    // The leading line break shows that another refusal, that of picture 15, is listed before this
    // one.
    EXPECT_NE(listed.find("\nvorlin-cli: Enemy pic 16.png: The picture is 48 x 48."), std::string::npos) << listed;
    EXPECT_NE(listed.find("\": 2 of 104 pictures refused: nothing written\n"), std::string::npos) << listed;

    // Serves as the path that export-all cannot make a folder of. It has no picture extension, so
    // the expected lists, made before it, still hold.
    WriteWholeFile(folder_ / "a file", {});
    // The folder itself is not among the files compared.
    const std::map<std::string, std::string> paths = {{"{rom}", rom_.path()}, {"{file}", folder_ / "a file"}};
    const std::string dir = folder_.path();
    const std::string notThere = folder_ / "not-there";
    // A file an export into that folder would make; ExpectRefusal checks after each case that it
    // does not exist.
    const std::string neverMade = notThere + "/Enemy pic 0.png";
    // Exit code 2 goes with a message compared in full, 1 with a usage error, whose empty message
    // means only that some text must be there.
    const ErrorCase cases[] = {
        {"a refused picture", {"import-all", "{rom}", dir}, 2, listed},
        {"a refused picture, a dry run", {"import-all", "{rom}", dir, "--dry-run"}, 2, listed},
        {"with the palettes", {"import-all", "{rom}", dir, "--palettes"}, 2, listedWithPalettes},
        {"import-all of a folder that is not there",
         {"import-all", "{rom}", notThere},
         2,
         "vorlin-cli: DIR \"" + notThere + "\": The folder cannot be read.\n{reason}\n"},
        {"import-all without a folder", {"import-all", "{rom}"}, 1, ""},
        {"export-all in gif",
         {"export-all", "{rom}", notThere, "--format", "gif"},
         2,
         "vorlin-cli: --format \"gif\": not png or bmp\n"},
        {"export-all over a file",
         {"export-all", "{rom}", "{file}"},
         2,
         "vorlin-cli: DIR \"{file}\": The folder cannot be made.\n{reason}\n"},
    };
    // The cases share one ROM and folder, which works because none of them may change a file.
    for (const ErrorCase& c : cases)
        ExpectRefusal(c, paths, neverMade);
}

} // namespace
