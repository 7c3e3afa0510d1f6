// Files read or written whole.
#include "io/whole_file.h"

#include <filesystem>
#include <system_error>

#include "io/byte_stream.h"
#include "io/file_handle.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Links followed no further than the system itself follows them.
constexpr int kMostLinks = 40;

#ifdef _WIN32
// The first try and up to 20 more, with a 25 ms pause before each of those.
constexpr int kRenameAttempts = 20;
constexpr DWORD kRenamePauseMilliseconds = 25;
#endif

// The file `path` leads to: a symbolic link replaced by what it points at,
// as often as it is one.
fs::path LinkTarget(const std::string& path)
{
    fs::path target = fs::u8path(path);
    for (int link = 0; link < kMostLinks; ++link)
    {
        std::error_code error;
        // A path where nothing exists is no link either, so a file yet to be made comes back under
        // the name given.
        if (!fs::is_symlink(target, error))
            break;
        const fs::path to = fs::read_symlink(target, error);
        if (error)
            break;
        // A relative link counts from the folder the link is in, not from the working folder:
        // "/a/link" pointing at "b/c" leads to "/a/b/c".
        target = to.is_absolute() ? to : target.parent_path() / to;
    }
    return target;
}

FileProblem ProblemOfType(fs::file_type type)
{
    switch (type)
    {
    case fs::file_type::regular:
        return FileProblem::None;
    case fs::file_type::directory:
        return FileProblem::Folder;
    case fs::file_type::fifo:
        return FileProblem::NamedPipe;
    case fs::file_type::character:
    case fs::file_type::block:
        return FileProblem::Device;
    default:
        return FileProblem::NotRegular;
    }
}

// Why the file there may not be written over, as opening it for writing
// would have refused it; empty when it may.
std::string WriteRefusal(const fs::path& target)
{
#ifdef _WIN32
    // No attributes, as when the file is gone, is not a refusal here.
    const DWORD attributes = GetFileAttributesW(target.wstring().c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return WindowsReason(ERROR_ACCESS_DENIED);
    return std::string();
#else
    // The reason is read right after access() fails; CheckOutputFile clears the system error
    // before this call.
    return access(target.c_str(), W_OK) == 0 ? std::string() : LastSystemReason();
#endif
}

unsigned long ProcessNumber()
{
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(getpid());
#endif
}

// A new file beside `target`, named after it; not open on failure.
FileHandle TemporaryFileBeside(const fs::path& target, std::string& temporaryPath)
{
    // Counts on through the whole run, so a later call starts with a new name; the process number
    // in the name keeps two running programs apart.
    static unsigned s_made = 0;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    FileHandle file;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const std::string name = "." + target.filename().u8string() + ".vorlin-" + std::to_string(ProcessNumber()) +
                                 "-" + std::to_string(++s_made);
        temporaryPath = (folder / fs::u8path(name)).u8string();
        std::error_code error;
        // A name already taken, perhaps left by an earlier run, is passed over for the next
        // number. Any other name gets a single try at opening, and whether it opens or fails, that
        // result is returned.
        if (fs::exists(fs::u8path(temporaryPath), error))
            continue;
        file = FileHandle::Open(temporaryPath, FileAccess::CreateNew);
        break;
    }
    return file;
}

// The old file's permission bits on the new one, before it takes its place.
bool KeepPermissions(FILE* stream, const fs::path& target)
{
#ifdef _WIN32
    (void)stream;
    (void)target;
    return true;
#else
    struct stat status = {};
    // With no old file there are no bits to keep, and the new file stays as it was created.
    if (stat(target.c_str(), &status) != 0)
        return true;
    // The mask 07777 keeps the set-user-ID, set-group-ID and sticky bits as well as the nine read,
    // write and execute bits.
    return fchmod(fileno(stream), status.st_mode & 07777) == 0;
#endif
}

bool RenameOver(const std::string& from, const fs::path& target)
{
#ifdef _WIN32
    // Windows replaces no file another program has open, as a viewer or a
    // virus scanner holds one for a moment: tried again for half a second.
    for (int attempt = 0;; ++attempt)
    {
        if (MoveFileExW(WidePath(from).c_str(), target.wstring().c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        // Read at once, before another system call can replace it.
        const DWORD error = GetLastError();
        if (attempt == kRenameAttempts || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
            return false;
        Sleep(kRenamePauseMilliseconds);
    }
#else
    // POSIX rename replaces the target in one step, so another program finds either the old file
    // or the new one. It works only within one file system, which is why the temporary file is
    // made beside the target.
    return rename(from.c_str(), target.c_str()) == 0;
#endif
}

// The rename itself on the disk too.
void SyncFolder(const fs::path& target)
{
#ifndef _WIN32
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Done as far as it can be: the new file is already in place by now, so a folder that cannot
    // be opened or synced is not reported as a failed write.
    if (descriptor >= 0)
    {
        fsync(descriptor);
        close(descriptor);
    }
#else
    (void)target;
#endif
}

} // namespace

FileFailure ReadFileWhole(const std::string& path, int64_t bound, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    FileHandle file = FileHandle::Open(path, FileAccess::Read);
    if (!file.IsOpen())
        return file.Failure();
    // Cleared so that a reason reported below comes from these reads and not from some earlier
    // call.
    ClearSystemError();
    const int64_t length = FileLengthOf(file.Stream());
    if (length < 0)
        return FailureOf(FileProblem::ReadFailed, path, LastSystemReason());
    // A file of exactly `bound` bytes is still read.
    if (length > bound)
    {
        FileFailure failure = FailureOf(FileProblem::TooLarge, path);
        failure.length = length;
        failure.bound = bound;
        return failure;
    }
    if (!ReadWholeStream(file.Stream(), bytes))
        return FailureOf(FileProblem::ReadFailed, path, LastSystemReason());
    return {};
}

FileFailure CheckOutputFile(const std::string& path, const std::vector<InputFile>& inputs)
{
    if (const InputFile* input = InputAt(path, inputs))
    {
        FileFailure failure = FailureOf(FileProblem::SameAsInput, path);
        failure.inputPath = input->path;
        return failure;
    }
    const fs::path target = LinkTarget(path);
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    // With no file there, nothing can be overwritten, and the checks below have nothing to look
    // at.
    if (!fs::exists(status))
        return {};
    if (const FileProblem problem = ProblemOfType(status.type()); problem != FileProblem::None)
        return FailureOf(problem, path);
    if (EditedByAnotherVorlin(target.u8string()))
        return FailureOf(FileProblem::Locked, path);
    ClearSystemError();
    if (const std::string refusal = WriteRefusal(target); !refusal.empty())
    {
        FileFailure failure = FailureOf(FileProblem::Denied, path, refusal);
        failure.writing = true;
        return failure;
    }
    return {};
}

FileFailure WriteFileWhole(const std::string& path, const std::vector<uint8_t>& bytes,
                           const std::vector<InputFile>& inputs)
{
    // Asked before the temporary file is made, so a refusal leaves nothing to remove.
    if (FileFailure refused = CheckOutputFile(path, inputs); refused.Failed())
        return refused;
    // The link is followed first because renaming over `path` itself would replace the link and
    // leave the file it points at unchanged.
    const fs::path target = LinkTarget(path);
    std::string temporaryPath;
    FileHandle temporary = TemporaryFileBeside(target, temporaryPath);
    if (!temporary.IsOpen())
    {
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        return FailureOf(FileProblem::NoTemporaryFile, folder.u8string(), temporary.Failure().reason);
    }
    ClearSystemError();
    // The && stops at the first step that fails, so the system error read below belongs to that
    // step. With no bytes, fwrite returns 0, which equals the size, and an empty file is written.
    bool written = fwrite(bytes.data(), 1, bytes.size(), temporary.Stream()) == bytes.size() &&
                   temporary.FlushToDisk() && KeepPermissions(temporary.Stream(), target);
    // Taken before Close, which may set a system error of its own.
    std::string reason = written ? std::string() : LastSystemReason();
    // Close runs whether or not the write succeeded, as the file must be closed before it is
    // renamed or removed. Its own failure counts only when nothing failed earlier, so the first
    // reason is the one reported.
    if (!temporary.Close() && written)
    {
        written = false;
        reason = temporary.Failure().reason;
    }
    if (written)
    {
        ClearSystemError();
        written = RenameOver(temporaryPath, target);
        reason = written ? std::string() : LastSystemReason();
    }
    if (!written)
    {
        std::error_code ignored;
        // A failed removal is ignored: the caller needs the reason the write failed, not this one.
        fs::remove(fs::u8path(temporaryPath), ignored);
        return FailureOf(FileProblem::WriteFailed, path, reason);
    }
    SyncFolder(target);
    return {};
}
