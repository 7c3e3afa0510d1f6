// vorlin-cli and the files it is given: what is no regular file, what is
// too large, a ROM cut short, a number with a sign, an output that is the
// ROM by any name, a ROM another Vorlin edits; each refused with its
// message and nothing written. And writes that fail or are cut off: the old
// output kept whole, no temporary file left, every entry not written in
// place showing its old picture or its new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "cli_fixture.h"
#include "edit/entry_picture.h"
#include "io/file_handle.h"
#include "support/game_rom.h"
#include "support/png_file.h"

#ifndef _WIN32
#include <sys/stat.h>

#include "support/file_size_limit.h"
#endif

namespace fs = std::filesystem;

namespace {

Bytes FlatPng(uint32_t width, uint32_t height)
{
    PngDescription d;
    d.width = width;
    d.height = height;
    d.pixel = [](int, int) { return 3u; };
    return MakePng(d);
}

class CliFilesTest : public testing::Test
{
protected:
    ScratchFile rom_{".smc", GameRomImage()};
    ScratchFolder folder_;
    ScratchFile picture_{".png", FlatPng(32, 32)};
};

TEST_F(CliFilesTest, AnOutputThatIsTheRomByAnyNameIsRefused)
{
    std::map<std::string, std::string> paths = {{"{rom}", rom_.path()}, {"{dir}", folder_.path()}};
    // clang-format off
    std::vector<ErrorCase> cases = {
        {"export over the ROM", {"export", "{rom}", "15", "{rom}"}, 2,
         "vorlin-cli: OUT \"{rom}\": {rom} is the same file as {rom}, which is being read\n"},
        {"extract over the ROM", {"extract", "{rom}", "--at", "C10000", "--size", "8x8", "{rom}"}, 2,
         "vorlin-cli: OUT.bmp \"{rom}\": {rom} is the same file as {rom}, which is being read\n"},
    };
    // clang-format on
#ifndef _WIN32
    paths["{link}"] = folder_ / "link.smc";
    paths["{hard}"] = folder_ / "hard.smc";
    fs::create_symlink(rom_.path(), paths["{link}"]);
    fs::create_hard_link(rom_.path(), paths["{hard}"]);
    ScratchFolder pictures;
    fs::create_symlink(rom_.path(), pictures / "Enemy pic 0.png");
    paths["{pictures}"] = pictures.path();
    paths["{picture 0}"] = pictures / "Enemy pic 0.png";
    // clang-format off
    cases.insert(cases.end(), {
        {"export through a symbolic link", {"export", "{rom}", "15", "{link}"}, 2,
         "vorlin-cli: OUT \"{link}\": {link} is the same file as {rom}, which is being read\n"},
        {"export over a hard link", {"export", "{rom}", "15", "{hard}"}, 2,
         "vorlin-cli: OUT \"{hard}\": {hard} is the same file as {rom}, which is being read\n"},
        {"extract over a hard link", {"extract", "{rom}", "--at", "C10000", "--size", "8x8", "{hard}"}, 2,
         "vorlin-cli: OUT.bmp \"{hard}\": {hard} is the same file as {rom}, which is being read\n"},
        {"export-all over a link to the ROM", {"export-all", "{rom}", "{pictures}"}, 2,
         "vorlin-cli: DIR \"{pictures}\": Enemy pic 0.png: {picture 0} is the same file as {rom}, which is being "
         "read\n"},
    });
    // clang-format on
#endif
    for (const ErrorCase& c : cases)
        ExpectRefusal(c, paths, folder_ / "never-made");
    EXPECT_FILE_EQ(GameRomImage(), rom_.Read());
}

#ifndef _WIN32
TEST_F(CliFilesTest, AnExportThroughALinkReplacesWhatItPointsAtAndKeepsTheLink)
{
    ScratchFolder elsewhere;
    WriteWholeFile(elsewhere / "boss.png", {'o', 'l', 'd'});
    fs::create_symlink(elsewhere / "boss.png", folder_ / "boss.png");
    const CliRun run = RunCli({"export", rom_.path(), "15", folder_ / "boss.png"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ScratchFile expected(".png");
    ASSERT_EQ(RunCli({"export", rom_.path(), "15", expected.path()}).exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(folder_ / "boss.png"));
    EXPECT_FILE_EQ(expected.Read(), ReadWholeFile(elsewhere / "boss.png"));
    EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"boss.png"}));
    EXPECT_EQ(elsewhere.FileNames(), (std::vector<std::string>{"boss.png"}));
}
#endif

// What is not a regular file is refused before a byte is read: a FIFO no
// one writes to cannot hang a command.
TEST_F(CliFilesTest, WhatIsNoRegularFileIsRefusedWithWhatItIs)
{
    const std::map<std::string, std::string> paths = {{"{rom}", rom_.path()}, {"{dir}", folder_.path()}};
    // Never read by the test either: a read would hang or not end.
    std::map<std::string, std::string> unread;
#ifdef _WIN32
    unread["{device}"] = "NUL";
#else
    unread["{device}"] = "/dev/zero";
    unread["{fifo}"] = folder_ / "fifo";
    ASSERT_EQ(mkfifo(unread["{fifo}"].c_str(), 0600), 0);
#endif
    // clang-format off
    std::vector<ErrorCase> cases = {
        {"a folder as the ROM", {"info", "{dir}"}, 2, "vorlin-cli: ROM \"{dir}\": {dir} is a folder\n"},
        {"a folder as the ROM to edit", {"expand", "{dir}"}, 2, "vorlin-cli: ROM \"{dir}\": {dir} is a folder\n"},
        {"a folder as the picture", {"import", "{rom}", "3", "{dir}", "--dry-run"}, 2,
         "vorlin-cli: PICTURE \"{dir}\": {dir} is a folder\n"},
        {"a device as the ROM", {"list", "{device}"}, 2, "vorlin-cli: ROM \"{device}\": {device} is a device\n"},
        {"a device as the picture", {"palette", "{rom}", "3", "--from", "{device}", "--dry-run"}, 2,
         "vorlin-cli: --from \"{device}\": {device} is a device\n"},
        {"a device as the converter's bitmap", {"insert", "{rom}", "{device}", "--at", "C10000"}, 2,
         "vorlin-cli: BMP \"{device}\": Error opening bitmap file.\n"},
#ifndef _WIN32
        {"a FIFO as the ROM", {"show", "{fifo}", "3"}, 2, "vorlin-cli: ROM \"{fifo}\": {fifo} is a named pipe\n"},
        {"a FIFO as the ROM to edit", {"set", "{fifo}", "3", "--pointer", "C10000"}, 2,
         "vorlin-cli: ROM \"{fifo}\": {fifo} is a named pipe\n"},
        {"a FIFO as the picture", {"import", "{rom}", "3", "{fifo}"}, 2,
         "vorlin-cli: PICTURE \"{fifo}\": {fifo} is a named pipe\n"},
        {"a FIFO as the converter's bitmap", {"insert", "{rom}", "{fifo}", "--at", "C10000"}, 2,
         "vorlin-cli: BMP \"{fifo}\": Error opening bitmap file.\n"},
        {"a device to export to", {"export", "{rom}", "3", "/dev/null"}, 2,
         "vorlin-cli: OUT \"/dev/null\": /dev/null is a device\n"},
#endif
        {"a folder to export to", {"export", "{rom}", "3", "{dir}"}, 2, "vorlin-cli: OUT \"{dir}\": {dir} is a folder\n"},
    };
    // clang-format on
    for (const ErrorCase& c : cases)
        ExpectRefusal(c, paths, folder_ / "never-made", unread);
}

// Each bound is checked on the file's length, before anything of it is read.
TEST_F(CliFilesTest, FilesOverTheirBoundAreRefusedNamingTheSize)
{
    ScratchFile large(".smc", GameRomImage());
    fs::resize_file(large.path(), 0x200 + 0x800001);
    ScratchFile huge(".png", FlatPng(32, 32));
    fs::resize_file(huge.path(), 0x1000001);
    // Past room for a BPS patch of 8 MiB with every byte its own action, and
    // for IPS records up to 16 MiB and 64 KiB.
    ScratchFile patch(".bps", {'B', 'P', 'S', '1'});
    fs::resize_file(patch.path(), 0x2010001);
    const std::map<std::string, std::string> paths = {
        {"{rom}", rom_.path()}, {"{large}", large.path()}, {"{huge}", huge.path()}, {"{patch}", patch.path()}};
    const std::string largeText = "vorlin-cli: ROM \"{large}\": The file holds 8,388,609 bytes of cartridge contents: "
                                  "no ROM holds more than 8,388,608.\n";
    const std::string hugeText = "{huge} is too large: 16,777,217 bytes, where at most 16,777,216 are read\n";
    // clang-format off
    const ErrorCase cases[] = {
        {"a ROM over 8 MiB read", {"export-all", "{large}", "{rom}.pictures"}, 2, largeText},
        {"a ROM over 8 MiB edited", {"import", "{large}", "3", "{huge}"}, 2, largeText},
        {"a picture over 16 MiB", {"import", "{rom}", "3", "{huge}"}, 2, "vorlin-cli: PICTURE \"{huge}\": " + hugeText},
        {"a palette's picture over 16 MiB", {"palette", "{rom}", "3", "--from", "{huge}"}, 2,
         "vorlin-cli: --from \"{huge}\": " + hugeText},
        {"a clean ROM over 8 MiB", {"patch", "{large}", "{rom}", "{rom}.bps"}, 2,
         "vorlin-cli: CLEAN \"{large}\": The file holds 8,388,609 bytes of cartridge contents: no ROM holds more "
         "than 8,388,608.\n"},
        {"a patch over its bound", {"apply-patch", "{rom}", "{patch}", "{rom}.pictures"}, 2,
         "vorlin-cli: PATCH \"{patch}\": {patch} is too large: 33,619,969 bytes, where at most 33,619,968 are "
         "read\n"},
    };
    // clang-format on
    for (const ErrorCase& c : cases)
        ExpectRefusal(c, paths, rom_.path() + ".pictures");
    // Exactly 8 MiB of contents, behind its copier header, is a ROM.
    fs::resize_file(large.path(), 0x200 + 0x800000);
    EXPECT_EQ(RunCli({"info", large.path()}).exitCode, 0);
}

// Only set's pointer takes a sign, as the main window's Apply does; every
// other number with one is out of range.
TEST_F(CliFilesTest, ANumberWithASignIsOutOfRange)
{
    ScratchFile bmp(".bmp", MakePicture(8, 8));
    const std::map<std::string, std::string> paths = {
        {"{rom}", rom_.path()}, {"{picture}", picture_.path()}, {"{bmp}", bmp.path()}};
    const std::string outOfRange = "Address out of range.\nThe picture must fit between $C00000 and $FFFFFF.\n";
    // clang-format off
    const ErrorCase cases[] = {
        {"an entry that wraps to 1", {"show", "{rom}", "-4294967295"}, 2,
         "vorlin-cli: ENTRY \"-4294967295\": not an entry number from 0 to 109\n"},
        {"an entry with a plus", {"show", "{rom}", "+3"}, 2, "vorlin-cli: ENTRY \"+3\": not an entry number from 0 to 109\n"},
        {"palette -0", {"palette", "{rom}", "-0"}, 2, "vorlin-cli: N \"-0\": not a palette number from 0 to 31\n"},
        {"enemy +3", {"enemy", "{rom}", "+3"}, 2, "vorlin-cli: N \"+3\": not an enemy number from 0 to 230\n"},
        {"the picture of enemy 3", {"enemy", "{rom}", "3", "--picture", "-1"}, 2,
         "vorlin-cli: --picture \"-1\": not an entry number from 0 to 109, nor none\n"},
        {"a colour index", {"palette", "{rom}", "3", "--set", "-1=#FF0000"}, 2,
         "vorlin-cli: --set \"-1=#FF0000\": not a colour of a palette from 0 to 15\n"},
        {"an address that wraps to $C80000", {"import", "{rom}", "3", "{picture}", "--at", "-FF380000"}, 2,
         "vorlin-cli: --at \"-FF380000\": " + outOfRange},
        {"the converter's address", {"insert", "{rom}", "{bmp}", "--at", "+C10000"}, 2,
         "vorlin-cli: --at \"+C10000\": " + outOfRange},
        {"an extract's address", {"extract", "{rom}", "--at", "-1", "--size", "8x8", "{rom}.bmp"}, 2,
         "vorlin-cli: --at \"-1\": " + outOfRange},
        {"a size value", {"set", "{rom}", "3", "--pointer", "C10000", "--size", "-1"}, 2,
         "vorlin-cli: --size \"-1\": not a size value from 0 to 255\n"},
        {"a picture's size", {"extract", "{rom}", "--at", "C10000", "--size", "+8x8", "{rom}.bmp"}, 2,
         "vorlin-cli: --size \"+8x8\": Picture size out of range.\nThe width and height must be multiples of 8 from 8 to "
         "256.\n"},
    };
    // clang-format on
    for (const ErrorCase& c : cases)
        ExpectRefusal(c, paths, rom_.path() + ".bmp");
}

// Vorlin's own edits refuse a ROM shorter than the game's; the title alone
// does not make a file of 70,000 bytes a ROM to expand or import into.
TEST_F(CliFilesTest, VorlinsOwnEditsRefuseARomCutShort)
{
    ScratchFile cut(".smc", MakeRomImage("EARTH BOUND    ", 70000));
    ScratchFolder pictures;
    WriteWholeFile(pictures / "Enemy pic 3.png", FlatPng(32, 32));
    const std::map<std::string, std::string> paths = {
        {"{cut}", cut.path()}, {"{picture}", picture_.path()}, {"{dir}", pictures.path()}};
    const std::string cutShort =
        "vorlin-cli: ROM \"{cut}\": The ROM file is cut short: 70,000 bytes, where the game's has 3,146,240.\n";
    // clang-format off
    const ErrorCase cases[] = {
        {"expand", {"expand", "{cut}"}, 2, cutShort},
        {"import, expanding first", {"import", "{cut}", "3", "{picture}", "--at", "free", "--expand"}, 2, cutShort},
        {"import in place", {"import", "{cut}", "3", "{picture}"}, 2, cutShort},
        {"import-all", {"import-all", "{cut}", "{dir}"}, 2, cutShort},
        {"a palette from a picture", {"palette", "{cut}", "3", "--from", "{picture}"}, 2, cutShort},
        {"a palette's colours", {"palette", "{cut}", "3", "--set", "1=#FF0000"}, 2, cutShort},
        {"an enemy given a picture", {"enemy", "{cut}", "3", "--picture", "4"}, 2, cutShort},
    };
    // clang-format on
    for (const ErrorCase& c : cases)
        ExpectRefusal(c, paths, pictures / "never-made");
}

TEST_F(CliFilesTest, TheConverterNeverWritesTheInternalHeader)
{
    ScratchFile bmp(".bmp", MakePicture(16, 16));
    const std::map<std::string, std::string> paths = {{"{rom}", rom_.path()}, {"{bmp}", bmp.path()}};
    const ErrorCase refused = {
        "the converter at $C0FF00",
        {"insert", "{rom}", "{bmp}", "--at", "C0FF00"},
        2,
        "vorlin-cli: --at \"C0FF00\": $C0FF00 to $C0FFBF overlaps the ROM's internal header ($C0FFB0 to $C0FFFF).\n"};
    ExpectRefusal(refused, paths, rom_.path() + ".never-made");
    EXPECT_EQ(RunCli({"info", rom_.path()}).exitCode, 0) << "the ROM is no longer recognised";
}

// Another Vorlin holds the ROM (here the test itself, with the lock the
// window takes): every command that writes is refused, every one that only
// reads still works.
TEST_F(CliFilesTest, ARomAnotherVorlinEditsIsNeitherWrittenNorReplaced)
{
    FileHandle editor = FileHandle::Open(rom_.path(), FileAccess::Update);
    ASSERT_TRUE(editor.LockForEditing());
    ScratchFile other(".smc", GameRomImage());
    FileHandle otherEditor = FileHandle::Open(other.path(), FileAccess::Update);
    ASSERT_TRUE(otherEditor.LockForEditing());
    ScratchFolder pictures;
    WriteWholeFile(pictures / "Enemy pic 3.png", FlatPng(32, 32));
    const std::map<std::string, std::string> paths = {
        {"{rom}", rom_.path()}, {"{other}", other.path()}, {"{picture}", picture_.path()}, {"{dir}", pictures.path()}};
    const std::string held = "vorlin-cli: ROM \"{rom}\": The ROM is being edited by another program.\n";
    // clang-format off
    const ErrorCase cases[] = {
        {"set", {"set", "{rom}", "3", "--pointer", "C10000"}, 2, held},
        {"expand", {"expand", "{rom}"}, 2, held},
        {"insert", {"insert", "{rom}", "{picture}", "--at", "F00000"}, 2, held},
        {"import", {"import", "{rom}", "3", "{picture}"}, 2, held},
        {"import-all", {"import-all", "{rom}", "{dir}"}, 2, held},
        {"palette", {"palette", "{rom}", "3", "--set", "1=#FF0000"}, 2, held},
        {"enemy", {"enemy", "{rom}", "3", "--palette", "4"}, 2, held},
        {"an export over another ROM being edited", {"export", "{rom}", "3", "{other}"}, 2,
         "vorlin-cli: OUT \"{other}\": The ROM is being edited by another program.\n"},
    };
    // clang-format on
    for (const ErrorCase& c : cases)
        ExpectRefusal(c, paths, pictures / "never-made");
    for (const std::vector<std::string>& reading : {std::vector<std::string>{"info", rom_.path()},
                                                    {"show", rom_.path(), "3"},
                                                    {"import", rom_.path(), "3", picture_.path(), "--dry-run"}})
    {
        SCOPED_TRACE(reading[0]);
        EXPECT_EQ(RunCli(reading).exitCode, 0);
    }
    editor.Close();
    EXPECT_EQ(RunCli({"enemy", rom_.path(), "3", "--palette", "4"}).exitCode, 0) << "the lock outlived its holder";
}

#ifndef _WIN32
// The game image expanded to 4 MiB, as the expansion leaves it.
Bytes ExpandedGameRom()
{
    Bytes image = GameRomImage();
    image.resize(0x400200, 0);
    return image;
}

// A limit on the size of files the program writes, as a full disk stops
// them: the output that was there stays whole, no temporary file is left,
// and export-all says which files it wrote before it stopped.
TEST_F(CliFilesTest, AnOutputThatCannotBeWrittenKeepsTheOldFile)
{
    // Enough for the messages, too little for the files.
    constexpr rlim_t kLimit = 400;
    const std::string out = folder_ / "boss.png";
    WriteWholeFile(out, {'o', 'l', 'd'});
    // Tile records to extract, past the game's bytes.
    ScratchFile bmp(".bmp", MakePicture(64, 64));
    ASSERT_EQ(RunCli({"insert", rom_.path(), bmp.path(), "--at", "F00000"}).exitCode, 0);
    CliRun exported;
    CliRun extracted;
    {
        FileSizeLimit limit(kLimit);
        exported = RunCli({"export", rom_.path(), "15", out});
        extracted = RunCli({"extract", rom_.path(), "--at", "F00000", "--size", "64x64", out});
    }
    EXPECT_EQ(exported.exitCode, 3);
    EXPECT_EQ(exported.err, "vorlin-cli: OUT \"" + out + "\": Error writing the PNG file.\nFile too large\n");
    EXPECT_EQ(extracted.exitCode, 3);
    EXPECT_EQ(extracted.err, "vorlin-cli: OUT.bmp \"" + out + "\": Error writing the bitmap file.\nFile too large\n");
    EXPECT_EQ(ReadWholeFile(out), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(folder_.FileNames(), (std::vector<std::string>{"boss.png"}));
    ScratchFile whole15(".png");
    ASSERT_EQ(RunCli({"export", rom_.path(), "15", whole15.path()}).exitCode, 0);
    ASSERT_GT(whole15.Read().size(), kLimit) << "the export fits under the limit";

    // The files export-all writes, in its order; a limit lets through the
    // first k of them and not the next, one as large as the largest of them
    // when that leaves room for the lines it prints.
    ScratchFolder whole;
    const CliRun all = RunCli({"export-all", rom_.path(), whole.path()});
    ASSERT_EQ(all.exitCode, 0);
    // The lines of the files written come first, one a file.
    std::vector<std::string> lines;
    for (size_t at = 0, end = 0; (end = all.out.find('\n', at)) != std::string::npos; at = end + 1)
    {
        const std::string line = all.out.substr(at, end - at);
        if (!fs::exists(whole / line.substr(0, line.find(':'))))
            break;
        lines.push_back(line);
    }
    const auto sizeOf = [&](const std::string& line) { return fs::file_size(whole / line.substr(0, line.find(':'))); };
    uintmax_t bound = 0;
    size_t stopped = 0;
    size_t printed = 0;
    for (; stopped < lines.size(); ++stopped)
    {
        bound = std::max(bound, sizeOf(lines[stopped]));
        printed += lines[stopped].size() + 1;
        if (stopped + 1 < lines.size() && sizeOf(lines[stopped + 1]) > bound && printed + 200 < bound)
            break;
    }
    ++stopped;
    ASSERT_LT(stopped, lines.size()) << "no limit stops export-all with room for its lines";
    ScratchFolder cut;
    WriteWholeFile(cut / lines[stopped].substr(0, lines[stopped].find(':')), {'o', 'l', 'd'});
    CliRun partly;
    {
        FileSizeLimit limit(static_cast<rlim_t>(bound));
        partly = RunCli({"export-all", rom_.path(), cut.path()});
    }
    EXPECT_EQ(partly.exitCode, 3);
    std::string written;
    for (size_t i = 0; i < stopped; ++i)
        written += lines[i] + "\n";
    EXPECT_EQ(partly.out, written);
    const std::string name = lines[stopped].substr(0, lines[stopped].find(':'));
    EXPECT_EQ(partly.err,
              "vorlin-cli: DIR \"" + cut.path() + "\": " + name + ": Error writing the PNG file.\nFile too large\n");
    EXPECT_EQ(ReadWholeFile(cut / name), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(cut.FileNames().size(), stopped + 1) << "a temporary file is left";
}

// The program stopped dead at each of its writes in turn (strace kills it at
// the Nth write): whatever it had written by then, no entry that was not
// written in place points at bytes not written yet: each shows the picture
// it had, or the one imported.
class CliStoppedWriteTest : public CliFilesTest
{
protected:
    void SetUp() override
    {
        if (system("strace -V >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "no strace (Debian's strace) to stop the program at a write";
    }

    static std::vector<EntryPicture> Pictures(const Bytes& image)
    {
        std::vector<EntryPicture> pictures;
        for (int entry = 0; entry < kSpriteEntryCount; ++entry)
            pictures.push_back(ReadEntryPictureIn(image, RomMap(kCopierHeaderSize), entry));
        return pictures;
    }

    static bool SamePicture(const EntryPicture& a, const EntryPicture& b)
    {
        return a.problem == b.problem && a.width == b.width && a.height == b.height && a.pixels == b.pixels;
    }

    // Runs `arguments` on `before` to its end, then stopped at its first
    // write, its second, and so on until a run is not stopped; after each,
    // every entry but those `unchecked` shows its picture of before or of
    // after. Entry 36 points at $F00000, past the end of the game's 3 MiB:
    // whatever is written there it shows, whole or not.
    void StopAtEachWrite(const Bytes& before, const std::vector<std::string>& arguments, std::vector<int> unchecked)
    {
        rom_.Write(before);
        const CliRun whole = RunCli(arguments);
        ASSERT_EQ(whole.exitCode, 0) << whole.err;
        const std::vector<EntryPicture> old = Pictures(before);
        const std::vector<EntryPicture> made = Pictures(rom_.Read());
        unchecked.push_back(kPointerPastEnd);
        int stops = 0;
        for (int write = 1; write < 5000; ++write)
        {
            rom_.Write(before);
            // The sanitizers' leak check cannot run under a tracer; the
            // program is checked for leaks by every other test.
            const CliRun stopped = RunCliUnder({"strace", "-f", "-qq", "-o", "/dev/null", "-e",
                                                "inject=write:signal=SIGKILL:when=" + std::to_string(write), "env",
                                                "ASAN_OPTIONS=detect_leaks=0"},
                                               arguments);
            if (stopped.exitCode != -1)
            {
                EXPECT_EQ(stopped.exitCode, 0) << stopped.err;
                break;
            }
            ++stops;
            const std::vector<EntryPicture> now = Pictures(rom_.Read());
            for (int entry = 0; entry < kSpriteEntryCount; ++entry)
            {
                if (std::find(unchecked.begin(), unchecked.end(), entry) != unchecked.end())
                    continue;
                const size_t e = static_cast<size_t>(entry);
                ASSERT_TRUE(SamePicture(now[e], old[e]) || SamePicture(now[e], made[e]))
                    << "stopped at write " << write << ", Enemy pic " << entry << " shows neither picture";
            }
        }
        EXPECT_GT(stops, 3) << "the program was not stopped at its writes";
    }
};

TEST_F(CliStoppedWriteTest, AnImportThatExpandsTheRomFirst)
{
    ScratchFile noise(".png", NoisePng(64, 64));
    StopAtEachWrite(GameRomImage(),
                    {"import", rom_.path(), "3", noise.path(), "--at", "free", "--expand", "--palette", "4"}, {});
}

TEST_F(CliStoppedWriteTest, AFolderImportInPlaceAndInFreeSpace)
{
    ScratchFolder pictures;
    // Entry 2 shows an empty picture: a noisy one does not fit where its
    // stream is and goes to free space. Entry 20's flat one fits, and is
    // written in place: it is not checked.
    WriteWholeFile(pictures / "Enemy pic 2.png", NoisePng(32, 32));
    const EntryPicture twenty = ReadEntryPictureIn(GameRomImage(), RomMap(kCopierHeaderSize), 20);
    WriteWholeFile(pictures / "Enemy pic 20.png",
                   FlatPng(static_cast<uint32_t>(twenty.width), static_cast<uint32_t>(twenty.height)));
    StopAtEachWrite(ExpandedGameRom(), {"import-all", rom_.path(), pictures.path(), "--palettes"}, {20});
}

// A read of the ROM that fails (strace fails the Nth read of the ROM's file
// with EIO): every command either gets past it as if it had not failed (a
// failed read ahead of a seek is read again by the C library), or exits 3
// with the system's reason; and the ROM is as it was, or as the whole run
// leaves it when the failed read came after its write. When every read from
// the first on fails, every command notices and exits 3. One test a
// command; "{picture}" and the others name the fixture's files.
struct ReadFailureCase
{
    const char* name;
    std::vector<std::string> command;
    bool withRecords; // the image with tile records at $C10000, for extract
};

class CliReadFailureTest : public CliStoppedWriteTest, public testing::WithParamInterface<ReadFailureCase>
{
};

// clang-format off
const ReadFailureCase kReadFailureCases[] = {
    {"Info", {"info"}, false},
    {"List", {"list"}, false},
    {"Set", {"set", "3", "--pointer", "C10000"}, false},
    {"Show", {"show", "3"}, false},
    {"Export", {"export", "3", "{out}"}, false},
    {"ExportAll", {"export-all", "{all}"}, false},
    {"Extract", {"extract", "--at", "C10000", "--size", "64x64", "{out.bmp}"}, true},
    {"Insert", {"insert", "{bmp}", "--at", "C10000"}, false},
    {"Import", {"import", "3", "{picture}"}, false},
    {"ImportAll", {"import-all", "{pictures}"}, false},
    {"Expand", {"expand"}, false},
    {"Palette", {"palette", "3"}, false},
    {"PaletteFrom", {"palette", "3", "--from", "{picture}"}, false},
    {"PaletteSet", {"palette", "3", "--set", "1=#FF0000"}, false},
    {"Enemies", {"enemies"}, false},
    {"Enemy", {"enemy", "26", "--palette", "4"}, false},
    {"Checksum", {"checksum"}, false},
    {"ChecksumFix", {"checksum", "--fix"}, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Commands, CliReadFailureTest, testing::ValuesIn(kReadFailureCases),
                         [](const testing::TestParamInfo<ReadFailureCase>& tested) { return tested.param.name; });

// Of `reads`, those a failure is injected at: every one of a command that
// reads little; of one that reads much (insert reads its records again for
// each group it writes, a read each), the first and the last 24 and 16
// spread between them.
std::vector<int> ReadsToFail(int reads)
{
    std::vector<int> chosen;
    for (int read = 1; read <= reads; ++read)
    {
        const bool spread = read > 24 && read <= reads - 24 && (read - 24) % ((reads - 48) / 16 + 1) == 0;
        if (reads <= 64 || read <= 24 || read > reads - 24 || spread)
            chosen.push_back(read);
    }
    return chosen;
}

TEST_P(CliReadFailureTest, ExitsThreeOrGetsPastIt)
{
    ScratchFile bmp(".bmp", MakePicture(64, 64));
    // Entry 20's picture of its own size, which fits where its stream is.
    ScratchFolder pictures;
    const EntryPicture twenty = ReadEntryPictureIn(GameRomImage(), RomMap(kCopierHeaderSize), 20);
    WriteWholeFile(pictures / "Enemy pic 20.png",
                   FlatPng(static_cast<uint32_t>(twenty.width), static_cast<uint32_t>(twenty.height)));
    const std::map<std::string, std::string> files = {
        {"{out}", folder_ / "out.png"}, {"{out.bmp}", folder_ / "out.bmp"}, {"{all}", folder_ / "all"},
        {"{bmp}", bmp.path()},          {"{picture}", picture_.path()},     {"{pictures}", pictures.path()},
    };
    const std::string log = folder_ / "reads.log";
    Bytes image = GameRomImage();
    if (GetParam().withRecords)
    {
        rom_.Write(image);
        ASSERT_EQ(RunCli({"insert", rom_.path(), bmp.path(), "--at", "C10000"}).exitCode, 0);
        image = rom_.Read();
    }
    std::vector<std::string> arguments = {GetParam().command.front(), rom_.path()};
    for (auto word = GetParam().command.begin() + 1; word != GetParam().command.end(); ++word)
        arguments.push_back(files.count(*word) != 0 ? files.at(*word) : *word);
    const auto traced = [&](const std::vector<std::string>& strace) {
        std::vector<std::string> wrapper = {"strace", "-f", "-qq", "-P", rom_.path(), "-e", "trace=read"};
        wrapper.insert(wrapper.end(), strace.begin(), strace.end());
        wrapper.insert(wrapper.end(), {"env", "ASAN_OPTIONS=detect_leaks=0"});
        return RunCliUnder(wrapper, arguments);
    };
    rom_.Write(image);
    const CliRun whole = traced({"-o", log});
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    const Bytes after = rom_.Read();
    const Bytes trace = ReadWholeFile(log);
    const int reads = static_cast<int>(std::count(trace.begin(), trace.end(), '\n'));
    const auto expectFailure = [&](const CliRun& run, const std::string& which) {
        EXPECT_EQ(run.exitCode, 3) << which << ": " << run.err;
        EXPECT_EQ(run.err.rfind("vorlin-cli: ROM \"" + rom_.path() + "\": ", 0), 0u) << which << ": " << run.err;
        EXPECT_NE(run.err.find(SystemReason(EIO)), std::string::npos) << which << ": " << run.err;
    };
    for (const int read : ReadsToFail(reads))
    {
        rom_.Write(image);
        const CliRun run = traced({"-o", "/dev/null", "-e", "inject=read:error=EIO:when=" + std::to_string(read)});
        const std::string which = "read " + std::to_string(read) + " of " + std::to_string(reads);
        const Bytes now = rom_.Read();
        EXPECT_TRUE(now == image || now == after) << which << " left another file";
        if (run.exitCode == 0)
            EXPECT_EQ(run.out, whole.out) << which;
        else
            expectFailure(run, which);
    }
    rom_.Write(image);
    expectFailure(traced({"-o", "/dev/null", "-e", "inject=read:error=EIO:when=1+"}), "every read");
    EXPECT_EQ(rom_.Read(), image) << "every read failed, and the ROM was written";
}
#endif

} // namespace
