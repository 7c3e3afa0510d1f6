// Each vorlin-cli command run as a process on files the test makes: what it
// prints, its exit code, and the whole ROM file before and after.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli_fixture.h"
#include "support/tile_decoder.h"

namespace {

// An entry's line as list and set print it.
std::string EntryLine(int index, uint32_t pointer, unsigned size)
{
    // Offsets and pointers are padded to six hex digits but not cut to them, so the pointer
    // FFFFFFFF prints with all eight. An entry takes five bytes: entry 1 lies at 0E64EE + 5 =
    // 0E64F3.
    char line[96];
    snprintf(line, sizeof line, "%d\tEnemy pic %d\t%.6X\t%.6X\t%u\n", index, index,
             static_cast<unsigned>(kSpriteTableStart + kSpriteEntrySize * index), static_cast<unsigned>(pointer), size);
    return line;
}

TEST_F(CliTest, InfoNamesTheTitleAndTheLength)
{
    struct Case
    {
        const char* title;
        size_t length;
        const char* out;
    };
    // The titles are 15 characters long, and the trailing spaces of the first are not printed. The
    // lengths count the copier header: 0x300200 is 3,145,728 + 512 = 3,146,240.
    const Case cases[] = {
        {"EARTH BOUND    ", kSpriteTableEnd, "title: EARTH BOUND\nlength: 943892 bytes\ncopier header: 512 bytes\n"},
        {"EARTH BOUND (J)", 0x300200, "title: EARTH BOUND (J)\nlength: 3146240 bytes\ncopier header: 512 bytes\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        rom_.Write(MakeRomImage(c.title, c.length));
        const Bytes before = rom_.Read();
        const CliRun run = RunCli({"info", rom_.path()});
        EXPECT_EQ(run.exitCode, 0);
        // The checksum and CRC-32 lines are worked out without the first 0x200 bytes, the copier
        // header.
        EXPECT_EQ(run.out, c.out + InfoContentsLines(Bytes(before.begin() + 0x200, before.end())));
        EXPECT_EQ(run.err, "");
        EXPECT_FILE_EQ(before, rom_.Read());
    }
}

TEST_F(CliTest, ListPrintsEveryEntryInTheWindowsFormats)
{
    const Bytes before = rom_.Read();
    const CliRun run = RunCli({"list", rom_.path()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    std::string expected;
    for (int index = 0; index < kSpriteEntryCount; ++index)
        expected += EntryLine(index, FixturePointer(index), FixtureSize(index));
    EXPECT_EQ(run.out, expected);
    // Two lines written out in full, the first and the last entry: the expected text above comes
    // from helpers, and a mistake shared with them would otherwise go unseen.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "0\tEnemy pic 0\t0E64EE\tC10000\t200\n");
    EXPECT_NE(run.out.find("\n109\tEnemy pic 109\t0E670F\tC16D6D\t91\n"), std::string::npos);
    EXPECT_FILE_EQ(before, rom_.Read());
}

TEST_F(CliTest, ListAsJsonParsesBackToTheSameEntries)
{
    const CliRun run = RunCli({"list", rom_.path(), "--json"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // With exceptions off, text that is not JSON gives a discarded value, so the test can print
    // the output instead of ending in a throw.
    const nlohmann::json entries = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(entries.is_discarded()) << run.out;
    ASSERT_TRUE(entries.is_array());
    ASSERT_EQ(entries.size(), size_t{kSpriteEntryCount});
    for (int index = 0; index < kSpriteEntryCount; ++index)
    {
        SCOPED_TRACE(index);
        const nlohmann::json& entry = entries[static_cast<size_t>(index)];
        ASSERT_TRUE(entry.is_object());
        // The count catches a field added to the five checked below.
        EXPECT_EQ(entry.size(), 5u);
        // Here offsets and pointers are JSON numbers, not the hex text of the plain list.
        for (const char* field : {"index", "offset", "pointer", "size"})
            EXPECT_TRUE(entry[field].is_number_integer()) << field << " is not a number";
        EXPECT_EQ(entry["index"], index);
        EXPECT_EQ(entry["description"], "Enemy pic " + std::to_string(index));
        EXPECT_EQ(entry["offset"], kSpriteTableStart + kSpriteEntrySize * index);
        EXPECT_EQ(entry["pointer"], FixturePointer(index));
        EXPECT_EQ(entry["size"], FixtureSize(index));
    }
}

TEST_F(CliTest, SetWritesTheEntryAsApplyDoes)
{
    struct Case
    {
        std::vector<std::string> arguments;
        size_t offset;
        // The entry's five bytes: the pointer in four, low byte first, then the size. D51234 with
        // size 255 becomes 34 12 D5 00 FF.
        Bytes written;
        std::string out;
    };
    const Case cases[] = {
        // The main window's Apply of "d51234" and "255", the largest size value.
        {{"1", "--pointer", "d51234", "--size", "255"},
         0xE64F3,
         {0x34, 0x12, 0xD5, 0x00, 0xFF},
         EntryLine(1, 0xD51234, 255)},
        {{" 109", "--pointer", " 0xC80000", "--size", " 6"},
         0xE670F,
         {0x00, 0x00, 0xC8, 0x00, 0x06},
         EntryLine(109, 0xC80000, 6)},
        // The pointer's minus sign counts as Apply's field counts it: -1 is $FFFFFFFF.
        {{"2", "--pointer", "-1", "--size", "0"}, 0xE64F8, {0xFF, 0xFF, 0xFF, 0xFF, 0x00}, EntryLine(2, 0xFFFFFFFF, 0)},
        // Without --size the size stays as the file holds it.
        {{"0", "--pointer", "C1ABCD"},
         0xE64EE,
         {0xCD, 0xAB, 0xC1, 0x00, FixtureSize(0)},
         EntryLine(0, 0xC1ABCD, FixtureSize(0))},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments[0]);
        rom_.Write(MakeRomImage("EARTH BOUND    "));
        Bytes expected = rom_.Read();
        // Only the entry's bytes are laid over the old file, so the whole-file comparison also
        // catches a byte written anywhere else.
        std::copy(c.written.begin(), c.written.end(), expected.begin() + static_cast<long>(c.offset));
        std::vector<std::string> arguments = {"set", rom_.path()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
        EXPECT_FILE_EQ(expected, rom_.Read());
    }
}

TEST_F(CliTest, InsertWritesTheRunAndPrintsIt)
{
    // 127 pixels hold 15 whole tiles of 8, and the last 7 columns are dropped: 15 x 8 = 120 tiles
    // of 48 bytes, 5,760 or 0x1680 bytes, ending at $C1167F.
    ScratchFile bmp(".bmp", Picture(127, 64));
    const Bytes before = rom_.Read();
    const char line[] = "120 tiles, 5,760 bytes, $C10000 to $C1167F\n";

    // The game's bytes below $F00000 are written over, with a warning.
    const char warning[] = "vorlin-cli: warning: not free space: 5,760 bytes of the game's code or data would be "
                           "overwritten\n";
    const CliRun dryRun = RunCli({"insert", rom_.path(), bmp.path(), "--at", "C10000", "--dry-run"});
    EXPECT_EQ(dryRun.exitCode, 0);
    EXPECT_EQ(dryRun.out, AsDryRun(line));
    EXPECT_EQ(dryRun.err, warning);
    EXPECT_FILE_EQ(before, rom_.Read());

    // --verbose names the one run the records take: its file offset, its
    // length and its addresses.
    const CliRun run = RunCli({"insert", rom_.path(), bmp.path(), "--at", "c10000", "--verbose"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string(line) + "0x010200: 5,760 bytes, $C10000 to $C1167F\n");
    EXPECT_EQ(run.err, warning);
    // $C10000 lies 0x10000 into the contents, at file offset 0x10200 behind the copier header.
    EXPECT_EQ(CheckTileRun(before, rom_.Read(), 0x10200, 15, 8, MixedColour), "");

    ScratchFile one(".bmp", Picture(8, 8));
    // The last place a tile fits: 48 bytes from $FFFFD0 end exactly at $FFFFFF.
    EXPECT_EQ(RunCli({"insert", rom_.path(), one.path(), "--at", "0xFFFFD0"}).out,
              "1 tile, 48 bytes, $FFFFD0 to $FFFFFF\n");
}

// extract of what insert wrote gives back a bitmap that insert turns into
// the same records again, elsewhere.
TEST_F(CliTest, ExtractGivesBackWhatInsertWrote)
{
    struct Case
    {
        int32_t width;
        int32_t height; // negative: a top-down source bitmap
        const char* size;
    };
    const Case cases[] = {
        {8, 8, "8x8"}, {24, 16, "24X16"}, {127, 64, "120x64"}, {40, -24, "40x24"}, {256, 256, "256x256"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.size);
        // Only whole tiles come back from extract: a width of 127 becomes 120.
        const int32_t wholeWidth = c.width / 8 * 8;
        // A negative height marks only the order of the rows, so -24 is 24 rows.
        const int32_t rows = std::abs(c.height);
        rom_.Write(MakeRomImage("EARTH BOUND    "));
        ScratchFile source(".bmp", Picture(c.width, c.height));
        const CliRun inserted = RunCli({"insert", rom_.path(), source.path(), "--at", "C10000"});
        ASSERT_EQ(inserted.exitCode, 0) << inserted.err;
        const Bytes afterInsert = rom_.Read();

        // The target already exists with one byte in it, so extract has to replace a file and not
        // only make one.
        ScratchFile extracted(".bmp", {'x'});
        const CliRun run = RunCli({"extract", rom_.path(), "--at", "C10000", "--size", c.size, extracted.path()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, inserted.out) << "extract read another run than insert wrote";
        EXPECT_EQ(run.err, "");
        EXPECT_FILE_EQ(afterInsert, rom_.Read());
        // The tests' own bitmap maker: bottom row first, the grey ramp palette.
        BmpDescription expected;
        expected.width = wholeWidth;
        expected.height = rows;
        expected.pixel = MixedColour;
        EXPECT_FILE_EQ(MakeBmp(expected), extracted.Read());

        // The second run starts 0x20000 bytes after the first, and the largest picture takes 32 x
        // 32 x 48 = 0xC000 bytes, so the two do not overlap and the first is still there to
        // compare with.
        const CliRun again = RunCli({"insert", rom_.path(), extracted.path(), "--at", "C30000"});
        EXPECT_EQ(again.exitCode, 0) << again.err;
        EXPECT_EQ(CheckTileRun(afterInsert, rom_.Read(), 0x30200, wholeWidth / 8, rows / 8, MixedColour), "");
        const Bytes after = rom_.Read();
        const size_t runLength = size_t{48} * (wholeWidth / 8) * (rows / 8);
        EXPECT_TRUE(std::equal(after.begin() + 0x10200, after.begin() + 0x10200 + static_cast<long>(runLength),
                               after.begin() + 0x30200))
            << "the second run differs from the first";
    }
}

// A file in the temporary folder whose whole path is UTF-8 with characters
// from outside any one code page.
class Utf8File
{
public:
    explicit Utf8File(const std::string& name, const Bytes& contents = {})
        : path_(std::filesystem::temp_directory_path() / std::filesystem::u8path(name))
    {
        // Written through a method because ASSERT macros return from the function they stand in
        // and do not compile in a constructor. A failure here ends Write, not the test.
        Write(contents);
    }
    ~Utf8File()
    {
        // The error_code form of remove reports a failure without throwing, which a destructor
        // must not do; a file that is already gone is no error.
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    std::string Utf8() const
    {
        // u8string gives std::string in C++17 and std::u8string in C++20; copying byte by byte
        // works for both.
        const auto text = path_.u8string();
        return std::string(text.begin(), text.end());
    }
    void Write(const Bytes& contents) const
    {
        FILE* file = Open(true);
        ASSERT_NE(file, nullptr);
        fwrite(contents.data(), 1, contents.size(), file);
        fclose(file);
    }
    // Gives empty contents when the file cannot be opened, so a missing file looks the same as an
    // empty one.
    Bytes Read() const
    {
        Bytes contents;
        FILE* file = Open(false);
        if (file == nullptr)
            return contents;
        // c is an int so that a byte 0xFF stays apart from EOF.
        for (int c = fgetc(file); c != EOF; c = fgetc(file))
            contents.push_back(static_cast<uint8_t>(c));
        fclose(file);
        return contents;
    }

private:
    FILE* Open(bool write) const
    {
#ifdef _WIN32
        // On Windows the path's own characters are wide; fopen would take the name in a code page
        // that may lack some of them.
        return _wfopen(path_.c_str(), write ? L"wb" : L"rb");
#else
        return fopen(path_.c_str(), write ? "wb" : "rb");
#endif
    }

    std::filesystem::path path_;
};

TEST_F(CliTest, TakesPathsWithAnyCharacters)
{
    // The names are UTF-8 bytes written as escapes, so they do not depend on how the compiler
    // reads the source, and their spaces also test that each path stays one argument.
    Utf8File rom("vorlin r\xC3\xB6m \xE5\x90\x8D\xE5\x89\x8D \xD0\xB8\xD0\xBC\xD1\x8F.smc",
                 MakeRomImage("EARTH BOUND (J)"));
    Utf8File bmp("vorlin bild \xC3\x9F \xE7\x94\xBB.bmp", Picture(16, 8));
    // Made empty first; extract then writes into it, and the destructor removes it.
    Utf8File out("vorlin aus \xC3\xB8 \xE5\x87\xBA.bmp");
    const Bytes before = rom.Read();

    const CliRun info = RunCli({"info", rom.Utf8()});
    EXPECT_EQ(info.exitCode, 0) << info.err;
    EXPECT_EQ(info.out, "title: EARTH BOUND (J)\nlength: 943892 bytes\ncopier header: 512 bytes\n" +
                            InfoContentsLines(Bytes(before.begin() + 0x200, before.end())));

    const CliRun inserted = RunCli({"insert", rom.Utf8(), bmp.Utf8(), "--at", "C20000"});
    EXPECT_EQ(inserted.exitCode, 0) << inserted.err;
    // 16 x 8 pixels are 2 tiles in 1 row, at $C20000, file offset 0x20200.
    EXPECT_EQ(CheckTileRun(before, rom.Read(), 0x20200, 2, 1, MixedColour), "");

    const CliRun extracted = RunCli({"extract", rom.Utf8(), "--at", "C20000", "--size", "16x8", out.Utf8()});
    EXPECT_EQ(extracted.exitCode, 0) << extracted.err;
    BmpDescription expected;
    expected.width = 16;
    expected.pixel = MixedColour;
    EXPECT_FILE_EQ(MakeBmp(expected), out.Read());

    // A message names the path as it was given.
    const std::string missing = rom.Utf8() + ".missing";
    const CliRun refused = RunCli({"list", missing});
    EXPECT_EQ(refused.exitCode, 2);
    // rfind from position 0 finds the text only at the very start, so the message may go on after
    // this line.
    EXPECT_EQ(refused.err.rfind("vorlin-cli: ROM \"" + missing + "\": " + missing + " cannot be opened\n", 0), 0u)
        << refused.err;
}

} // namespace
