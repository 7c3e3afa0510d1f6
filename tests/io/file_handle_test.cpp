// The file handle: only regular files are opened, whatever else a path
// names is refused at once with what it is, and the editing lock keeps two
// Vorlins apart without keeping anyone from the file's bytes.
#include "io/file_handle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scratch_file.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// Each path is tried for reading and for updating, and both must give a handle that is not open,
// whose failure holds the kind of problem and the path just as it was passed in.
TEST(FileHandleTest, RefusesWhatIsNoRegularFileWithWhatItIs)
{
    ScratchFolder folder;
    struct Case
    {
        const char* name;
        std::string path;
        FileProblem problem;
    };
    std::vector<Case> cases = {
        {"a folder", folder.path(), FileProblem::Folder},
        {"nothing there", folder / "missing.smc", FileProblem::Missing},
        {"in a folder that is not there", folder / "not-there/rom.smc", FileProblem::Missing},
        {"no name", "", FileProblem::Missing},
#ifdef _WIN32
        {"the null device", "NUL", FileProblem::Device},
#else
        {"a device", "/dev/zero", FileProblem::Device},
        // Opened without O_NONBLOCK, a FIFO no one writes to would hang the open.
        {"a named pipe", folder / "pipe", FileProblem::NamedPipe},
#endif
    };
#ifndef _WIN32
    // The pipe is made at the path of the last case, so that case must stay last in the list. Mode
    // 0600 gives its owner both reading and writing.
    ASSERT_EQ(mkfifo(cases.back().path.c_str(), 0600), 0);
#endif
    for (const Case& c : cases)
    {
        for (FileAccess access : {FileAccess::Read, FileAccess::Update})
        {
            SCOPED_TRACE(std::string(c.name) + (access == FileAccess::Read ? ", read" : ", update"));
            const FileHandle handle = FileHandle::Open(c.path, access);
            EXPECT_FALSE(handle.IsOpen());
            EXPECT_EQ(handle.Failure().problem, c.problem);
            EXPECT_EQ(handle.Failure().path, c.path);
            if (c.problem == FileProblem::Missing && !c.path.empty())
            {
                EXPECT_NE(handle.Failure().reason, "") << "the system's reason is lost";
            }
        }
    }
}

TEST(FileHandleTest, OpensARegularFileForEachUseAndANewOneOnlyWhereNoneIs)
{
    ScratchFile file(".bin", {1, 2, 3});
    {
        // Both handles are open on the file at once, and their scope ends before the file is read
        // back.
        FileHandle read = FileHandle::Open(file.path(), FileAccess::Read);
        ASSERT_TRUE(read.IsOpen());
        EXPECT_EQ(fgetc(read.Stream()), 1);
        FileHandle update = FileHandle::Open(file.path(), FileAccess::Update);
        ASSERT_TRUE(update.IsOpen());
        // The byte lands at position 0 and the other two stay, so opening for update neither
        // empties the file nor appends to it: 1, 2, 3 becomes 9, 2, 3.
        EXPECT_NE(fputc(9, update.Stream()), EOF);
        EXPECT_TRUE(update.FlushToDisk());
    }
    EXPECT_EQ(file.Read(), (Bytes{9, 2, 3}));
    EXPECT_FALSE(FileHandle::Open(file.path(), FileAccess::CreateNew).IsOpen()) << "a file there was opened as new";
    EXPECT_EQ(file.Read(), (Bytes{9, 2, 3}));
}

TEST(FileHandleTest, TheEditingLockKeepsAnotherVorlinOutButNoReaderOrWriter)
{
    ScratchFile rom(".smc", {1, 2, 3});
    FileHandle first = FileHandle::Open(rom.path(), FileAccess::Update);
    ASSERT_TRUE(first.IsOpen());
    // Opening for update takes no lock by itself; only LockForEditing does.
    EXPECT_FALSE(EditedByAnotherVorlin(rom.path()));
    ASSERT_TRUE(first.LockForEditing());
    EXPECT_TRUE(EditedByAnotherVorlin(rom.path()));

    // A second handle in this same process plays the other Vorlin, so the lock has to belong to
    // the handle: one held by the process as a whole would let both through.
    FileHandle second = FileHandle::Open(rom.path(), FileAccess::Update);
    ASSERT_TRUE(second.IsOpen());
    EXPECT_FALSE(second.LockForEditing());
    EXPECT_EQ(second.Failure().problem, FileProblem::Locked);
    // The lock's byte lies far past the end: the file's own bytes are free to all.
    EXPECT_EQ(fgetc(second.Stream()), 1);
    // C streams need a seek between a read and a following write. This one also goes back to the
    // start, so that the 7 replaces the 1.
    EXPECT_EQ(fseek(second.Stream(), 0, SEEK_SET), 0);
    EXPECT_NE(fputc(7, second.Stream()), EOF);
    EXPECT_TRUE(second.FlushToDisk());
    EXPECT_EQ(rom.Read(), (Bytes{7, 2, 3}));

    // Closing the holder frees the lock, and the handle refused before can take it without being
    // opened again.
    first.Close();
    EXPECT_FALSE(EditedByAnotherVorlin(rom.path()));
    EXPECT_TRUE(second.LockForEditing());
}

TEST(FileIdentityTest, KnowsAFileByAnyNameAndNoOtherFile)
{
    ScratchFolder folder;
    ScratchFile file(".smc", {1});
    // It holds the same single byte as the first file, so a match by content or size would wrongly
    // find it.
    ScratchFile other(".smc", {1});
    FileHandle open = FileHandle::Open(file.path(), FileAccess::Read);
    const std::vector<InputFile> inputs = {open.AsInput()};
    EXPECT_NE(InputAt(file.path(), inputs), nullptr);
    EXPECT_EQ(InputAt(other.path(), inputs), nullptr);
    EXPECT_EQ(InputAt(folder / "missing.smc", inputs), nullptr);
#ifndef _WIN32
    std::filesystem::create_symlink(file.path(), folder / "link.smc");
    // A hard link has no target to resolve, so comparing resolved paths would miss it; the file
    // itself must be compared.
    std::filesystem::create_hard_link(file.path(), folder / "hard.smc");
    EXPECT_NE(InputAt(folder / "link.smc", inputs), nullptr);
    EXPECT_NE(InputAt(folder / "hard.smc", inputs), nullptr);
#endif
}

} // namespace
