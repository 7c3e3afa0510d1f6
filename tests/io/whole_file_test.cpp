// Files written whole or not at all: the old file kept whole on any
// failure, no temporary file left behind, a link written through and kept,
// never a file that is read, nor a ROM another Vorlin edits; and files read
// whole only up to their bound.
#include "io/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "io/file_handle.h"
#include "support/scratch_file.h"

#ifndef _WIN32
#include <sys/stat.h>

#include "support/file_size_limit.h"
#endif

namespace fs = std::filesystem;

namespace {

const Bytes kOld = {'o', 'l', 'd'};
const Bytes kNew(3000, 0x5A);

TEST(WholeFileTest, ReplacesTheFileAndLeavesNothingElseInItsFolder)
{
    ScratchFolder folder;
    const std::string path = folder / "out.png";
    EXPECT_FALSE(WriteFileWhole(path, kNew, {}).Failed());
    EXPECT_EQ(ReadWholeFile(path), kNew);
    WriteWholeFile(path, kOld);
#ifndef _WIN32
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
#endif
    EXPECT_FALSE(WriteFileWhole(path, kNew, {}).Failed());
    EXPECT_EQ(ReadWholeFile(path), kNew);
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"out.png"}));
#ifndef _WIN32
    struct stat status = {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u) << "the old file's permission bits are lost";
#endif
}

TEST(WholeFileTest, RefusesWhatItMayNotReplaceAndWritesNothing)
{
    ScratchFolder folder;
    const std::string rom = folder / "rom.smc";
    const std::string edited = folder / "edited.smc";
    WriteWholeFile(rom, kOld);
    WriteWholeFile(edited, kOld);
    FileHandle input = FileHandle::Open(rom, FileAccess::Read);
    FileHandle editor = FileHandle::Open(edited, FileAccess::Update);
    ASSERT_TRUE(editor.LockForEditing());
    struct Case
    {
        const char* name;
        std::string path;
        FileProblem problem;
    };
    std::vector<Case> cases = {
        {"the input", rom, FileProblem::SameAsInput},
        {"a ROM another Vorlin edits", edited, FileProblem::Locked},
        {"a folder", folder.path(), FileProblem::Folder},
#ifndef _WIN32
        {"a device", "/dev/null", FileProblem::Device},
        {"a symbolic link to the input", folder / "link.smc", FileProblem::SameAsInput},
        {"a hard link to the input", folder / "hard.smc", FileProblem::SameAsInput},
#endif
    };
#ifndef _WIN32
    fs::create_symlink(rom, folder / "link.smc");
    fs::create_hard_link(rom, folder / "hard.smc");
#endif
    const std::vector<std::string> names = folder.FileNames();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const FileFailure failure = WriteFileWhole(c.path, kNew, {input.AsInput()});
        EXPECT_EQ(failure.problem, c.problem);
        EXPECT_TRUE(IsRefusal(failure));
        EXPECT_EQ(ReadWholeFile(rom), kOld);
        EXPECT_EQ(ReadWholeFile(edited), kOld);
        EXPECT_EQ(folder.FileNames(), names);
    }
    EXPECT_EQ(WriteFileWhole(rom, kNew, {input.AsInput()}).inputPath, rom);
}

TEST(WholeFileTest, AFolderThatCannotHoldTheFileIsNamed)
{
    ScratchFolder folder;
    const std::string notThere = folder / "not-there";
    const FileFailure failure = WriteFileWhole(notThere + "/out.bmp", kNew, {});
    EXPECT_EQ(failure.problem, FileProblem::NoTemporaryFile);
    EXPECT_EQ(failure.path, fs::u8path(notThere).u8string());
    EXPECT_NE(failure.reason, "");
    EXPECT_FALSE(fs::exists(notThere));
}

#ifndef _WIN32
// A link into another folder: the file it points at is replaced, the
// temporary file made beside it, and the link stays a link.
TEST(WholeFileTest, WritesThroughALinkAndKeepsIt)
{
    ScratchFolder here;
    ScratchFolder there;
    WriteWholeFile(there / "target.png", kOld);
    fs::create_symlink(there / "target.png", here / "link.png");
    EXPECT_FALSE(WriteFileWhole(here / "link.png", kNew, {}).Failed());
    EXPECT_TRUE(fs::is_symlink(here / "link.png"));
    EXPECT_EQ(ReadWholeFile(there / "target.png"), kNew);
    EXPECT_EQ(here.FileNames(), (std::vector<std::string>{"link.png"}));
    EXPECT_EQ(there.FileNames(), (std::vector<std::string>{"target.png"}));
}

// A write cut short by a limit on the file's size, as a full disk cuts it:
// the old file whole, and no temporary file.
TEST(WholeFileTest, AFailedWriteKeepsTheOldFileWhole)
{
    ScratchFolder folder;
    const std::string path = folder / "out.bmp";
    WriteWholeFile(path, kOld);
    FileFailure failure;
    {
        FileSizeLimit limit(1000);
        failure = WriteFileWhole(path, kNew, {});
    }
    EXPECT_EQ(failure.problem, FileProblem::WriteFailed);
    EXPECT_EQ(failure.reason, SystemReason(EFBIG));
    EXPECT_EQ(ReadWholeFile(path), kOld);
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"out.bmp"}));
}
#endif

TEST(WholeFileTest, ReadsAFileWholeOnlyUpToItsBound)
{
    ScratchFile file(".png", kNew);
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(ReadFileWhole(file.path(), 3000, bytes).Failed());
    EXPECT_EQ(bytes, kNew);
    // 3 GiB, past what a stream's position reaches on Windows: its length
    // is all that is read of it.
    fs::resize_file(file.path(), uintmax_t{3} << 30);
    const FileFailure tooLarge = ReadFileWhole(file.path(), 3000, bytes);
    EXPECT_EQ(tooLarge.problem, FileProblem::TooLarge);
    EXPECT_EQ(tooLarge.length, int64_t{3} << 30);
    EXPECT_EQ(tooLarge.bound, 3000);
    EXPECT_TRUE(bytes.empty());
}

} // namespace
