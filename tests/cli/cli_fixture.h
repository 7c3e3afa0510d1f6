// The fixture of the command-line tests: a ROM file the test makes, bitmaps
// in the tests' colour pattern, vorlin-cli run on them, and the same edit
// through the edit layer.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cli/cli_process.h"
#include "edit/edit_fixture.h"
#include "io/crc32.h"
#include "io/file_failure.h"
#include "support/bmp_file.h"
#include "support/plain_checksum.h"
#include "support/png_file.h"
#include "support/rom_image.h"
#include "support/scratch_file.h"
#include "texts/words.h"

class CliTest : public testing::Test
{
protected:
    static Bytes Picture(int32_t width, int32_t height) { return MakePicture(width, height); }

    ScratchFile rom_{".smc", MakeRomImage("EARTH BOUND    ")};
};

// `edit` made through the edit layer on a file holding `before`: the file
// after it, for a command's file to be compared with.

inline Bytes ThroughEditLayer(const Bytes& before, const std::function<void(FILE*)>& edit)
{
    ScratchFile copy(".smc", before);
    FILE* stream = fopen(copy.c_str(), "rb+");
    EXPECT_NE(stream, nullptr);
    edit(stream);
    fclose(stream);
    return copy.Read();
}

// An indexed PNG of `width` x `height` that does not compress, in the
// default colours of support/png_file.h (palette 14's of the game-like ROM,
// entry 15's).
inline Bytes NoisePng(uint32_t width, uint32_t height)
{
    PngDescription d;
    d.width = width;
    d.height = height;
    d.pixel = [](int x, int y) {
        uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
        h ^= h >> 13;
        return (h * 0x5BD1E995u) >> 20 & 0x0F;
    };
    return MakePng(d);
}

// "DC9BB451".
inline std::string Crc32Hex(uint32_t crc)
{
    char text[16];
    snprintf(text, sizeof text, "%.8X", static_cast<unsigned>(crc));
    return text;
}

// The lines info ends with for an image of these cartridge contents (its
// copier header left out): the checksum stored and the one a plain sum
// gives, or none for another length than 3 or 4 MiB; the CRC-32 and the
// clean dump's name when it is its.
inline std::string InfoContentsLines(const Bytes& contents)
{
    char line[96];
    const unsigned stored = contents[0xFFDE] | contents[0xFFDF] << 8;
    if (contents.size() == 0x300000 || contents.size() == 0x400000)
        snprintf(line, sizeof line, "checksum: $%.4X stored, $%.4X computed\n", stored,
                 static_cast<unsigned>(PlainChecksumToWrite(contents)));
    else
        snprintf(line, sizeof line, "checksum: $%.4X stored, not computed (an image of %s bytes)\n", stored,
                 std::to_string(contents.size()).c_str());
    const uint32_t crc = Crc32(contents);
    return line + ("crc32: " + Crc32Hex(crc) + (crc == 0xDC9BB451 ? " (the clean EarthBound (USA) dump)" : "") + "\n");
}

// The system's words, as vorlin-cli gives them, for a file in a folder that
// is not there: Windows' for ERROR_PATH_NOT_FOUND (3), the C library's for ENOENT.
// What a dry run prints: what the run itself prints, then that it wrote nothing.
inline std::string AsDryRun(const std::string& out)
{
    return out + kDryRunEnd + "\n";
}

// What --verbose adds: each run, a line each.
inline std::string RunLines(const std::vector<PlannedRun>& runs, const RomMap& map = RomMap(kCopierHeaderSize))
{
    std::string lines;
    for (const PlannedRun& run : runs)
        lines += RunText(map, run.offset, run.bytes.size()) + "\n";
    return lines;
}

inline std::string NoSuchFolderReason()
{
#ifdef _WIN32
    return WindowsReason(3);
#else
    return SystemReason(ENOENT);
#endif
}

// A case of a table of refusals.
struct ErrorCase
{
    const char* name;
    // "{rom}" and the other names in braces stand for the fixture's paths.
    std::vector<std::string> arguments;
    int exitCode;
    // The whole message, braces replaced; empty for CLI11's usage messages,
    // which are only checked to be there. "{reason}" stands for the system's
    // words, which differ from system to system: one line, not empty.
    std::string message;
};

// Whether `text` is `expected` with its "{reason}" (if any) one line of words.
inline bool MatchesWithReason(const std::string& text, const std::string& expected)
{
    const size_t at = expected.find("{reason}");
    if (at == std::string::npos)
        return text == expected;
    const std::string before = expected.substr(0, at);
    const std::string after = expected.substr(at + 8);
    if (text.size() <= before.size() + after.size() || text.compare(0, before.size(), before) != 0 ||
        text.compare(text.size() - after.size(), after.size(), after) != 0)
        return false;
    const std::string words = text.substr(before.size(), text.size() - before.size() - after.size());
    return words.find('\n') == std::string::npos;
}

// `text` with every name of `paths` replaced by what it stands for.
inline std::string WithPaths(std::string text, const std::map<std::string, std::string>& paths)
{
    for (const auto& [name, path] : paths)
    {
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + path.size()))
            text.replace(at, name.size(), path);
    }
    return text;
}

// The contents of every file of `paths` that is there, by name (a folder
// among them is no file: it is left out).
inline std::map<std::string, Bytes> FileContents(const std::map<std::string, std::string>& paths)
{
    std::map<std::string, Bytes> contents;
    for (const auto& [name, path] : paths)
    {
        if (std::filesystem::is_regular_file(path))
            contents[name] = ReadWholeFile(path);
    }
    return contents;
}

// Runs one case of a table of refusals: its exit code and its message,
// nothing on standard output, no file of `paths` changed, and `neverMade`
// (a file in a folder that is not there) not made. The names of `unread`
// (a FIFO, a device) stand for their paths too, but are not read.
inline void ExpectRefusal(const ErrorCase& c, std::map<std::string, std::string> paths, const std::string& neverMade,
                          const std::map<std::string, std::string>& unread = {})
{
    SCOPED_TRACE(c.name);
    const std::map<std::string, std::string> compared = paths;
    paths.insert(unread.begin(), unread.end());
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments)
        arguments.push_back(WithPaths(argument, paths));
    const auto before = FileContents(compared);
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, "");
    if (c.message.empty())
        EXPECT_NE(run.err, "");
    else
        EXPECT_TRUE(MatchesWithReason(run.err, WithPaths(c.message, paths))) << run.err << "is not\n"
                                                                             << WithPaths(c.message, paths);
    EXPECT_EQ(FileContents(compared), before) << "a file changed";
    EXPECT_FALSE(std::filesystem::exists(neverMade));
}
