// vorlin-cli's picture commands (show, export, import, palette, expand) run
// as processes on the game-like fixture ROM: their output and exit codes,
// the whole files after them compared with the same edits made through the
// edit layer, and the mended command line (unknown commands, --version).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "cli_fixture.h"
#include "edit/colour_change.h"
#include "edit/entry_picture.h"
#include "edit/palette_edit.h"
#include "edit/picture_export.h"
#include "edit/picture_import.h"
#include "edit/rom_expansion.h"
#include "rom/rom_file.h"
#include "support/colour_pictures.h"
#include "support/game_rom.h"
#include "support/png_file.h"
#include "texts/import_texts.h"
#include "texts/words.h"

#ifndef _WIN32
#include "support/file_size_limit.h"
#endif

namespace {

// Draws the pixels of MixedColour in the colours of Vivid, as VividPng does, so one picture can go
// in as a 4-bit bitmap, an 8-bit bitmap or a PNG.
Bytes VividPicture(int32_t width, int32_t height, uint16_t bitCount = 4)
{
    BmpDescription description;
    description.width = width;
    description.height = height;
    description.pixel = MixedColour;
    description.colour = Vivid;
    description.bitCount = bitCount;
    return MakeBmp(description);
}

// The same picture as an interlaced indexed PNG of 8 bits a pixel.
Bytes VividPng(uint32_t width, uint32_t height)
{
    PngDescription description;
    description.width = width;
    description.height = height;
    description.bitDepth = 8;
    // Interlace method 1 stores the pixels in seven passes, so a reader has to put them back in
    // their places.
    description.interlace = 1;
    // The wrapper widens the colour index to unsigned, and the braces would reject a conversion
    // that could lose bits.
    description.pixel = [](int x, int y) { return unsigned{MixedColour(x, y)}; };
    description.colour = Vivid;
    return MakePng(description);
}

// gtest builds a new fixture for each test, so a ROM written in one test is fresh in the next.
// Within a test it keeps its changes, so loops over cases write it back themselves.
class CliPictureTest : public testing::Test
{
protected:
    // The image starts with a copier header. Calls to the edit layer therefore pass
    // RomMap(kCopierHeaderSize), and file offsets lie 0x200 above those of the contents.
    ScratchFile rom_{".smc", GameRomImage()};
};

// Compares both output forms with the fixture's own table for entry 15. Entries 39 and 109 add the
// odd cases: a size value without dimensions of its own, and a picture that no enemy shows.
TEST_F(CliPictureTest, ShowPrintsThePictureAsTextAndAsJson)
{
    const GameRomEntry& entry = GameRomEntries()[15];
    char range[64];
    // The last address belongs to the stream, hence the minus 1: 16 bytes at $C80000 end at
    // $C8000F.
    snprintf(range, sizeof range, "$%.6X to $%.6X", static_cast<unsigned>(entry.pointer),
             static_cast<unsigned>(entry.pointer + entry.streamBytes - 1));
    const CliRun run = RunCli({"show", rom_.path(), "15"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // The first seven characters of the range are the "$" and the six digits of the pointer.
    EXPECT_EQ(run.out, "entry: 15\npointer: " + std::string(range).substr(0, 7) +
                           "\nsize: 4 (64 x 64)\nstream: " + GroupedDigits(static_cast<int64_t>(entry.streamBytes)) +
                           " bytes, " + range + "\npalette: 14\nshown by: Perky Moth (15), Nosy Gnat (125)\n");

    const CliRun sizeValue7 = RunCli({"show", rom_.path(), "39"});
    EXPECT_NE(sizeValue7.out.find("\nsize: 7 (drawn as 32 x 32)\n"), std::string::npos) << sizeValue7.out;
    // Without an enemy to take a palette from, the entry is still expected to print one, palette
    // 0.
    const CliRun noEnemy = RunCli({"show", rom_.path(), "109"});
    EXPECT_NE(noEnemy.out.find("\npalette: 0\nshown by: no enemy\n"), std::string::npos) << noEnemy.out;

    const CliRun json = RunCli({"show", rom_.path(), "15", "--json"});
    EXPECT_EQ(json.exitCode, 0);
    // With exceptions switched off, text that is not JSON gives a value that is no object, so the
    // assertion below fails with the output shown and nothing is thrown.
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(json.out, nullptr, false);
    ASSERT_TRUE(object.is_object()) << json.out;
    // ordered_json keeps the keys in the order they were written, where nlohmann::json would sort
    // them. The order is part of what is tested.
    std::vector<std::string> keys;
    for (auto item = object.begin(); item != object.end(); ++item)
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"entry", "pointer", "size", "width", "height", "stream_bytes", "first",
                                              "last", "palette", "enemies", "enemy_names"}));
    EXPECT_EQ(object["entry"], 15);
    // In JSON the addresses are numbers, without the "$" and the hexadecimal digits of the text
    // form.
    EXPECT_EQ(object["pointer"], entry.pointer);
    EXPECT_EQ(object["size"], 4);
    EXPECT_EQ(object["width"], 64);
    EXPECT_EQ(object["height"], 64);
    EXPECT_EQ(object["stream_bytes"], entry.streamBytes);
    EXPECT_EQ(object["first"], entry.pointer);
    EXPECT_EQ(object["last"], entry.pointer + entry.streamBytes - 1);
    EXPECT_EQ(object["palette"], 14);
    EXPECT_EQ(object["enemies"], nlohmann::ordered_json::array({15, 125}));
    EXPECT_EQ(object["enemy_names"], nlohmann::ordered_json::array({"Perky Moth", "Nosy Gnat"}));
}

// The expected file comes from calling ExportPicture directly on the same ROM bytes. The test is
// therefore about the command's options, its printed line and its exit code, and leaves the
// correctness of the picture itself to others.
TEST_F(CliPictureTest, ExportWritesWhatTheEditLayerWrites)
{
    const Bytes rom = rom_.Read();
    for (const char* extension : {".bmp", ".png"})
    {
        for (const std::vector<std::string>& palette : {std::vector<std::string>{}, {"--palette", "31"}})
        {
            SCOPED_TRACE(std::string(extension) + (palette.empty() ? ", own palette" : ", palette 31"));
            ScratchFile out(extension);
            std::vector<std::string> arguments = {"export", rom_.path(), "26", out.path()};
            arguments.insert(arguments.end(), palette.begin(), palette.end());
            const CliRun run = RunCli(arguments);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.out, palette.empty() ? "128 x 128 in palette 5\n" : "128 x 128 in palette 31\n");
            EXPECT_EQ(run.err, "");
            // The expected file has the same ending as OUT, since its name is all that tells
            // ExportPicture which format to write.
            ScratchFile expected(extension);
            ThroughEditLayer(rom, [&](FILE* stream) {
                // -1 asks for the entry's own palette, which for entry 26 is 5, as the printed
                // line shows.
                ExportPicture(stream, RomMap(kCopierHeaderSize), 26, expected.c_str(), palette.empty() ? -1 : 31);
            });
            EXPECT_FILE_EQ(expected.Read(), out.Read());
            // An export must leave the ROM as it was.
            EXPECT_FILE_EQ(rom, rom_.Read());
        }
    }
}

// For each case the edit layer makes the import first: its plan gives the text to expect and its
// bytes the file to expect. The command then runs dry, and for real last, because the dry runs
// have to be judged against an untouched ROM.
TEST_F(CliPictureTest, ImportWritesWhatTheEditLayerWritesAndPrintsItsLine)
{
    // In place of entry 15's own picture nothing would be written.
    ScratchFile flat(".bmp", MakePicture(128, 64, [](int, int) { return uint8_t{1}; }));
    ScratchFile vivid(".bmp", VividPicture(128, 64));
    ScratchFile vividPng(".png", VividPng(128, 64));
    ScratchFile vivid8(".bmp", VividPicture(128, 64, 8));
    // `options` and `request` say the same thing twice, once for the command line and once for the
    // edit layer. A case changed in one must be changed in the other, or the two files compared
    // are results of different imports.
    struct Case
    {
        const char* name;
        std::vector<std::string> options;
        ImportRequest request;
    };
    // clang-format off
    const Case cases[] = {
        {"in place", {}, Request(15, flat.path(), Placement::InPlace)},
        {"in place, named", {"--at", "in-place"}, Request(15, flat.path(), Placement::InPlace)},
        {"at an address that is not free space, with a palette", {"--at", "c80000", "--palette", "5", "--overwrite"},
         Request(15, vivid.path(), Placement::AtAddress, 0xC80000, 5, true)},
        {"past the end, expanding", {"--at", "F20000", "--expand"},
         Expanding(Request(15, vivid.path(), Placement::AtAddress, 0xF20000))},
        {"a PNG past the end, with a palette", {"--at", "F20000", "--palette", "5", "--expand"},
         Expanding(Request(15, vividPng.path(), Placement::AtAddress, 0xF20000, 5))},
        {"an 8-bit bitmap past the end, with a palette", {"--at", "F20000", "--palette", "5", "--expand"},
         Expanding(Request(15, vivid8.path(), Placement::AtAddress, 0xF20000, 5))},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case before wrote into the ROM, so it is set back to the fixture's bytes.
        rom_.Write(GameRomImage());
        const Bytes before = rom_.Read();
        ImportPlan plan;
        // The callback fills in `plan` while the edited bytes come back as the result, so both
        // describe one and the same import.
        const Bytes expected = ThroughEditLayer(before, [&](FILE* stream) {
            plan = ImportPicture(stream, RomMap(kCopierHeaderSize), c.request, nullptr, nullptr,
                                 SumOf(stream, RomMap(kCopierHeaderSize)));
        });
        // A refused import would leave nothing worth comparing, so the test stops here and shows
        // the reason.
        ASSERT_EQ(plan.outcome, ImportOutcome::Done) << DescribeImport(plan);
        EXPECT_TRUE(plan.checksumUpdated);
        // The pair is judged by a plain sum as well, and not just by the edit layer's own word for
        // it.
        EXPECT_TRUE(PlainPairIsRight(expected, kCopierHeaderSize));
        // The path is taken from the request, so that command and edit layer read the same picture
        // file.
        std::vector<std::string> arguments = {"import", rom_.path(), "15", c.request.picture.source};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());

        // The options are copied, because the real run further down needs them without --dry-run.
        std::vector<std::string> dry = arguments;
        dry.push_back("--dry-run");
        const CliRun dryRun = RunCli(dry);
        EXPECT_EQ(dryRun.exitCode, 0) << dryRun.err;
        EXPECT_EQ(dryRun.out, AsDryRun(DescribeImport(plan) + "\n"));
        // --verbose adds the runs behind the plan's text. This is still a dry run, so the
        // comparison of the ROM after it covers both.
        dry.push_back("--verbose");
        EXPECT_EQ(RunCli(dry).out, AsDryRun(DescribeImport(plan) + "\n" + RunLines(plan.runs)));
        EXPECT_FILE_EQ(before, rom_.Read());

        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, DescribeImport(plan) + "\n");
        // The tests' grey and vivid colours are in no palette of the game's: read index for index, with the warning.
        const std::string warning = ColourWarningText(plan.colourMatch, ColourTextsFor::CommandLine);
        // The warning goes to standard error while the import still succeeds, so standard output
        // holds the plan's line alone.
        EXPECT_EQ(run.err, warning.empty() ? "" : "vorlin-cli: warning: " + warning + "\n");
        EXPECT_FILE_EQ(expected, rom_.Read());
    }
}

// One picture in every form other editors save it in, imported as a
// process: each gives exactly the ROM of its indexed import, matched to the
// palette entry 15 is shown in (14), or to the one --match-palette names; with
// --palette, the picture's own colours are written as the edit layer writes
// them.
TEST_F(CliPictureTest, ImportTakesEveryFormOfOnePictureAsItsIndexedImport)
{
    // -1 in `palette` and `matchPalette` stands for an option that is not given. In `vividPalette`
    // it leaves the fixture's palettes as they are.
    struct Case
    {
        const char* name;
        std::vector<std::string> options;
        int palette;
        int matchPalette;
        // The palette that holds the picture's colours beforehand.
        int vividPalette;
    };
    // clang-format off
    const Case cases[] = {
        {"in the palette the entry is shown in", {}, -1, -1, 14},
        {"in the palette named", {"--match-palette", "20"}, -1, 20, 20},
        {"its own colours written", {"--palette", "5"}, 5, -1, -1},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Matching can succeed only where the palette holds the colours, so they are put into 14
        // or 20 beforehand. With --palette the import writes them itself, into 5.
        const Bytes before =
            c.vividPalette < 0 ? GameRomImage() : WithPaletteColours(GameRomImage(), c.vividPalette, Vivid);
        // This one indexed bitmap is the reference for all the forms, so it is made ahead of the
        // loop.
        const Bytes indexed = PictureInForm(PictureForm::IndexedBitmap, 128, 64, MixedColour, Vivid);
        for (const PictureFormCase& form : kPictureForms)
        {
            SCOPED_TRACE(form.name);
            // The ending is .img for each form, so the name gives no help in telling them apart.
            ScratchFile picture(".img", PictureInForm(form.form, 128, 64, MixedColour, Vivid));
            ImportRequest request = Request(15, picture.path(), Placement::AtAddress, 0xF20000, c.palette);
            request.matchPalette = c.matchPalette;
            // $F20000 lies past the end of the 3 MiB fixture, so the import needs leave to expand
            // the ROM, as --expand gives it on the command line.
            request.expand = true;
            ImportPlan plan;
            const Bytes expected = ThroughEditLayer(before, [&](FILE* stream) {
                plan = ImportPicture(stream, RomMap(kCopierHeaderSize), request, nullptr, nullptr,
                                     SumOf(stream, RomMap(kCopierHeaderSize)));
            });
            ASSERT_EQ(plan.outcome, ImportOutcome::Done) << DescribeImport(plan);
            // With --palette the import writes a palette as well, so its ROM is not that of the
            // plain indexed import and this comparison is left out.
            if (c.palette < 0)
            {
                // Matched to the palette of its colours: the same indices, and no palette written.
                ScratchFile indexedFile(".bmp", indexed);
                // No palette to match is set, even where the case names 20: the indexed picture
                // must bring the same indices without one.
                ImportRequest fromFile = Request(15, indexedFile.path(), Placement::AtAddress, 0xF20000);
                fromFile.expand = true;
                const Bytes fromIndexed = ThroughEditLayer(before, [&](FILE* stream) {
                    ImportPicture(stream, RomMap(kCopierHeaderSize), fromFile, nullptr, nullptr,
                                  SumOf(stream, RomMap(kCopierHeaderSize)));
                });
                // Both sides here come from the edit layer. The command's own result is compared
                // with `expected` further down.
                EXPECT_FILE_EQ(fromIndexed, expected);
            }
            // Each form starts from the same ROM, or an import would find the ROM already expanded
            // and the picture of the form before it in place.
            rom_.Write(before);
            std::vector<std::string> arguments = {"import", rom_.path(), "15",      picture.path(),
                                                  "--at",   "F20000",    "--expand"};
            arguments.insert(arguments.end(), c.options.begin(), c.options.end());
            const CliRun run = RunCli(arguments);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.out, DescribeImport(plan) + "\n");
            EXPECT_FILE_EQ(expected, rom_.Read());
        }
    }
}

// --match-palette and --palette together are a usage error; a palette
// number out of range is refused; neither writes anything.
TEST_F(CliPictureTest, MatchPaletteIsRefusedBesidePaletteAndOutOfRange)
{
    // An RGB PNG has no colour indices to fall back on, so its colours must either be matched to a
    // palette or be written into one.
    ScratchFile picture(".png", PictureInForm(PictureForm::RgbPng, 128, 64, MixedColour, Vivid));
    const Bytes before = rom_.Read();
    // Refused although both options name the same palette, 3: the clash lies in giving the two
    // together.
    const CliRun both = RunCli({"import", rom_.path(), "15", picture.path(), "--match-palette", "3", "--palette", "3"});
    EXPECT_EQ(both.exitCode, 1);
    EXPECT_EQ(both.err, "vorlin-cli: --match-palette and --palette go apart: the picture's colours are matched to "
                        "one palette or written into one\n");
    // 32 is one past the last palette. A bad value gives exit code 2, where the clash of options
    // gave 1.
    const CliRun outOfRange = RunCli({"import", rom_.path(), "15", picture.path(), "--match-palette", "32"});
    EXPECT_EQ(outOfRange.exitCode, 2);
    EXPECT_EQ(outOfRange.err, "vorlin-cli: --match-palette \"32\": not a palette number from 0 to 31\n");
    // Against palette 14, which does not hold the picture's colours.
    const CliRun refused = RunCli({"import", rom_.path(), "15", picture.path(), "--at", "F20000"});
    EXPECT_EQ(refused.exitCode, 2);
    // 8,192 is 128 * 64, so not one pixel of the picture matches. The text is compared exactly up
    // to the first semicolon and the advice is looked for by itself, which leaves the wording
    // between them open.
    EXPECT_EQ(refused.err.substr(0, refused.err.find(';')),
              "vorlin-cli: PICTURE \"" + picture.path() +
                  "\": 8,192 pixels of the picture have colours that palette 14 does not hold");
    EXPECT_NE(
        refused.err.find("\nChoose the palette with --match-palette, or write the picture's colours with --palette.\n"),
        std::string::npos)
        << refused.err;
    // One comparison at the end covers all three runs, as none of them may write.
    EXPECT_FILE_EQ(before, rom_.Read());
}

// In place of the picture the entry shows, nothing is written; elsewhere the
// import is made as asked.
TEST_F(CliPictureTest, ImportInPlaceOfTheSamePictureWritesNothing)
{
    // The entry's own picture goes out as a PNG and is offered back, so the import has nothing to
    // change.
    ScratchFile exported(".png");
    ASSERT_EQ(RunCli({"export", rom_.path(), "15", exported.path()}).exitCode, 0);
    Bytes expanded = GameRomImage();
    // 0x400200 is 4 MiB and the copier header. The zero bytes added here give the last import its
    // free space, so it needs no --expand.
    expanded.resize(0x400200, 0);
    rom_.Write(expanded);
    // In place is the default, so leaving --at out and naming it must come to the same thing.
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--at", "in-place"}})
    {
        std::vector<std::string> arguments = {"import", rom_.path(), "15", exported.path()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "unchanged: nothing written\n");
        EXPECT_EQ(run.err, "");
        EXPECT_FILE_EQ(expanded, rom_.Read());
    }
    const CliRun free = RunCli({"import", rom_.path(), "15", exported.path(), "--at", "free"});
    EXPECT_EQ(free.exitCode, 0) << free.err;
    EXPECT_NE(free.out.find(", in free space"), std::string::npos) << free.out;
    // In free space the same picture is not "unchanged": it is written again at another address,
    // so the file must differ.
    EXPECT_NE(expanded, rom_.Read());
}

// The steps build on one another: the import is refused at 3 MiB, the ROM is expanded, a second
// expansion is refused, and the import then succeeds. At the end the same is done in one step on a
// copy of the first ROM.
TEST_F(CliPictureTest, ImportIntoFreeSpaceAfterExpand)
{
    ScratchFile vivid(".bmp", VividPicture(64, 32));
    const Bytes before = rom_.Read();
    const CliRun refused = RunCli({"import", rom_.path(), "3", vivid.path(), "--at", "free"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, "");
    // rfind with position 0 asks whether the text starts this way. The byte count that follows is
    // left out of the comparison.
    EXPECT_EQ(refused.err.rfind("vorlin-cli: --at \"free\": No free space for the picture's ", 0), 0u) << refused.err;
    EXPECT_NE(refused.err.find(" bytes from $F00000 up.\nExpand the ROM first.\n"), std::string::npos);
    EXPECT_FILE_EQ(before, rom_.Read());

    const CliRun dryExpand = RunCli({"expand", rom_.path(), "--dry-run"});
    EXPECT_EQ(dryExpand.exitCode, 0);
    // 1,048,576 is 0x100000, the step from 3 MiB to 4 MiB.
    const std::string expandLine =
        "expands the ROM to 4 MiB: 1,048,576 zero bytes, $F00000 to $FFFFFF; checksum updated\n";
    EXPECT_EQ(dryExpand.out, AsDryRun(expandLine));
    EXPECT_FILE_EQ(before, rom_.Read());
    const CliRun expand = RunCli({"expand", rom_.path(), "--verbose"});
    EXPECT_EQ(expand.exitCode, 0);
    // The runs are listed by file offset, with the copier header counted: 0x300000 + 0x200 is
    // 0x300200, and $C0FFDC lies at 0xFFDC + 0x200, which is 0x0101DC. The 4 bytes there are the
    // checksum and its complement.
    EXPECT_EQ(expand.out,
              expandLine + "0x300200: 1,048,576 bytes, $F00000 to $FFFFFF\n0x0101DC: 4 bytes, $C0FFDC to $C0FFDF\n");
    Bytes expanded = before;
    // The expected file is made without the edit layer: zeros up to 4 MiB behind the header, then
    // the pair. The pair comes last because it has to be that of the longer contents.
    expanded.resize(0x400200, 0);
    expanded = WithPlainPair(expanded, kCopierHeaderSize);
    EXPECT_FILE_EQ(expanded, rom_.Read());
    // A ROM that has its 4 MiB is refused with exit code 2, and not reported as done.
    const CliRun again = RunCli({"expand", rom_.path()});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(again.err, "vorlin-cli: ROM \"" + rom_.path() +
                             "\": The ROM is already 4 MiB long or longer: there is nothing to expand.\n");

    ImportPlan plan;
    // The edit layer starts from the expanded bytes, the state the ROM file is in by now.
    const Bytes expected = ThroughEditLayer(expanded, [&](FILE* stream) {
        plan = ImportPicture(stream, RomMap(kCopierHeaderSize), Request(3, vivid.path(), Placement::FreeSpace), nullptr,
                             nullptr, SumOf(stream, RomMap(kCopierHeaderSize)));
    });
    const CliRun run = RunCli({"import", rom_.path(), "3", vivid.path(), "--at", "free"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, DescribeImport(plan) + "\n");
    EXPECT_EQ(run.out.substr(0, 8), "64 x 32:");
    // The picture is expected at $F00000, the first of the new bytes. Its end is checked just as
    // far as bank $F0.
    EXPECT_NE(run.out.find(", $F00000 to $F0"), std::string::npos);
    EXPECT_FILE_EQ(expected, rom_.Read());

    // --expand does both in one step, to the same bytes, and says so.
    ScratchFile unexpanded(".smc", before);
    // Works on a copy of the ROM from before the expansion, since rom_ already holds the picture.
    const CliRun both = RunCli({"import", unexpanded.path(), "3", vivid.path(), "--at", "free", "--expand"});
    EXPECT_EQ(both.exitCode, 0) << both.err;
    std::string line = run.out;
    // 15 is the length of ", in free space", so the extra words land right behind it and the rest
    // of the line must match to the letter.
    line.insert(line.find(", in free space") + 15, ", after expanding the ROM to 4 MiB");
    EXPECT_EQ(both.out, line);
    EXPECT_FILE_EQ(expected, unexpanded.Read());
}

TEST_F(CliPictureTest, PalettePrintsTheColoursAndWritesThemFromABitmap)
{
    // The lines expected are built from the fixture's stored words, each a 15-bit colour widened
    // to #RRGGBB.
    std::string lines;
    for (int i = 0; i < 16; ++i)
        lines += ColourText(ColourFromBgr555(GameRomColour(7, i))) + "\n";
    const CliRun run = RunCli({"palette", rom_.path(), "7"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, lines);
    EXPECT_EQ(run.err, "");
    const CliRun json = RunCli({"palette", rom_.path(), "7", "--json"});
    const nlohmann::json colours = nlohmann::json::parse(json.out, nullptr, false);
    // Output that is not JSON parses to a value that is no array, so the test stops here and does
    // not index into it.
    ASSERT_TRUE(colours.is_array()) << json.out;
    ASSERT_EQ(colours.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(colours[static_cast<size_t>(i)], ColourText(ColourFromBgr555(GameRomColour(7, i))));

    for (const Bytes& picture : {VividPicture(8, 8), VividPng(8, 8)})
    {
        rom_.Write(GameRomImage());
        // Both pictures get the ending .png although the first is a bitmap, so the command has to
        // go by the content.
        ScratchFile file(".png", picture);
        const Bytes before = rom_.Read();
        PaletteWrite written;
        const Bytes expected = ThroughEditLayer(before, [&](FILE* stream) {
            // The edit layer reads the same file into the same palette, which gives both the bytes
            // and the colours to expect.
            written = WritePaletteFromPicture(stream, RomMap(kCopierHeaderSize), 7, PictureOfFile(file.path()), nullptr,
                                              SumOf(stream, RomMap(kCopierHeaderSize)));
        });
        std::string writtenLines;
        // These are the colours as written. Reading the palette back at the end of the loop must
        // give the same lines.
        for (const Rgb8& colour : written.colours)
            writtenLines += ColourText(colour) + "\n";
        EXPECT_TRUE(PlainPairIsRight(expected, kCopierHeaderSize));
        const CliRun dryRun = RunCli({"palette", rom_.path(), "7", "--from", file.path(), "--dry-run"});
        EXPECT_EQ(dryRun.exitCode, 0) << dryRun.err;
        // The dry run prints the lines of the real one, marked by AsDryRun, and the comparison
        // after it shows that the ROM was left alone.
        EXPECT_EQ(dryRun.out, AsDryRun(writtenLines + "checksum updated\n"));
        EXPECT_FILE_EQ(before, rom_.Read());
        const CliRun write = RunCli({"palette", rom_.path(), "7", "--from", file.path()});
        EXPECT_EQ(write.exitCode, 0) << write.err;
        EXPECT_EQ(write.out, writtenLines + "checksum updated\n");
        EXPECT_FILE_EQ(expected, rom_.Read());
        EXPECT_EQ(RunCli({"palette", rom_.path(), "7"}).out, writtenLines);
    }
}

// "#RRGGBB ($WORD)" of fixture palette 7's colour `index`.
std::string Palette7Colour(int index)
{
    return ColourWordText(GameRomColour(7, index));
}

// The colours are given in the order 15, 3, 0, and the printed lines and the JSON keep that order.
// A palette colour has five bits a part, so the low three bits of each part are lost and what is
// printed can differ from what was asked for.
TEST_F(CliPictureTest, PaletteSetChangesColoursAsOneEditAndPrintsEachBeforeAndAfter)
{
    const Bytes before = rom_.Read();
    // Colour 0 (transparent) and 15 to colours whose low bits the game drops;
    // colour 3 to what it is already, give or take those bits.
    const Rgb8 shown3 = ColourFromBgr555(GameRomColour(7, 3));
    char same3[8];
    // Red gets its low three bits set and blue its low two. Those bits are dropped on writing, so
    // this text leads to the word that is already there and colour 3 must count as unchanged.
    snprintf(same3, sizeof same3, "#%.2X%.2X%.2X", shown3.red | 7u, shown3.green, shown3.blue | 3u);
    const std::vector<std::string> sets = {"--set", "15=#FFadC7", "--set", std::string("3=") + same3,
                                           "--set", "0=#0a0B0c"};
    ColourChangePlan plan;
    const Bytes expected = ThroughEditLayer(before, [&](FILE* stream) {
        ColourChangeRequest request;
        request.palette = 7;
        // Colour 3 is given here just as it is shown, without the extra bits, and must still lead
        // to the same file as the command's version.
        request.colours = {{15, {0xFF, 0xAD, 0xC7}}, {3, shown3}, {0, {0x0A, 0x0B, 0x0C}}};
        plan = ChangeColours(stream, RomMap(kCopierHeaderSize), request, nullptr,
                             SumOf(stream, RomMap(kCopierHeaderSize)));
    });
    ASSERT_EQ(plan.outcome, ColourChangeOutcome::Done);
    // Colour 3 is missing because its word stays the same. The order is that of the request, not
    // that of the palette.
    EXPECT_EQ(plan.changed, (std::vector<int>{15, 0}));
    // #FFADC7 cut to five bits a part is blue 0x18, green 0x15 and red 0x1F, which makes $62BF and
    // widens back to #FFADC6. #0A0B0C becomes 1 in each part, $0421, shown as #080808.
    const std::string lines = "colour 15: " + Palette7Colour(15) + " to #FFADC6 ($62BF)\n" +
                              "colour 3: " + Palette7Colour(3) + ", unchanged\n" + "colour 0: " + Palette7Colour(0) +
                              " to #080808 ($0421)\nchecksum updated\n";
    // The edit layer's bytes: the two words and the pair, nothing else.
    Bytes words = before;
    // The file offset of palette 7, with the copier header counted: a palette takes 32 bytes, so
    // this is 0xE6714 + 224 = 0xE67F4. Colours take two bytes each, low byte first, which puts
    // colour 15 at + 30.
    const size_t at = 0xE6714 + 7 * 32;
    words[at + 30] = 0xBF;
    words[at + 31] = 0x62;
    words[at] = 0x21;
    words[at + 1] = 0x04;
    // Words set by hand and a plain pair must equal the edit layer's file, which proves that no
    // other byte moved.
    EXPECT_FILE_EQ(WithPlainPair(words, kCopierHeaderSize), expected);

    std::vector<std::string> dry = {"palette", rom_.path(), "7"};
    dry.insert(dry.end(), sets.begin(), sets.end());
    dry.push_back("--dry-run");
    const CliRun dryRun = RunCli(dry);
    EXPECT_EQ(dryRun.exitCode, 0) << dryRun.err;
    EXPECT_EQ(dryRun.out, AsDryRun(lines));
    EXPECT_FILE_EQ(before, rom_.Read());

    // Behind JSON, the runs and the dry run's end go to standard error.
    std::vector<std::string> json = dry;
    // The copy ends in --dry-run. --json takes that place, and --dry-run goes back in behind it.
    json.back() = "--json";
    json.push_back("--dry-run");
    json.push_back("--verbose");
    const CliRun jsonRun = RunCli(json);
    // With these lines on standard error, standard output holds the JSON alone and can be parsed
    // whole.
    EXPECT_EQ(jsonRun.err, AsDryRun("checksum updated\n" + RunLines(plan.runs)));
    const nlohmann::json changes = nlohmann::json::parse(jsonRun.out, nullptr, false);
    ASSERT_TRUE(changes.is_array());
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0], nlohmann::json({{"colour", 15},
                                          {"before", ColourText(ColourFromBgr555(GameRomColour(7, 15)))},
                                          {"after", "#FFADC6"},
                                          {"changed", true}}));
    // A colour that stays as it is gets an item all the same, with "changed" false.
    EXPECT_EQ(changes[1]["changed"], false);
    EXPECT_FILE_EQ(before, rom_.Read());

    // Without its last argument, --dry-run, this is the command that writes. It is used once more
    // below to show that a repeat changes nothing.
    dry.pop_back();
    const CliRun write = RunCli(dry);
    EXPECT_EQ(write.exitCode, 0) << write.err;
    EXPECT_EQ(write.out, lines);
    EXPECT_EQ(write.err, "");
    EXPECT_FILE_EQ(expected, rom_.Read());

    // Again: every colour is what it asks for already, and nothing is written.
    const CliRun again = RunCli(dry);
    EXPECT_EQ(again.exitCode, 0);
    // No "checksum updated" follows, since nothing was written. The request still says #FFadC7, so
    // the comparison must be made after the low bits are dropped.
    EXPECT_EQ(again.out, "colour 15: #FFADC6 ($62BF), unchanged\ncolour 3: " + Palette7Colour(3) +
                             ", unchanged\ncolour 0: #080808 ($0421), unchanged\n");
    EXPECT_FILE_EQ(expected, rom_.Read());
}

// An unknown command is a usage error, exit code 1, and must not touch the ROM it is given.
// --version has to work without a ROM.
TEST_F(CliPictureTest, AnUnknownCommandNamesItselfAndVersionPrintsTheVersion)
{
    const Bytes before = rom_.Read();
    const CliRun unknown = RunCli({"frobnicate", rom_.path()});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "vorlin-cli: unknown command 'frobnicate'\n");
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "vorlin-cli 1.0.0.1\n");
    EXPECT_EQ(version.err, "");
    EXPECT_FILE_EQ(before, rom_.Read());
}

// Adds the pictures and the short ROM that the commands must refuse. Members are set up in the
// order they are declared, and paths_ takes its paths from the others, so it has to stay last.
class CliPictureRefusalTest : public CliPictureTest
{
protected:
    // What the edit layer says of `request` on the fixture ROM.
    std::string PlanText(const ImportRequest& request) const
    {
        // The bytes that come back are dropped, as just the plan's refusal is wanted. Taking the
        // wording from here lets the cases test what the command adds to it, such as the advice to
        // use --expand or --overwrite.
        ImportPlan plan;
        ThroughEditLayer(GameRomImage(), [&](FILE* stream) {
            plan = PlanImport(stream, RomMap(kCopierHeaderSize), request, nullptr,
                              SumOf(stream, RomMap(kCopierHeaderSize)));
        });
        return ImportFailureText(plan);
    }

    // 100 x 50 is none of the six sizes that the refusal lists.
    ScratchFile odd_{".bmp", VividPicture(100, 50)};
    // This picture has a size the game uses, so the cases that import it must fail for their
    // address, entry or options.
    ScratchFile flat_{".bmp", MakePicture(32, 32, [](int, int) { return uint8_t{2}; })};
    ScratchFile rle_{".bmp", [] {
                         BmpDescription d;
                         // Compression 2 in a BMP header means run lengths of 4-bit pixels, a
                         // valid bitmap that the program does not read.
                         d.compression = 2;
                         return MakeBmp(d);
                     }()};
    // 17 colours, one more than a palette holds.
    ScratchFile truecolour_{".bmp", [] {
                                BmpDescription d;
                                d.bitCount = 24;
                                // Counting eight to a row, index 16 first comes up at x 0 of row
                                // 2, since 2 * 8 + 0 = 16. The refusals name that place, "0, 2",
                                // for the 17th colour.
                                d.pixel = [](int x, int y) { return static_cast<uint8_t>((y * 8 + x) % 17); };
                                // Steps of 8 in each part keep the 17 greys apart even at five
                                // bits a part: index 1 is 0x080808 and index 16 is 0x808080.
                                d.colour = [](int index) { return 0x080808u * static_cast<uint32_t>(index); };
                                return MakeBmp(d);
                            }()};
    // The ROM ends inside palette 31.
    ScratchFile short_{".smc", Bytes(GameRomImage().begin(), GameRomImage().begin() + 0xE6B00)};
    // A path for OUT whose folder does not exist, so no export can be written there.
    const std::string missingFolder_ = InMissingFolder("out.bmp");
    // clang-format off
    const std::map<std::string, std::string> paths_ = {
        {"{rom}", rom_.path()},   {"{odd}", odd_.path()},     {"{flat}", flat_.path()},
        {"{rle}", rle_.path()},   {"{short}", short_.path()}, {"{nofolder}", missingFolder_},
        {"{24bit}", truecolour_.path()}, {"{folder}", std::filesystem::path(missingFolder_).parent_path().string()},
    };
    // clang-format on
};

// Exit code 1 goes with a command line that does not fit together, 2 with values and files that
// are refused. Some cases are wrong in two ways and so fix the order of the checks: exporting
// entry 34 to a missing folder names the entry, and importing the 100 x 50 bitmap at BFFFFF names
// the picture. The short ROM has 944,896 bytes, 0xE6B00, and palette 31 starts at 0xE6AF4, so 12
// of its 32 bytes are there.
TEST_F(CliPictureRefusalTest, RefusesWithItsExitCodeAndMessageAndWritesNothing)
{
    // Shared by show, export and import. Import in place puts a line of its own in front of it.
    const std::string noPicture = "No picture: the size value is 0.";
    const std::string compressed = "Bitmap is compressed. This program will load only uncompressed bitmap files.";
    // clang-format off
    const ErrorCase cases[] = {
        {"show an entry past the table", {"show", "{rom}", "110"}, 2,
         "vorlin-cli: ENTRY \"110\": not an entry number from 0 to 109\n"},
        {"show no picture", {"show", "{rom}", "34", "--json"}, 2, "vorlin-cli: ENTRY \"34\": " + noPicture + "\n"},
        {"show a pointer outside", {"show", "{rom}", "35"}, 2,
         "vorlin-cli: ENTRY \"35\": The pointer $123456 is outside the ROM.\n"},
        {"show the wrong length", {"show", "{rom}", "38"}, 2,
         "vorlin-cli: ENTRY \"38\": The picture's stream decodes to 512 bytes; size value 4 (64 x 64) takes 2,048.\n"},
        {"show without an entry", {"show", "{rom}"}, 1, ""},
        {"export no picture", {"export", "{rom}", "34", "{nofolder}"}, 2,
         "vorlin-cli: ENTRY \"34\": " + noPicture + "\n"},
        {"export in palette 32", {"export", "{rom}", "3", "{nofolder}", "--palette", "32"}, 2,
         "vorlin-cli: --palette \"32\": not a palette number from 0 to 31\n"},
        {"export into a missing folder", {"export", "{rom}", "3", "{nofolder}"}, 2,
         "vorlin-cli: OUT \"{nofolder}\": No file can be made in the folder {folder}\n{reason}\n"},
        {"export a PNG into a missing folder", {"export", "{rom}", "3", "{nofolder}.PNG"}, 2,
         "vorlin-cli: OUT \"{nofolder}.PNG\": No file can be made in the folder {folder}\n{reason}\n"},
        {"import at a typo", {"import", "{rom}", "3", "{flat}", "--at", "C8000G"}, 2,
         "vorlin-cli: --at \"C8000G\": not a hexadecimal address, in-place or free\n"},
        {"import in palette x", {"import", "{rom}", "3", "{flat}", "--palette", "x"}, 2,
         "vorlin-cli: --palette \"x\": not a palette number from 0 to 31\n"},
        {"import a bitmap of no size of the game's", {"import", "{rom}", "3", "{odd}", "--at", "BFFFFF"}, 2,
         "vorlin-cli: PICTURE \"{odd}\": The picture is 100 x 50.\n"
         "The game's pictures are 32 x 32, 64 x 32, 32 x 64, 64 x 64, 128 x 64 or 128 x 128.\n"},
        {"import a compressed bitmap", {"import", "{rom}", "3", "{rle}"}, 2,
         "vorlin-cli: PICTURE \"{rle}\": " + compressed + "\n"},
        {"import a 24-bit bitmap of 17 colours with its colours", {"import", "{rom}", "3", "{24bit}", "--palette", "3"}, 2,
         "vorlin-cli: PICTURE \"{24bit}\": The picture has 17 colours, more than the 16 of a palette: the 17th is "
         "first met at 0, 2.\nSave the picture with 16 colours or fewer.\n"},
        {"import in place of no picture", {"import", "{rom}", "34", "{flat}"}, 2,
         "vorlin-cli: ENTRY \"34\": The picture cannot be imported in place.\n" + noPicture + "\n"},
        {"import in place, named, of no picture", {"import", "{rom}", "34", "{flat}", "--at", "in-place"}, 2,
         "vorlin-cli: --at \"in-place\": The picture cannot be imported in place.\n" + noPicture + "\n"},
        {"import below the banks", {"import", "{rom}", "3", "{flat}", "--at", "BFFFFF", "--dry-run"}, 2,
         "vorlin-cli: --at \"BFFFFF\": Address out of range.\nThe picture must fit between $C00000 and $FFFFFF.\n"},
        {"import without a bitmap", {"import", "{rom}", "3"}, 1, ""},
        {"import past the end of a 3 MiB ROM without --expand", {"import", "{rom}", "3", "{flat}", "--at", "F20000"}, 2,
         "vorlin-cli: --at \"F20000\": " + PlanText(Request(3, flat_.path(), Placement::AtAddress, 0xF20000)) +
             " Add --expand to expand it.\n"},
        {"import where it is not free space", {"import", "{rom}", "3", "{flat}", "--at", "C80000"}, 2,
         "vorlin-cli: --at \"C80000\": " + PlanText(Request(3, flat_.path(), Placement::AtAddress, 0xC80000)) +
             " Add --overwrite to write the picture there all the same.\n"},
        {"import where it is not free space, --dry-run", {"import", "{rom}", "3", "{flat}", "--at", "C80000", "--dry-run"},
         2,
         "vorlin-cli: --at \"C80000\": " + PlanText(Request(3, flat_.path(), Placement::AtAddress, 0xC80000)) +
             " Add --overwrite to write the picture there all the same.\n"},
        {"import in place with --overwrite", {"import", "{rom}", "3", "{flat}", "--overwrite"}, 1,
         "vorlin-cli: --overwrite goes with an address: give it with --at HEX\n"},
        {"import in free space with --overwrite", {"import", "{rom}", "3", "{flat}", "--at", "free", "--overwrite"}, 1,
         "vorlin-cli: --overwrite goes with an address: give it with --at HEX\n"},
        {"import over the internal header, --overwrite given",
         {"import", "{rom}", "3", "{flat}", "--at", "C0FFF0", "--overwrite"}, 2,
         "vorlin-cli: --at \"C0FFF0\": " +
             PlanText(Request(3, flat_.path(), Placement::AtAddress, 0xC0FFF0, -1, true)) + "\n"},
        {"import over the pointer table, --overwrite given",
         {"import", "{rom}", "3", "{flat}", "--at", "CE6300", "--overwrite"}, 2,
         "vorlin-cli: --at \"CE6300\": " +
             PlanText(Request(3, flat_.path(), Placement::AtAddress, 0xCE6300, -1, true)) + "\n"},
        {"palette 32", {"palette", "{rom}", "32"}, 2, "vorlin-cli: N \"32\": not a palette number from 0 to 31\n"},
        {"palette outside a short ROM", {"palette", "{short}", "31"}, 2,
         "vorlin-cli: N \"31\": The palette lies outside the ROM file.\n"},
        {"palette from a compressed bitmap", {"palette", "{rom}", "3", "--from", "{rle}"}, 2,
         "vorlin-cli: --from \"{rle}\": " + compressed + "\n"},
        {"palette from a 24-bit bitmap of 17 colours", {"palette", "{rom}", "3", "--from", "{24bit}"}, 2,
         "vorlin-cli: --from \"{24bit}\": The picture has 17 colours, more than the 16 of a palette: the 17th is "
         "first met at 0, 2.\nSave the picture with 16 colours or fewer.\n"},
        {"palette --dry-run without --from", {"palette", "{rom}", "3", "--dry-run"}, 1, ""},
        {"palette --set without =", {"palette", "{rom}", "3", "--set", "5#FF0000"}, 2,
         "vorlin-cli: --set \"5#FF0000\": not a colour setting: give I=#RRGGBB\n"},
        {"palette --set colour 16", {"palette", "{rom}", "3", "--set", "1=#FF0000", "--set", "16=#FF0000"}, 2,
         "vorlin-cli: --set \"16=#FF0000\": not a colour of a palette from 0 to 15\n"},
        {"palette --set colour x", {"palette", "{rom}", "3", "--set", "x=#FF0000"}, 2,
         "vorlin-cli: --set \"x=#FF0000\": not a colour of a palette from 0 to 15\n"},
        {"palette --set a colour of five digits", {"palette", "{rom}", "3", "--set", "5=#FF000"}, 2,
         "vorlin-cli: --set \"5=#FF000\": not a colour: give #RRGGBB, six hexadecimal digits\n"},
        {"palette --set a colour without #", {"palette", "{rom}", "3", "--set", "5=FF0000"}, 2,
         "vorlin-cli: --set \"5=FF0000\": not a colour: give #RRGGBB, six hexadecimal digits\n"},
        {"palette --set a colour with a sign", {"palette", "{rom}", "3", "--set", "5=#+F0000", "--dry-run"}, 2,
         "vorlin-cli: --set \"5=#+F0000\": not a colour: give #RRGGBB, six hexadecimal digits\n"},
        {"palette --set a colour twice", {"palette", "{rom}", "3", "--set", "5=#FF0000", "--set", "05=#00FF00"}, 2,
         "vorlin-cli: --set \"05=#00FF00\": Colour 5 is asked for twice.\n"},
        {"palette --set with --from", {"palette", "{rom}", "3", "--set", "5=#FF0000", "--from", "{flat}"}, 2,
         "vorlin-cli: --set \"5=#FF0000\": --set and --from cannot both be given: the colours come from one or the "
         "other\n"},
        {"palette --set in a ROM shorter than the game's", {"palette", "{short}", "31", "--set", "5=#FF0000"}, 2,
         "vorlin-cli: ROM \"{short}\": The ROM file is cut short: 944,896 bytes, where the game's has 3,146,240.\n"},
        {"palette --set without a value", {"palette", "{rom}", "3", "--set"}, 1, ""},
        {"expand an unknown option", {"expand", "{rom}", "--size", "8"}, 1, ""},
    };
    // clang-format on
    for (const ErrorCase& c : cases)
        ExpectRefusal(c, paths_, missingFolder_);
}

#ifndef _WIN32
// Makes the writes fail by capping the size of files, then asks that the ROM be byte for byte what
// it was. The cap comes from a header that is left out on Windows, and so is the test.
TEST_F(CliPictureRefusalTest, FailedWritesAreReportedAndPutBack)
{
    const Bytes before = rom_.Read();
    ScratchFile large(".bmp", VividPicture(128, 128));
    CliRun imported;
    CliRun expanded;
    {
        // The cap leaves room for 100 more bytes, far less than the expansion needs. The block
        // ends before the results are judged, so the cap covers just the two runs.
        FileSizeLimit limit(before.size() + 100);
        // $EFFFF0 is 16 bytes before the end of a 3 MiB ROM, so the picture starts on bytes that
        // exist and runs on past them. --overwrite and --expand allow both, which leaves the write
        // itself as the one thing that can fail.
        imported = RunCli(
            {"import", rom_.path(), "3", large.path(), "--at", "EFFFF0", "--palette", "4", "--overwrite", "--expand"});
        expanded = RunCli({"expand", rom_.path()});
    }
    for (const CliRun& run : {imported, expanded})
    {
        // 3 stands for a failed write, apart from the 1 and 2 of the refusals.
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "vorlin-cli: ROM \"" + rom_.path() + "\": Error writing to the ROM file.\nFile too large\n");
    }
    // The comparison takes in the length too, so a ROM that had begun to grow must be cut back.
    EXPECT_FILE_EQ(before, rom_.Read());
}
#endif

} // namespace
