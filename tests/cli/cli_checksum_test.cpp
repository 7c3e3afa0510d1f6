// vorlin-cli checksum and info's checksum and CRC-32 lines as processes, on
// images of 3 and 4 MiB with and without a copier header, of other lengths,
// and on the stand-in for the clean dump; the pair against a plain sum; the
// fix writing its four bytes only when the pair is wrong, and its refusals.
#include <gtest/gtest.h>

#include <cstdio>

#include "cli_fixture.h"
#include "support/clean_dump_stand_in.h"
#include "support/game_rom.h"
#include "support/made_hack.h"

namespace {

// Offset of the pair in the contents without a copier header, at $C0FFDC: the complement's two
// bytes come first, then the checksum's, each low byte first. With a header the same bytes lie
// 0x200 further on, at 0x101DC.
constexpr size_t kPair = 0xFFDC;

// The header is the first 512 bytes of the game image; the contents follow unchanged, so every
// offset into them moves up by 0x200.
Bytes WithHeader(const Bytes& contents)
{
    Bytes image(GameRomImage().begin(), GameRomImage().begin() + 0x200);
    image.insert(image.end(), contents.begin(), contents.end());
    return image;
}

// What checksum prints of these contents, the computed checksum from a
// plain sum.
std::string ChecksumLines(const Bytes& contents)
{
    const unsigned complement = contents[kPair] | contents[kPair + 1] << 8;
    const unsigned stored = contents[kPair + 2] | contents[kPair + 3] << 8;
    char text[160];
    // The lengths are those without a copier header. Another length has no computed checksum, but
    // its stored pair is still printed, so the contents must reach past offset 0xFFDF.
    if (contents.size() != 0x300000 && contents.size() != 0x400000)
    {
        snprintf(text, sizeof text, "stored: $%.4X\ncomplement: $%.4X\ncomputed: none (an image of %s bytes)\n", stored,
                 complement, std::to_string(contents.size()).c_str());
        return text + std::string("the pair is not checked: the checksum is kept only for 3 and 4 MiB images\n");
    }
    const unsigned computed = PlainChecksumToWrite(contents);
    // Both halves must hold: for a computed $1234 the stored value must be $1234 and the
    // complement $EDCB. A right checksum beside a stale complement still makes the pair wrong.
    const bool right = stored == computed && complement == (computed ^ 0xFFFF);
    snprintf(text, sizeof text, "stored: $%.4X\ncomplement: $%.4X\ncomputed: $%.4X\nthe pair is %s\n", stored,
             complement, computed, right ? "right" : "wrong");
    return text;
}

// What --fix adds to the report. The sum is taken over the contents as they are before the fix,
// with the old pair still in them.
std::string FixLine(const Bytes& contents)
{
    const unsigned computed = PlainChecksumToWrite(contents);
    char text[96];
    snprintf(text, sizeof text, "writes checksum $%.4X and complement $%.4X at $C0FFDC to $C0FFDF\n", computed,
             computed ^ 0xFFFF);
    return text;
}

struct ImageCase
{
    const char* name;
    Bytes contents;
    // The contents are kept without a header so that the expected text can be worked out from them
    // alone; this says whether the test puts one in front when it writes the file.
    bool withHeader;
};

std::vector<ImageCase> ImageCases()
{
    Bytes sixMiB = WithoutCopierHeader(GameRomImage());
    sixMiB.resize(0x600000, 0x5A);
    Bytes wrongHack = MadeExpandedHack(CleanDumpStandIn());
    // One flipped bit moves the byte sum by one while the stored pair stays as it was, which turns
    // a right pair into a wrong one.
    wrongHack[0x3FFFFF] ^= 0x01;
    const Bytes small = MakeRomImage("EARTH BOUND    ");
    return {
        {"the game-like ROM, 3 MiB with a copier header", WithoutCopierHeader(GameRomImage()), true},
        {"the game-like ROM without one", WithoutCopierHeader(GameRomImage()), false},
        {"the stand-in for the clean dump", CleanDumpStandIn(), false},
        {"a 4 MiB hack whose pair is right", MadeExpandedHack(CleanDumpStandIn()), false},
        {"the hack with its last byte changed, with a copier header", wrongHack, true},
        {"6 MiB", sixMiB, true},
        {"up to the pointer table's end", Bytes(small.begin() + 0x200, small.end()), true},
    };
}

TEST(CliChecksumTest, InfoAndChecksumSayTheStoredPairTheComputedOneAndTheCrc)
{
    for (const ImageCase& c : ImageCases())
    {
        SCOPED_TRACE(c.name);
        const Bytes image = c.withHeader ? WithHeader(c.contents) : c.contents;
        ScratchFile rom(".smc", image);
        const CliRun info = RunCli({"info", rom.path()});
        EXPECT_EQ(info.exitCode, 0);
        EXPECT_EQ(info.err, "");
        // Title, length and copier header come before this line and are skipped here; what follows
        // must match to the last character and be the same with a header as without.
        const size_t tail = info.out.find("checksum: ");
        ASSERT_NE(tail, std::string::npos) << info.out;
        EXPECT_EQ(info.out.substr(tail), InfoContentsLines(c.contents));

        const CliRun checksum = RunCli({"checksum", rom.path()});
        EXPECT_EQ(checksum.exitCode, 0);
        EXPECT_EQ(checksum.out, ChecksumLines(c.contents));
        EXPECT_EQ(checksum.err, "");
        EXPECT_FILE_EQ(image, rom.Read());
    }
}

TEST(CliChecksumTest, FixWritesThePairOnlyWhenItIsWrong)
{
    for (bool withHeader : {true, false})
    {
        SCOPED_TRACE(withHeader ? "with a copier header" : "without one");
        const Bytes contents = WithoutCopierHeader(GameRomImage());
        const Bytes before = withHeader ? WithHeader(contents) : contents;
        ScratchFile rom(".smc", before);
        // The fixture's pair has to start out wrong, or --fix would have nothing to write and the
        // steps below would show nothing.
        ASSERT_NE(ChecksumLines(contents).find("the pair is wrong"), std::string::npos);

        const CliRun dry = RunCli({"checksum", rom.path(), "--fix", "--dry-run"});
        EXPECT_EQ(dry.exitCode, 0);
        EXPECT_EQ(dry.out, ChecksumLines(contents) + FixLine(contents) + "nothing written (dry run)\n");
        EXPECT_EQ(dry.err, "");
        EXPECT_FILE_EQ(before, rom.Read());

        // --verbose names the fix's one run: four bytes at $C0FFDC.
        const std::string run = withHeader ? "0x0101DC" : "0x00FFDC";
        // The run's offset counts the copier header, 0xFFDC + 0x200 = 0x101DC, while its addresses
        // do not change with it.
        const CliRun dryVerbose = RunCli({"checksum", rom.path(), "--fix", "--dry-run", "--verbose"});
        EXPECT_EQ(dryVerbose.out, ChecksumLines(contents) + FixLine(contents) + run +
                                      ": 4 bytes, $C0FFDC to $C0FFDF\nnothing written (dry run)\n");
        EXPECT_FILE_EQ(before, rom.Read());

        const CliRun fix = RunCli({"checksum", rom.path(), "--fix"});
        EXPECT_EQ(fix.exitCode, 0);
        EXPECT_EQ(fix.out, ChecksumLines(contents) + FixLine(contents));
        EXPECT_EQ(fix.err, "");
        const unsigned computed = PlainChecksumToWrite(contents);
        Bytes expected = before;
        const size_t at = (withHeader ? 0x200 : 0) + kPair;
        // Complement first, low bytes before high: a computed $1234 gives CB ED 34 12. The mask is
        // needed because ~ works on a whole unsigned and sets the bits above the lower 16 too.
        expected[at] = static_cast<uint8_t>(~computed & 0xFF);
        expected[at + 1] = static_cast<uint8_t>(~computed >> 8 & 0xFF);
        expected[at + 2] = static_cast<uint8_t>(computed & 0xFF);
        expected[at + 3] = static_cast<uint8_t>(computed >> 8);
        const Bytes after = rom.Read();
        EXPECT_FILE_EQ(expected, after);

        // The checksum is computed afresh from the fixed contents, so this also shows that writing
        // the pair does not change the sum it states.
        const Bytes fixed(after.begin() + (withHeader ? 0x200 : 0), after.end());
        ASSERT_NE(ChecksumLines(fixed).find("the pair is right"), std::string::npos);
        const CliRun again = RunCli({"checksum", rom.path(), "--fix"});
        EXPECT_EQ(again.exitCode, 0);
        EXPECT_EQ(again.out, ChecksumLines(fixed) + "nothing to write: the pair is right\n");
        EXPECT_FILE_EQ(after, rom.Read());
    }
}

TEST(CliChecksumTest, FixRefusesAnotherLengthAndDryRunNeedsFix)
{
    Bytes sixMiB = GameRomImage();
    sixMiB.resize(0x600200, 0x5A);
    ScratchFile other(".smc", sixMiB);
    ScratchFile rom(".smc", GameRomImage());
    ScratchFolder folder;
    // The scratch files' paths are known only at run time, so the cases name them in braces, in
    // arguments and messages alike.
    const std::map<std::string, std::string> paths = {{"{other}", other.path()}, {"{rom}", rom.path()}};
    const std::string notKept =
        "vorlin-cli: ROM \"{other}\": not fixed: the checksum is kept only for 3 and 4 MiB images\n";
    // clang-format off
    const ErrorCase cases[] = {
        {"6 MiB fixed", {"checksum", "{other}", "--fix"}, 2, notKept},
        {"6 MiB fixed in a dry run", {"checksum", "{other}", "--fix", "--dry-run"}, 2, notKept},
        {"a dry run without --fix", {"checksum", "{rom}", "--dry-run"}, 1, "vorlin-cli: --dry-run needs --fix\n"},
        {"--verbose without --fix", {"checksum", "{rom}", "--verbose"}, 1, "vorlin-cli: --verbose needs --fix\n"},
    };
    // clang-format on
    for (const ErrorCase& c : cases)
        ExpectRefusal(c, paths, folder / "never-made");
}

} // namespace
