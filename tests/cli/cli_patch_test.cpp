// vorlin-cli patch and apply-patch as processes: made edits of the stand-in
// for the clean dump (imports in place and in free space with the
// expansion, palettes, the last byte, a change across 0x454F46 of a file
// padded past it) patched in both formats and applied again give the edited
// ROM byte for byte, from a clean ROM with a copier header and without one,
// and the same hack in either form gives the same patch; a patch of no
// difference; every refusal with the output absent or as it was.
#include <gtest/gtest.h>

#include <functional>

#include "cli_fixture.h"
#include "patch/bps_format.h"
#include "patch/bps_make.h"
#include "patch/ips_make.h"
#include "support/clean_dump_stand_in.h"
#include "support/game_rom.h"
#include "support/made_bytes.h"
#include "support/made_hack.h"

namespace {

// The copier header is 512 bytes in front of the contents, so an offset into a headered file is
// 0x200 higher than the same place in the contents.
constexpr size_t kHeader = 0x200;
// Both commands are expected to print this after "base: " for either form of the clean file, so
// the CRC-32 has to be taken of the contents without the copier header.
const char kCleanDump[] = "CRC-32 DC9BB451, the clean EarthBound (USA) dump";

// The header is cut from the front of the fixture ROM. Clean file and ROM get the same one, so a
// headered result can be compared whole.
Bytes WithHeader(const Bytes& contents)
{
    // The two iterators come from separate calls, which is right only while GameRomImage gives the
    // same container each time.
    Bytes image(GameRomImage().begin(), GameRomImage().begin() + kHeader);
    image.insert(image.end(), contents.begin(), contents.end());
    return image;
}

// `withHeader` is taken on the caller's word, nothing is detected here. With true, the image must
// hold at least 0x200 bytes, or the copy would start past its end.
Bytes ContentsOf(const Bytes& image, bool withHeader)
{
    return withHeader ? Bytes(image.begin() + kHeader, image.end()) : image;
}

std::string Grouped(size_t value)
{
    std::string digits = std::to_string(value);
    // Commas go in from the right, so an insertion does not shift the places still to come:
    // "3145728" takes one at 4, then one at 1, giving "3,145,728". Stopping above 0 keeps "512"
    // from getting a comma in front, and the index is signed because it runs below 0.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

// The maximal runs where `rom` differs from `clean`, every byte past the
// clean end differing.
size_t ChangedRunCount(const Bytes& clean, const Bytes& rom)
{
    size_t runs = 0;
    bool inRun = false;
    // The loop runs over `rom`, so the bytes a shorter ROM lacks are not counted as a run.
    for (size_t i = 0; i < rom.size(); ++i)
    {
        // The length test comes first, so that clean[i] is not read past the end.
        const bool differs = i >= clean.size() || clean[i] != rom[i];
        // A run is counted at its first byte: changes at offsets 5, 6 and 9 make two runs, since
        // the equal bytes between them clear `inRun`.
        runs += differs && !inRun ? 1 : 0;
        inRun = differs;
    }
    return runs;
}

// The warning patch gives of a ROM of these contents, from a plain sum.
std::string ChecksumWarning(const Bytes& contents)
{
    // Other sizes are expected to bring no warning, so the case padded to 0x460000 bytes goes
    // without one.
    if (contents.size() != 0x300000 && contents.size() != 0x400000)
        return "";
    // Both words are stored low byte first, the complement at 0xFFDC and the checksum at 0xFFDE.
    // The copier header must be off already, or the reads would land 0x200 bytes too early in the
    // contents.
    const unsigned complement = contents[0xFFDC] | contents[0xFFDD] << 8;
    const unsigned stored = contents[0xFFDE] | contents[0xFFDF] << 8;
    const unsigned computed = PlainChecksumToWrite(contents);
    // The pair is right when the stored sum matches and the complement is that sum with its bits
    // inverted: $1234 goes with $EDCB. Either half being wrong brings the warning, though its text
    // shows just the sums.
    if (stored == computed && complement == (computed ^ 0xFFFF))
        return "";
    char text[160];
    snprintf(text, sizeof text,
             "vorlin-cli: warning: the ROM's checksum pair is wrong ($%.4X stored, $%.4X computed): the patched ROM "
             "will hold the same\n",
             stored, computed);
    return text;
}

// A made edit of the ROM at `path`, in the form `withHeader` says; the
// folder holds what it needs beside it.
struct HackCase
{
    const char* name;
    // The round trip calls this once on a headerless file and once on a headered one, and needs
    // the same contents from both.
    std::function<void(const std::string& path, bool withHeader, const ScratchFolder& folder)> make;
};

// An ASSERT in a void helper leaves the helper alone: the failure is recorded, but the caller goes
// on to its next command.
void ExpectRun(const std::vector<std::string>& arguments)
{
    const CliRun run = RunCli(arguments);
    ASSERT_EQ(run.exitCode, 0) << arguments[0] << ": " << run.err;
}

// The file's contents changed by `change`, its copier header kept.
void ChangeContents(const std::string& path, bool withHeader, const std::function<void(Bytes&)>& change)
{
    const Bytes image = ReadWholeFile(path);
    Bytes contents = ContentsOf(image, withHeader);
    change(contents);
    // The header is not carried over from the file but built again. It comes out the same because
    // the files edited here were made by WithHeader too.
    WriteWholeFile(path, withHeader ? WithHeader(contents) : contents);
}

// Entry 4's 32 x 32 picture, shorter compressed than entry 3's.
void ExportEntry4(const std::string& rom, const ScratchFolder& folder)
{
    ExpectRun({"export", rom, "4", folder / "picture.png"});
}

const std::vector<HackCase>& HackCases()
{
    // The list is built at the first call, so it is there when the suite's instantiation asks for
    // its size, whatever order globals are set up in.
    static const std::vector<HackCase> cases = {
        {"an import in place",
         [](const std::string& rom, bool, const ScratchFolder& folder) {
             // Entry 3 is given another entry's picture. Its own would leave the ROM as it is, and
             // the round trip demands a change.
             ExportEntry4(rom, folder);
             ExpectRun({"import", rom, "3", folder / "picture.png"});
         }},
        {"an import in free space with the expansion",
         [](const std::string& rom, bool, const ScratchFolder& folder) {
             ExportEntry4(rom, folder);
             ExpectRun({"import", rom, "5", folder / "picture.png", "--at", "free", "--expand"});
             // The ROM is 4 MiB long by now, a size ChecksumWarning judges, so with the pair right
             // patch has to be silent on standard error.
             ExpectRun({"checksum", rom, "--fix"});
         }},
        {"palettes",
         [](const std::string& rom, bool, const ScratchFolder&) {
             // Colours 3 and 0 are words six bytes apart, so one command asks for scattered small
             // changes and not for one block.
             ExpectRun({"palette", rom, "7", "--set", "3=#FF8040", "--set", "0=#102030"});
             ExpectRun({"palette", rom, "31", "--set", "15=#FFFFFF"});
         }},
        {"a change at the last byte",
         [](const std::string& rom, bool withHeader, const ScratchFolder&) {
             // XOR with 0xFF changes the byte whatever it held. No equal byte follows to close the
             // run, so the end of the contents has to close it.
             ChangeContents(rom, withHeader, [](Bytes& contents) { contents.back() ^= 0xFF; });
         }},
        {"a change across 0x454F46 of a file padded past it",
         [](const std::string& rom, bool withHeader, const ScratchFolder&) {
             ChangeContents(rom, withHeader, [](Bytes& contents) {
                 // From the clean end up all bytes are one run, which passes 0x454F46. Those three
                 // bytes are the letters "EOF", the mark that ends an IPS patch, so a record that
                 // starts exactly there could be read as the end.
                 contents.resize(0x460000, 0xFF);
                 const Bytes noise = Noise(16, 3);
                 // The noise starts at 0x454F3E, 8 bytes ahead of that offset, so bytes lost or
                 // shifted on either side of it show up against the 0xFF filling.
                 std::copy(noise.begin(), noise.end(), contents.begin() + 0x454F46 - 8);
             });
         }},
    };
    return cases;
}

// The parameter is an index into HackCases(), and the trace in the test adds the case's name to a
// failure.
class CliPatchRoundTripTest : public testing::TestWithParam<size_t>
{
};

// Range leaves out its end, so the indices stop at the last case and a case added to the list is
// picked up by itself. The start is size_t{0} because both ends must have one type.
INSTANTIATE_TEST_SUITE_P(Hacks, CliPatchRoundTripTest, testing::Range(size_t{0}, HackCases().size()));

// Makes the edit on both forms of the clean ROM. Then, for each format, it makes the patch from
// three pairings of forms and applies it to both clean files, comparing the bytes that the
// processes leave.
TEST_P(CliPatchRoundTripTest, PatchThenApplyGivesTheHackBackFromEitherForm)
{
    const HackCase& hack = HackCases()[GetParam()];
    SCOPED_TRACE(hack.name);
    const Bytes& clean = CleanDumpStandIn();
    ScratchFolder folder;
    // These arrays are indexed by `withHeader`: 0 is headerless, 1 has the copier header.
    const std::string cleanPath[2] = {folder / "clean.sfc", folder / "clean.smc"};
    const std::string romPath[2] = {folder / "hack.sfc", folder / "hack.smc"};
    Bytes rom[2];
    for (bool withHeader : {false, true})
    {
        const Bytes image = withHeader ? WithHeader(clean) : clean;
        WriteWholeFile(cleanPath[withHeader], image);
        WriteWholeFile(romPath[withHeader], image);
        // Each form gets a new folder, so the picture exported from one ROM cannot be taken for
        // the other's.
        ScratchFolder beside;
        hack.make(romPath[withHeader], withHeader, beside);
        rom[withHeader] = ReadWholeFile(romPath[withHeader]);
    }
    const Bytes contents = ContentsOf(rom[0], false);
    // What is expected below is computed from the headerless contents, so the two forms must agree
    // first.
    ASSERT_TRUE(contents == ContentsOf(rom[1], true)) << "the edit differs between the forms";
    // An edit that changed nothing would let the round trip pass without testing it.
    ASSERT_NE(contents, clean);

    for (const char* format : {"bps", "ips"})
    {
        SCOPED_TRACE(format);
        const std::string name = format == std::string("bps") ? "BPS" : "IPS";
        // Headerless from headerless, headered from headered, and headerless
        // clean for a headered ROM: the same patch.
        const std::pair<int, int> forms[] = {{0, 0}, {1, 1}, {0, 1}};
        Bytes patch;
        for (const auto& [cleanForm, romForm] : forms)
        {
            SCOPED_TRACE(testing::Message() << "clean form " << cleanForm << ", ROM form " << romForm);
            // No --format is given, so the ending of OUT picks the format. The pairings share one
            // path, so the second and third also replace a file that is there.
            const std::string out = folder / ("hack." + std::string(format));
            const CliRun made = RunCli({"patch", cleanPath[cleanForm], romPath[romForm], out});
            EXPECT_EQ(made.exitCode, 0) << made.err;
            const Bytes written = ReadWholeFile(out);
            // The first pairing sets the patch that the other two must equal.
            if (patch.empty())
                patch = written;
            EXPECT_FILE_EQ(patch, written);
            // Counted from the two ROMs and not from the patch. The last-byte case gives exactly
            // one run and so tests the singular wording.
            const size_t runs = ChangedRunCount(clean, contents);
            EXPECT_EQ(made.out, name + " patch: " + Grouped(written.size()) + " bytes, " + Grouped(runs) +
                                    (runs == 1 ? " changed run" : " changed runs") + "\nbase: " + kCleanDump + "\n");
            // A wrong pair brings a warning and no refusal: the exit code is still 0.
            EXPECT_EQ(made.err, ChecksumWarning(contents));
        }
        WriteWholeFile(folder / "made.patch", patch);

        for (bool withHeader : {false, true})
        {
            SCOPED_TRACE(withHeader ? "applied to a clean ROM with a copier header" : "applied to one without");
            const std::string out = folder / "patched.smc";
            // One patch serves both clean files. The form of CLEAN decides the form of the result.
            const CliRun applied = RunCli({"apply-patch", cleanPath[withHeader], folder / "made.patch", out});
            EXPECT_EQ(applied.exitCode, 0) << applied.err;
            // Unlike patch, apply-patch is expected to say nothing of a wrong pair, even where the
            // edit left one.
            EXPECT_EQ(applied.err, "");
            EXPECT_FILE_EQ(rom[withHeader], ReadWholeFile(out));
            // A BPS patch stores the sizes and CRC-32s of base and result. An IPS patch has no
            // such fields, so less can be checked and the text has to say so.
            const std::string checked =
                name == "BPS" ? "the patch's own CRC-32, the base's size and CRC-32, the result's size and CRC-32, the "
                                "result's header title"
                              : "the patch's records and the result's header title (an IPS patch holds no CRC-32 of "
                                "the base it was made from)";
            // Size and CRC-32 are those of the contents: the 512 bytes of header are named but not
            // counted.
            EXPECT_EQ(applied.out, name + " patch applied: " + Grouped(contents.size()) + " bytes of contents written" +
                                       (withHeader ? ", behind the clean ROM's 512-byte copier header" : "") +
                                       "\nbase: " + kCleanDump + "\nresult: CRC-32 " + Crc32Hex(Crc32(contents)) +
                                       "\nchecked: " + checked + "\n");
            // The clean file must come through unchanged, as the next format reads it again.
            EXPECT_FILE_EQ(clean, ContentsOf(ReadWholeFile(cleanPath[withHeader]), withHeader));
        }
    }
}

TEST(CliPatchTest, NoDifferenceStillWritesAPatchOfEachFormat)
{
    ScratchFolder folder;
    WriteWholeFile(folder / "clean.sfc", CleanDumpStandIn());
    WriteWholeFile(folder / "same.smc", WithHeader(CleanDumpStandIn()));
    const std::string warning = ChecksumWarning(CleanDumpStandIn());
    // The ROM has a header and CLEAN has none, so the header must not count as a difference. The
    // upper-case ending must still choose the format.
    const CliRun ips = RunCli({"patch", folder / "clean.sfc", folder / "same.smc", folder / "same.IPS"});
    EXPECT_EQ(ips.exitCode, 0);
    // The 8 bytes are the five of "PATCH" and the three of "EOF", with no record between them.
    EXPECT_EQ(ips.out, std::string("IPS patch: 8 bytes, 0 changed runs (no difference)\nbase: ") + kCleanDump + "\n");
    EXPECT_EQ(ips.err, warning);
    EXPECT_FILE_EQ(Bytes({'P', 'A', 'T', 'C', 'H', 'E', 'O', 'F'}), ReadWholeFile(folder / "same.IPS"));

    // --format decides over the name.
    const CliRun bps =
        RunCli({"patch", folder / "clean.sfc", folder / "same.smc", folder / "same.ips", "--format", "bps"});
    EXPECT_EQ(bps.exitCode, 0);
    // The 29 bytes are 4 of "BPS1", 4 for each of the two sizes, 1 for the empty metadata, 4 for
    // one action that copies the whole source, and 12 for three CRC-32s.
    EXPECT_EQ(bps.out, std::string("BPS patch: 29 bytes, 0 changed runs (no difference)\nbase: ") + kCleanDump + "\n");
    EXPECT_FILE_EQ(MakeBpsPatch(CleanDumpStandIn(), CleanDumpStandIn()).patch, ReadWholeFile(folder / "same.ips"));

    // With the pair written, no warning.
    ASSERT_EQ(RunCli({"checksum", folder / "same.smc", "--fix"}).exitCode, 0);
    const CliRun fixed = RunCli({"patch", folder / "clean.sfc", folder / "same.smc", folder / "fixed.bps"});
    EXPECT_EQ(fixed.exitCode, 0);
    EXPECT_EQ(fixed.err, "");
    // The plain sum confirms that --fix set the pair, so the silence above is the right answer.
    EXPECT_EQ(ChecksumWarning(ContentsOf(ReadWholeFile(folder / "same.smc"), true)), "");
}

// An import keeps the pair right, and a patch of it carries the pair: the
// ROM the patch makes needs no fix.
TEST(CliPatchTest, APatchOfAnImportCarriesThePair)
{
    ScratchFolder folder;
    WriteWholeFile(folder / "clean.sfc", CleanDumpStandIn());
    WriteWholeFile(folder / "hack.smc", WithHeader(CleanDumpStandIn()));
    WriteWholeFile(folder / "picture.bmp", MakePicture(64, 64));
    // The import also lengthens the ROM, so the pair has to be computed over the new length as
    // well as the new picture.
    const CliRun imported =
        RunCli({"import", folder / "hack.smc", "20", folder / "picture.bmp", "--at", "free", "--expand"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("; checksum updated\n"), std::string::npos) << imported.out;
    const Bytes hack = ReadWholeFile(folder / "hack.smc");
    // The second argument is the number of bytes in front of the contents: the header's size for
    // this file, 0 for the headerless result at the end.
    EXPECT_TRUE(PlainPairIsRight(hack, kCopierHeaderSize));
    const CliRun made = RunCli({"patch", folder / "clean.sfc", folder / "hack.smc", folder / "hack.bps"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(made.err, "") << "the pair is wrong";
    // CLEAN has no header here, so the result has none and is compared with the contents of the
    // hack.
    const CliRun applied = RunCli({"apply-patch", folder / "clean.sfc", folder / "hack.bps", folder / "made.sfc"});
    ASSERT_EQ(applied.exitCode, 0) << applied.err;
    EXPECT_FILE_EQ(ContentsOf(hack, true), ReadWholeFile(folder / "made.sfc"));
    EXPECT_TRUE(PlainPairIsRight(ReadWholeFile(folder / "made.sfc"), 0));
}

// Writes seven bits a byte, lowest first, with the high bit set on the last byte: 0 becomes 80,
// 127 becomes FF and 128 becomes 00 80.
void AppendBpsNumberForTest(Bytes& bytes, uint64_t value)
{
    while (true)
    {
        const uint8_t group = value & 0x7F;
        value >>= 7;
        if (value == 0)
        {
            bytes.push_back(0x80 | group);
            return;
        }
        bytes.push_back(group);
        // Each further byte starts its count one higher, so that no number has two spellings.
        // Without this step 128 would come out as 00 81.
        --value;
    }
}

// The lowest byte goes first: 0x12345678 is written as 78 56 34 12.
void AppendLittleEndian32(Bytes& bytes, uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

// A BPS patch of no action for `source` that declares a target of
// `targetSize` bytes, its own CRC-32 right.
Bytes BpsDeclaring(const Bytes& source, uint64_t targetSize)
{
    // The fields must follow the order of the format: mark, source size, target size, metadata
    // size, then the CRC-32s of source, target and patch.
    Bytes patch = {'B', 'P', 'S', '1'};
    AppendBpsNumberForTest(patch, source.size());
    AppendBpsNumberForTest(patch, targetSize);
    AppendBpsNumberForTest(patch, 0);
    AppendLittleEndian32(patch, Crc32(source));
    // The target's CRC-32 is a plain 0, which serves because the refusal is expected over the
    // declared size, before any result exists to compare.
    AppendLittleEndian32(patch, 0);
    // The sum is taken before the append changes `patch`, so it covers all the bytes ahead of it
    // and not itself.
    AppendLittleEndian32(patch, Crc32(patch));
    return patch;
}

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Writes one file for each entry of files_, runs commands that must be refused and checks that the
// folder is left as it was. Members are set up in the order they are declared, and files_ is built
// from hack_ and bps_, so those two must stay above it.
class CliPatchRefusalTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto& [name, bytes] : files_)
        {
            // "{clean}" loses its braces and becomes "clean.bin". That ending names no patch
            // format, so the patch cases give --format except where its absence is what is tested.
            paths_[name] = folder_ / (name.substr(1, name.size() - 2) + ".bin");
            WriteWholeFile(paths_[name], bytes);
        }
        // These names get a path but no file is written for them: one is the folder itself, the
        // other two must not exist.
        paths_["{dir}"] = folder_.path();
        paths_["{missing}"] = folder_ / "missing.smc";
        paths_["{new}"] = folder_ / "never-made.bin";
    }
    // Refused with OUT absent or as it was, and no other file made.
    void Expect(const std::vector<ErrorCase>& cases)
    {
        // The listing is taken before the first case and compared after the last, so a temporary
        // file left behind would show too.
        const std::vector<std::string> names = folder_.FileNames();
        for (const ErrorCase& c : cases)
            ExpectRefusal(c, paths_, paths_["{new}"]);
        EXPECT_EQ(folder_.FileNames(), names);
    }

    ScratchFolder folder_;
    const Bytes hack_ = MadeExpandedHack(CleanDumpStandIn());
    const Bytes bps_ = MakeBpsPatch(CleanDumpStandIn(), hack_).patch;
    std::map<std::string, Bytes> files_ = {
        {"{clean}", CleanDumpStandIn()},
        {"{rom}", hack_},
        {"{game}", GameRomImage()},
        {"{short}", Bytes(CleanDumpStandIn().begin(), CleanDumpStandIn().begin() + 0x200000)},
        {"{notrom}", MakeRomImage("NOT THE GAME   ", 0x300000)},
        {"{out}", Text("old")},
        {"{bps}", bps_},
        {"{ips}", MakeIpsPatch(CleanDumpStandIn(), hack_).patch},
        {"{damaged}",
         [this] {
             Bytes damaged = bps_;
             // One flipped bit is enough, as a CRC-32 catches any single-bit change. The copy
             // keeps bps_ whole for the other cases.
             damaged[damaged.size() / 2] ^= 0x01;
             return damaged;
         }()},
        {"{huge}", BpsDeclaring(CleanDumpStandIn(), 0x800001)},
        // A record of 5 bytes at 0x1000 with 2 of them; one of 2, and no end.
        {"{cut}", Joined({Text("PATCH"), {0x00, 0x10, 0x00, 0x00, 0x05}, Text("ab")})},
        {"{endless}", Joined({Text("PATCH"), {0x00, 0x10, 0x00, 0x00, 0x02}, Text("ab")})},
        {"{after}", Text("PATCHEOFx")},
        // Another title over the header's.
        {"{retitle}", Joined({Text("PATCH"), {0x00, 0xFF, 0xC0, 0x00, 0x0F}, Text("NOT THE GAME   EOF")})},
        {"{text}", Text("not a patch")},
    };
    // Names in braces in the cases below stand for these paths, in arguments and messages alike.
    // {reason} is not one of them.
    std::map<std::string, std::string> paths_;
};

// Exit code 1 goes with a missing or unknown format, 2 with files that cannot be used. Some cases
// write to {out}, which holds "old", and others to {new}, which does not exist, so both halves of
// "absent or as it was" are tested.
TEST_F(CliPatchRefusalTest, PatchRefusesWhatItCannotMakeAndWritesNothing)
{
    const std::string sameAs = " is the same file as ";
    // clang-format off
    Expect({
        {"an OUT of no patch's name", {"patch", "{clean}", "{rom}", "{out}"}, 1,
         "vorlin-cli: OUT \"{out}\": neither a .bps nor an .ips name: give --format bps or --format ips\n"},
        {"a format of no patch", {"patch", "{clean}", "{rom}", "{new}", "--format", "zip"}, 1,
         "vorlin-cli: --format \"zip\": not bps or ips\n"},
        {"a CLEAN that is not the game", {"patch", "{notrom}", "{rom}", "{out}", "--format", "bps"}, 2,
         "vorlin-cli: CLEAN \"{notrom}\": This is an unrecognized ROM.\n"},
        {"a ROM that is not the game", {"patch", "{clean}", "{notrom}", "{new}", "--format", "ips"}, 2,
         "vorlin-cli: ROM \"{notrom}\": This is an unrecognized ROM.\n"},
        {"a CLEAN that is not there", {"patch", "{missing}", "{rom}", "{new}", "--format", "bps"}, 2,
         "vorlin-cli: CLEAN \"{missing}\": {missing} cannot be opened\n{reason}\n"},
        {"over CLEAN", {"patch", "{clean}", "{rom}", "{clean}", "--format", "bps"}, 2,
         "vorlin-cli: OUT \"{clean}\": {clean}" + sameAs + "{clean}, which is being read\n"},
        {"over ROM", {"patch", "{clean}", "{rom}", "{rom}", "--format", "ips"}, 2,
         "vorlin-cli: OUT \"{rom}\": {rom}" + sameAs + "{rom}, which is being read\n"},
        {"into a folder", {"patch", "{clean}", "{rom}", "{dir}", "--format", "bps"}, 2,
         "vorlin-cli: OUT \"{dir}\": {dir} is a folder\n"},
        {"an IPS patch of a shorter ROM", {"patch", "{clean}", "{short}", "{out}", "--format", "ips"}, 2,
         "vorlin-cli: ROM \"{short}\": An IPS patch cannot make a file shorter: the ROM holds 2,097,152 bytes of "
         "contents, the clean ROM 3,145,728. A BPS patch can.\n"},
    });
    // clang-format on
}

// {cut} and {endless} carry the same two bytes and differ in the size they declare, 5 or 2, which
// decides whether the record or the end mark is found missing. {retitle} is well formed: it puts
// 15 bytes at 0x00FFC0 and is refused for the ROM it would make.
TEST_F(CliPatchRefusalTest, ApplyPatchRefusesEveryPatchThatFailsACheckAndWritesNothing)
{
    const std::string patchOf = "vorlin-cli: PATCH \"";
    // The message speaks of contents, so the fixture's copier header is taken off before the sum.
    // Its size equals the clean ROM's, which leaves the CRC-32 to tell the two apart.
    const std::string gameCrc = Crc32Hex(Crc32(WithoutCopierHeader(GameRomImage())));
    // clang-format off
    Expect({
        {"a BPS patch of another base", {"apply-patch", "{game}", "{bps}", "{out}"}, 2,
         "vorlin-cli: CLEAN \"{game}\": This patch was made from another ROM: it expects contents of 3,145,728 bytes "
         "with CRC-32 DC9BB451 (the clean EarthBound (USA) dump), and these are 3,145,728 bytes with CRC-32 " +
         gameCrc + ".\n"},
        {"a damaged BPS patch", {"apply-patch", "{clean}", "{damaged}", "{new}"}, 2,
         patchOf + "{damaged}\": The patch is damaged: its own CRC-32 does not match its bytes.\n"},
        {"a BPS target over 8 MiB", {"apply-patch", "{clean}", "{huge}", "{out}"}, 2,
         patchOf + "{huge}\": The patch makes a ROM of 8,388,609 bytes: no ROM holds more than 8,388,608.\n"},
        {"an IPS record cut short", {"apply-patch", "{clean}", "{cut}", "{new}"}, 2,
         patchOf + "{cut}\": The patch is cut short: a record ends inside its offset, its size or its bytes.\n"},
        {"an IPS patch without its end", {"apply-patch", "{clean}", "{endless}", "{out}"}, 2,
         patchOf + "{endless}\": The patch is cut short: it has no \"EOF\" after its last record.\n"},
        {"bytes after an IPS patch's end", {"apply-patch", "{clean}", "{after}", "{new}"}, 2,
         patchOf + "{after}\": The patch is malformed: bytes follow its \"EOF\".\n"},
        {"a patch that makes no ROM of the game", {"apply-patch", "{clean}", "{retitle}", "{out}"}, 2,
         patchOf + "{retitle}\": The patched ROM would be refused, so nothing was written: This is an unrecognized "
         "ROM.\n"},
        {"no patch", {"apply-patch", "{clean}", "{text}", "{new}"}, 2,
         patchOf + "{text}\": This is not an IPS or BPS patch: it starts with neither \"PATCH\" nor \"BPS1\".\n"},
        {"a patch that is not there", {"apply-patch", "{clean}", "{missing}", "{new}"}, 2,
         patchOf + "{missing}\": {missing} cannot be opened\n{reason}\n"},
        {"a CLEAN that is not the game", {"apply-patch", "{notrom}", "{ips}", "{out}"}, 2,
         "vorlin-cli: CLEAN \"{notrom}\": This is an unrecognized ROM.\n"},
        {"over CLEAN", {"apply-patch", "{clean}", "{ips}", "{clean}"}, 2,
         "vorlin-cli: OUT \"{clean}\": {clean} is the same file as {clean}, which is being read\n"},
        {"over the patch", {"apply-patch", "{clean}", "{bps}", "{bps}"}, 2,
         "vorlin-cli: OUT \"{bps}\": {bps} is the same file as {bps}, which is being read\n"},
        {"into a folder", {"apply-patch", "{clean}", "{bps}", "{dir}"}, 2,
         "vorlin-cli: OUT \"{dir}\": {dir} is a folder\n"},
    });
    // clang-format on
}

} // namespace
