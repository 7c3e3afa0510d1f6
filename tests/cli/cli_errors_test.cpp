// vorlin-cli's refusals as a table: each case's exit code and message on
// standard error, nothing on standard output, and not one byte changed in
// any file the case names.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "cli_fixture.h"
#include "texts/words.h"

#ifndef _WIN32
#include "support/file_size_limit.h"
#endif

namespace {

// Runs the command-line program against small files made for the purpose and checks how it refuses
// or fails. Most cases are rows of one table, handed one after another to a shared check together
// with a map from names in braces to real paths. Two further tests need steps in order: first an
// insert that succeeds, then a snapshot of the ROM, then the run that must fail, and last a
// comparison with the snapshot. Exit code 1 stands for a bad command line, 2 for a refused value
// or file, and 3 for a write that failed midway.
const char kOutOfRange[] = "Address out of range.\nThe picture must fit between $C00000 and $FFFFFF.";

// GoogleTest builds a new fixture for each test, so the files below are made afresh and an insert
// in one test cannot reach another. Members are initialised in the order they are declared, and
// paths_ copies the paths of the files and missingFolder_. It must therefore stay after all of
// them.
class CliErrorTest : public CliTest
{
protected:
    // Titles are padded with blanks to 15 characters, and the title alone sets these images apart.
    // This one gets a message of its own, where the next gets the general one for an unrecognized
    // ROM.
    ScratchFile mother2_{".smc", MakeRomImage("MOTHER-2       ")};
    ScratchFile unknown_{".smc", MakeRomImage("SOME OTHER GAME")};
    // The title is there, the end of the pointer table is not.
    ScratchFile shortRom_{".smc", MakeRomImage("EARTH BOUND    ", 0xE6500)};
    // Two tiles of 8x8, at 48 bytes a record, take 96 bytes (0x60). The last address that fits is
    // thus $FFFFA0, whose run ends at $FFFFFF. From $FFFFA1 it would end at $1000000, which is why
    // the table tries that address.
    ScratchFile bmp_{".bmp", Picture(16, 8)};
    // Tall enough for twelve tiles but only 4 pixels wide, so it holds no whole tile. Its case
    // also gives the bad address BFFFFF, and expects the complaint about the picture: that check
    // has to come before the one on the address.
    ScratchFile tiny_{".bmp", Picture(4, 100)};
    // Wider than the 256 pixels allowed. It too is paired with the address BFFFFF, so the case
    // fails if the address is looked at before the dimensions.
    ScratchFile wide_{".bmp", Picture(300, 8)};
    ScratchFile eightBit_{".bmp", [] {
                              BmpDescription d;
                              // Only the depth departs from the description's defaults, so that
                              // nothing else can be the reason for the refusal.
                              d.bitCount = 8;
                              return MakeBmp(d);
                          }()};
    ScratchFile compressed_{".bmp", [] {
                                BmpDescription d;
                                // In a BMP header 2 means run-length encoding with 4 bits a pixel.
                                // The depth is left at its default, so the compression is what
                                // gets refused and not the number of colours.
                                d.compression = 2;
                                return MakeBmp(d);
                            }()};
    // An extract's output that is already there: a refusal must leave it.
    ScratchFile out_{".bmp", {'k', 'e', 'e', 'p'}};
    // Serves both as an input that cannot be opened and as an output that cannot be made. The
    // table also hands it to ExpectRefusal for every case.
    const std::string missingFolder_ = InMissingFolder("out.bmp");
    // clang-format off
    const std::map<std::string, std::string> paths_ = {
        {"{rom}", rom_.path()},           {"{mother2}", mother2_.path()}, {"{unknown}", unknown_.path()},
        {"{short}", shortRom_.path()},    {"{bmp}", bmp_.path()},         {"{tiny}", tiny_.path()},
        {"{wide}", wide_.path()},         {"{8bit}", eightBit_.path()},   {"{rle}", compressed_.path()},
        {"{out}", out_.path()},           {"{nofolder}", missingFolder_}, {"{no folder}", NoSuchFolderReason()},
    };
    // clang-format on
};

// A row holds a name for the case, the arguments, the exit code and the text expected on standard
// error. Names in braces stand for the paths in paths_, in the arguments and in the messages
// alike. Where two things are wrong at once, the message shows which check runs first, so
// reordering the program's checks breaks such rows. kOutOfRange has no newline at its end, so the
// rows that use it add one, and they start from a std::string because two character arrays cannot
// be joined with a plus.
TEST_F(CliErrorTest, RefusesWithItsExitCodeAndWritesNothing)
{
    // clang-format off
    const ErrorCase cases[] = {
        // Usage errors: the command line itself.
        {"no command", {}, 1, ""},
        {"unknown command", {"ups", "{rom}"}, 1, "vorlin-cli: unknown command 'ups'\n"},
        {"unknown option", {"list", "{rom}", "--xml"}, 1, ""},
        {"missing ROM", {"info"}, 1, ""},
        {"missing --at", {"insert", "{rom}", "{bmp}"}, 1, ""},
        {"missing --pointer", {"set", "{rom}", "3"}, 1, ""},
        {"--size without a value", {"set", "{rom}", "3", "--pointer", "C10000", "--size"}, 1, ""},
        {"an argument too many", {"info", "{rom}", "{bmp}"}, 1, ""},
        // The ROM refused, with the window's texts.
        {"unrecognized ROM", {"info", "{unknown}"}, 2, "vorlin-cli: ROM \"{unknown}\": This is an unrecognized ROM.\n"},
        {"Mother 2 listed", {"list", "{mother2}"}, 2,
         "vorlin-cli: ROM \"{mother2}\": This program does not work with the Mother 2 ROM.\n"},
        {"Mother 2 set", {"set", "{mother2}", "1", "--pointer", "C10000"}, 2,
         "vorlin-cli: ROM \"{mother2}\": This program does not work with the Mother 2 ROM.\n"},
        {"unrecognized ROM inserted", {"insert", "{unknown}", "{bmp}", "--at", "C10000"}, 2,
         "vorlin-cli: ROM \"{unknown}\": This is an unrecognized ROM.\n"},
        {"unrecognized ROM extracted", {"extract", "{unknown}", "--at", "C10000", "--size", "8x8", "{out}"}, 2,
         "vorlin-cli: ROM \"{unknown}\": This is an unrecognized ROM.\n"},
        {"ROM in a missing folder", {"set", "{nofolder}", "1", "--pointer", "C10000"}, 2,
         "vorlin-cli: ROM \"{nofolder}\": {nofolder} cannot be opened\n{no folder}\n"},
        {"ROM in a missing folder, only read", {"info", "{nofolder}"}, 2,
         "vorlin-cli: ROM \"{nofolder}\": {nofolder} cannot be opened\n{no folder}\n"},
        // Numbers that are not wholly numbers, and entries outside the table.
        {"entry 110", {"set", "{rom}", "110", "--pointer", "C10000"}, 2,
         "vorlin-cli: ENTRY \"110\": not an entry number from 0 to 109\n"},
        {"entry -1", {"set", "{rom}", "-1", "--pointer", "C10000"}, 2,
         "vorlin-cli: ENTRY \"-1\": not an entry number from 0 to 109\n"},
        {"entry with a letter", {"set", "{rom}", "1a", "--pointer", "C10000"}, 2,
         "vorlin-cli: ENTRY \"1a\": not an entry number from 0 to 109\n"},
        {"entry in hexadecimal", {"set", "{rom}", "0x1", "--pointer", "C10000"}, 2,
         "vorlin-cli: ENTRY \"0x1\": not an entry number from 0 to 109\n"},
        {"pointer with a typo", {"set", "{rom}", "1", "--pointer", "C8000G"}, 2,
         "vorlin-cli: --pointer \"C8000G\": not a hexadecimal number\n"},
        {"empty pointer", {"set", "{rom}", "1", "--pointer", ""}, 2, "vorlin-cli: --pointer \"\": not a hexadecimal number\n"},
        {"pointer past 32 bits", {"set", "{rom}", "1", "--pointer", "100000000"}, 2,
         "vorlin-cli: --pointer \"100000000\": not a hexadecimal number\n"},
        {"size with a blank after", {"set", "{rom}", "1", "--pointer", "C10000", "--size", "6 "}, 2,
         "vorlin-cli: --size \"6 \": not a decimal number\n"},
        {"size in hexadecimal", {"set", "{rom}", "1", "--pointer", "C10000", "--size", "0x6"}, 2,
         "vorlin-cli: --size \"0x6\": not a decimal number\n"},
        {"size 256", {"set", "{rom}", "1", "--pointer", "C10000", "--size", "256"}, 2,
         "vorlin-cli: --size \"256\": not a size value from 0 to 255\n"},
        {"size 999", {"set", "{rom}", "1", "--pointer", "C10000", "--size", "999"}, 2,
         "vorlin-cli: --size \"999\": not a size value from 0 to 255\n"},
        {"address with a blank inside", {"insert", "{rom}", "{bmp}", "--at", "C1 0000"}, 2,
         "vorlin-cli: --at \"C1 0000\": not a hexadecimal number\n"},
        {"address with a dollar", {"extract", "{rom}", "--at", "$C10000", "--size", "8x8", "{out}"}, 2,
         "vorlin-cli: --at \"$C10000\": not a hexadecimal number\n"},
        // The converter's checks, in their order and with its texts.
        {"bitmap missing", {"insert", "{rom}", "{nofolder}", "--at", "C10000"}, 2,
         "vorlin-cli: BMP \"{nofolder}\": Error opening bitmap file.\n"},
        {"bitmap too wide", {"insert", "{rom}", "{wide}", "--at", "BFFFFF"}, 2,
         "vorlin-cli: BMP \"{wide}\": Bitmap dimensions out of range.\nMaximum dimensions are 256x256.\n"},
        {"bitmap of 256 colours", {"insert", "{rom}", "{8bit}", "--at", "C10000"}, 2,
         "vorlin-cli: BMP \"{8bit}\": File is not a 16-color bitmap file.\n"},
        {"bitmap compressed", {"insert", "{rom}", "{rle}", "--at", "C10000"}, 2,
         "vorlin-cli: BMP \"{rle}\": Bitmap is compressed. This program will load only uncompressed bitmap files.\n"},
        {"no whole tile, at a bad address", {"insert", "{rom}", "{tiny}", "--at", "BFFFFF", "--dry-run"}, 2,
         "vorlin-cli: BMP \"{tiny}\": Nothing was inserted: the picture is smaller than one 8x8 tile.\n"},
        {"below the banks", {"insert", "{rom}", "{bmp}", "--at", "BFFFFF"}, 2,
         std::string("vorlin-cli: --at \"BFFFFF\": ") + kOutOfRange + "\n"},
        {"address -1", {"insert", "{rom}", "{bmp}", "--at", "-1"}, 2,
         std::string("vorlin-cli: --at \"-1\": ") + kOutOfRange + "\n"},
        {"one byte past bank FF", {"insert", "{rom}", "{bmp}", "--at", "FFFFA1"}, 2,
         std::string("vorlin-cli: --at \"FFFFA1\": ") + kOutOfRange + "\n"},
        // extract's own checks.
        {"size not whole tiles", {"extract", "{rom}", "--at", "C10000", "--size", "12x8", "{out}"}, 2,
         "vorlin-cli: --size \"12x8\": Picture size out of range.\n"
         "The width and height must be multiples of 8 from 8 to 256.\n"},
        {"size over 256", {"extract", "{rom}", "--at", "C10000", "--size", "8x264", "{out}"}, 2,
         "vorlin-cli: --size \"8x264\": Picture size out of range.\n"
         "The width and height must be multiples of 8 from 8 to 256.\n"},
        {"size of nothing", {"extract", "{rom}", "--at", "C10000", "--size", "0x8", "{out}"}, 2,
         "vorlin-cli: --size \"0x8\": Picture size out of range.\n"
         "The width and height must be multiples of 8 from 8 to 256.\n"},
        {"size without a height", {"extract", "{rom}", "--at", "C10000", "--size", "64", "{out}"}, 2,
         "vorlin-cli: --size \"64\": not a size WIDTHxHEIGHT in pixels\n"},
        {"size with a unit", {"extract", "{rom}", "--at", "C10000", "--size", "64x64px", "{out}"}, 2,
         "vorlin-cli: --size \"64x64px\": not a size WIDTHxHEIGHT in pixels\n"},
        {"extract past bank FF", {"extract", "{rom}", "--at", "FFFFF0", "--size", "8x8", "{out}"}, 2,
         std::string("vorlin-cli: --at \"FFFFF0\": ") + kOutOfRange + "\n"},
        {"no tile records there", {"extract", "{rom}", "--at", "C10000", "--size", "8x8", "{out}"}, 2,
         "vorlin-cli: --at \"C10000\": The bytes at $C10000 are not a tile record: its 0x01 bytes are not in place.\n"},
        {"records past the end", {"extract", "{rom}", "--at", "CE6500", "--size", "8x8", "{out}"}, 2,
         "vorlin-cli: --at \"CE6500\": The tile record at $CE6500 runs past the end of the ROM file.\n"},
        // Refused before the write is tried.
        {"entry past the end of a short ROM", {"set", "{short}", "100", "--pointer", "C10000"}, 2,
         "vorlin-cli: ENTRY \"100\": The table's entry of Enemy pic 100 lies past the end of the ROM file.\n"},
    };
    // clang-format on
    for (const ErrorCase& c : cases)
        ExpectRefusal(c, paths_, missingFolder_);
}

// An extract whose records are fine but whose bitmap's folder is not there
// is refused, the folder named, and leaves no file behind.
TEST_F(CliErrorTest, ExtractThatCannotWriteTheBitmap)
{
    // Without records at $C10000 the extract would be refused for what it finds there, as the
    // table's case "no tile records there" shows, and the folder would never matter.
    ASSERT_EQ(RunCli({"insert", rom_.path(), bmp_.path(), "--at", "C10000"}).exitCode, 0);
    // Taken after the insert, so that only changes made by the extract count.
    const Bytes before = rom_.Read();
    // The size is that of bmp_, so the extract asks for just the two records inserted above.
    const CliRun run = RunCli({"extract", rom_.path(), "--at", "C10000", "--size", "16x8", missingFolder_});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // The first line names the folder and not the file, and the system's own reason follows on a
    // line of its own.
    EXPECT_EQ(run.err, "vorlin-cli: OUT.bmp \"" + missingFolder_ + "\": No file can be made in the folder " +
                           std::filesystem::path(missingFolder_).parent_path().string() + "\n" + NoSuchFolderReason() +
                           "\n");
    EXPECT_FILE_EQ(before, rom_.Read());
    EXPECT_FALSE(std::filesystem::exists(missingFolder_));
}

#ifndef _WIN32
// Writes that fail for real, under a limit on the file size that the
// program inherits: exit code 3, the window's text, and nothing left written.
TEST_F(CliErrorTest, FailedWritesAreReportedAndPutBack)
{
    // 64 tiles of 48 bytes make a run of 3,072 bytes, long enough to start inside the file and go
    // well past its end.
    ScratchFile picture(".bmp", Picture(64, 64));
    // Done with no limit in force. These records are also what the extract further down reads, so
    // this insert has to succeed for both halves of the test.
    ASSERT_EQ(RunCli({"insert", rom_.path(), picture.path(), "--at", "C10000"}).exitCode, 0);
    const Bytes before = rom_.Read();
    // The run starts inside the file and fails once it passes the end plus 100 bytes.
    char address[16];
    // Turns a file offset into an address: less the 0x200 bytes of copier header, plus $C00000,
    // which together is plus 0xBFFE00. The run starts 1,000 bytes before the end of the file and
    // would finish 2,072 bytes after it. Eight hexadecimal digits and the final zero fit in the 16
    // characters.
    snprintf(address, sizeof address, "%X", static_cast<unsigned>(before.size() - 1000 + 0xBFFE00));
    CliRun inserted;
    {
        // The limit lies beyond the old end, so the run can overwrite the last 1,000 bytes and add
        // 100 more before a write fails. That leaves both old bytes and the old length to be put
        // back. The braces keep the limit to this one run, and the result is declared outside them
        // to be checked afterwards.
        FileSizeLimit limit(before.size() + 100);
        inserted = RunCli({"insert", rom_.path(), picture.path(), "--at", address});
    }
    EXPECT_EQ(inserted.exitCode, 3);
    EXPECT_EQ(inserted.out, "");
    EXPECT_EQ(inserted.err,
              "vorlin-cli: ROM \"" + rom_.path() + "\": Error writing to the ROM file.\nFile too large\n");
    // Covers the length as well as the contents: the overwritten bytes must be back and the added
    // ones gone.
    EXPECT_FILE_EQ(before, rom_.Read());

    // The bitmap of 2,166 bytes cannot be written whole.
    const std::string out = out_.path() + ".new.bmp";
    CliRun extracted;
    {
        // Room for the 118 bytes of headers and palette, but not for the 2,048 bytes of pixels
        // that follow (64 x 64 at half a byte each).
        FileSizeLimit limit(1000);
        extracted = RunCli({"extract", rom_.path(), "--at", "C10000", "--size", "64x64", out});
    }
    EXPECT_EQ(extracted.exitCode, 3);
    // The message names the output and not the ROM, since here it is the bitmap that could not be
    // written.
    EXPECT_EQ(extracted.err, "vorlin-cli: OUT.bmp \"" + out + "\": Error writing the bitmap file.\nFile too large\n");
    // The name was not in use before the run, so a file found here could only be a partly written
    // bitmap left behind.
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FILE_EQ(before, rom_.Read());
}
#endif

} // namespace
