// Opening a file by its path, regular files only, and the editing lock.
#include "io/file_handle.h"

#include <cerrno>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The mode only has to agree with the rights the descriptor was opened with. Given to fdopen, "wb"
// neither creates nor truncates; that a new file is really new is ensured by the flags in
// OpenStream.
const char* ModeOf(FileAccess access)
{
    switch (access)
    {
    case FileAccess::Read:
        return "rb";
    case FileAccess::Update:
        return "rb+";
    default:
        return "wb";
    }
}

#ifdef _WIN32

// Sharing and lock violations count as Denied: the file exists, but another program's hold on it
// keeps it from being opened. A CreateNew path that already exists falls to the default,
// OpenFailed, with the system's words as the reason.
FileProblem ProblemOfWindowsError(DWORD error)
{
    switch (error)
    {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
        return FileProblem::Missing;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return FileProblem::Denied;
    default:
        return FileProblem::OpenFailed;
    }
}

// The handle still belongs to the stream: use it while the stream is open, and leave closing it to
// fclose.
HANDLE HandleOf(FILE* stream)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

// Splits the 64-bit offset into the two halves Windows takes: 1 << 62 gives Offset 0 and
// OffsetHigh 0x40000000. Locking and unlocking both use it, since an unlock must name exactly the
// range that was locked.
OVERLAPPED LockPlace()
{
    OVERLAPPED place = {};
    place.Offset = static_cast<DWORD>(kEditLockOffset & 0xFFFFFFFF);
    place.OffsetHigh = static_cast<DWORD>(kEditLockOffset >> 32);
    return place;
}

// Takes the lock on `handle`'s file: 1 taken, 0 another holds it, -1 the
// file system keeps no locks.
int TakeLock(HANDLE handle)
{
    OVERLAPPED place = LockPlace();
    if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place))
        return 1;
    // FAIL_IMMEDIATELY makes a held lock an error at once instead of a wait. Just that error means
    // another holder; the rest give -1, which LockForEditing lets pass.
    return GetLastError() == ERROR_LOCK_VIOLATION ? 0 : -1;
}

void ReleaseLock(HANDLE handle)
{
    OVERLAPPED place = LockPlace();
    UnlockFileEx(handle, 0, 1, 0, &place);
}

// The file opened by CreateFileW, refused when it is no regular file.
FILE* OpenStream(const std::string& path, FileAccess access, FileFailure& failure)
{
    const std::wstring wide = WidePath(path);
    // Asked before opening, because CreateFileW without backup semantics refuses a folder with
    // "access denied", which would be reported as Denied instead of Folder.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    {
        failure = FailureOf(FileProblem::Folder, path);
        return nullptr;
    }
    DWORD rights = GENERIC_READ;
    DWORD disposition = OPEN_EXISTING;
    int flags = _O_RDONLY | _O_BINARY;
    if (access == FileAccess::Update)
    {
        rights = GENERIC_READ | GENERIC_WRITE;
        flags = _O_RDWR | _O_BINARY;
    }
    else if (access == FileAccess::CreateNew)
    {
        rights = GENERIC_WRITE;
        disposition = CREATE_NEW;
        flags = _O_WRONLY | _O_BINARY;
    }
    // Others may read and write the file meanwhile, which leaves it to the editing lock to keep
    // Vorlins apart. Deleting or renaming is not shared, so both fail while the handle is open.
    const HANDLE handle = CreateFileW(wide.c_str(), rights, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
    {
        const DWORD error = GetLastError();
        failure = FailureOf(ProblemOfWindowsError(error), path, WindowsReason(error));
        return nullptr;
    }
    FileProblem problem = FileProblem::None;
    switch (GetFileType(handle))
    {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_CHAR:
        problem = FileProblem::Device;
        break;
    case FILE_TYPE_PIPE:
        problem = FileProblem::NamedPipe;
        break;
    default:
        problem = FileProblem::NotRegular;
        break;
    }
    if (problem != FileProblem::None)
    {
        CloseHandle(handle);
        failure = FailureOf(problem, path);
        return nullptr;
    }
    // On success the descriptor owns the handle, so from here _close, and later fclose on the
    // stream, closes both; calling CloseHandle as well would close it twice.
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
    if (descriptor == -1)
    {
        CloseHandle(handle);
        failure = FailureOf(FileProblem::OpenFailed, path, LastSystemReason());
        return nullptr;
    }
    FILE* stream = _fdopen(descriptor, ModeOf(access));
    if (stream == nullptr)
    {
        failure = FailureOf(FileProblem::OpenFailed, path, LastSystemReason());
        _close(descriptor);
    }
    return stream;
}

#else

// ENOTDIR means that a part of the path before the last is no folder, so nothing can be there.
// EISDIR comes when a folder is opened for writing; opened for reading, it gets a descriptor and
// is refused by ProblemOfMode instead.
FileProblem ProblemOfErrno(int error)
{
    switch (error)
    {
    case ENOENT:
    case ENOTDIR:
        return FileProblem::Missing;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileProblem::Denied;
    case EISDIR:
        return FileProblem::Folder;
    default:
        return FileProblem::OpenFailed;
    }
}

FileProblem ProblemOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return FileProblem::None;
    if (S_ISDIR(mode))
        return FileProblem::Folder;
    if (S_ISFIFO(mode))
        return FileProblem::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileProblem::Device;
    return FileProblem::NotRegular;
}

// Open file description locks where the system has them: unlike a
// process's record locks, they are not dropped when the process closes
// another descriptor of the same file. The two kinds still see each other.
#ifdef F_OFD_SETLK
constexpr int kSetLock = F_OFD_SETLK;
constexpr int kGetLock = F_OFD_GETLK;
#else
constexpr int kSetLock = F_SETLK;
constexpr int kGetLock = F_GETLK;
#endif

// The zeroed structure also leaves l_pid at 0, which open file description locks demand. A length
// of 1 covers the single byte; 0 would mean everything from the offset on.
struct flock LockPlace(short type)
{
    struct flock place = {};
    place.l_type = type;
    place.l_whence = SEEK_SET;
    place.l_start = static_cast<off_t>(kEditLockOffset);
    place.l_len = 1;
    return place;
}

// A write lock needs a descriptor open for writing, hence LockForEditing's demand for Update. The
// call does not wait, and systems may report a lock held elsewhere as either EAGAIN or EACCES;
// other errors give -1.
int TakeLock(int descriptor)
{
    struct flock place = LockPlace(F_WRLCK);
    if (fcntl(descriptor, kSetLock, &place) == 0)
        return 1;
    return errno == EAGAIN || errno == EACCES ? 0 : -1;
}

// The file opened with O_NONBLOCK, so that opening a FIFO returns at once,
// and looked at before anything is read; then blocking again, as a regular
// file's reads are.
FILE* OpenStream(const std::string& path, FileAccess access, FileFailure& failure)
{
    int flags = O_RDONLY;
    if (access == FileAccess::Update)
        flags = O_RDWR;
    else if (access == FileAccess::CreateNew)
        flags = O_WRONLY | O_CREAT | O_EXCL;
    // O_NOCTTY keeps a terminal named by mistake from becoming the program's controlling one, and
    // O_CLOEXEC keeps the descriptor out of programs it starts. The umask narrows 0666 for a new
    // file.
    const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0)
    {
        // Kept at once, since building the strings below may change errno.
        const int error = errno;
        failure = FailureOf(ProblemOfErrno(error), path, SystemReason(error));
        return nullptr;
    }
    struct stat status = {};
    // Asks the descriptor, not the path, so that the file judged is the one opened even if the
    // path is changed in between.
    const FileProblem problem =
        fstat(descriptor, &status) == 0 ? ProblemOfMode(status.st_mode) : FileProblem::OpenFailed;
    if (problem != FileProblem::None)
    {
        // The reason is taken before close, which may set errno itself.
        failure = FailureOf(problem, path, problem == FileProblem::OpenFailed ? LastSystemReason() : "");
        close(descriptor);
        return nullptr;
    }
    // Clears O_NONBLOCK alone and keeps the other status flags. If either fcntl fails, the stream
    // stays null and is handled like a failed fdopen.
    const int statusFlags = fcntl(descriptor, F_GETFL);
    FILE* stream = statusFlags != -1 && fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) == 0
                       ? fdopen(descriptor, ModeOf(access))
                       : nullptr;
    if (stream == nullptr)
    {
        // Without a stream, nothing else owns the descriptor, so it is closed here, after the
        // reason has been read.
        failure = FailureOf(FileProblem::OpenFailed, path, LastSystemReason());
        close(descriptor);
    }
    return stream;
}

#endif

} // namespace

#ifdef _WIN32
std::wstring WidePath(const std::string& path)
{
    // The size is passed explicitly, so no terminating zero is counted. An empty path makes the
    // call fail with 0, which gives an empty string.
    const int count = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(count > 0 ? count : 0), L'\0');
    if (count > 0)
        MultiByteToWideChar(CP_UTF8, 0, path.c_str(), static_cast<int>(path.size()), &wide[0], count);
    return wide;
}
#endif

FileHandle::~FileHandle()
{
    // The result is dropped here: a caller that must know whether its last writes were made has to
    // call Close itself first.
    Close();
}

// The stream and the lock flag are taken out of `other`, leaving it closed, so that just one of
// the two handles ever closes the stream.
FileHandle::FileHandle(FileHandle&& other) noexcept
    : m_stream(std::exchange(other.m_stream, nullptr)), m_path(std::move(other.m_path)),
      m_failure(std::move(other.m_failure)), m_locked(std::exchange(other.m_locked, false))
{
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    // Without this test, assigning a handle to itself would close its own file.
    if (this != &other)
    {
        // The file held so far is closed first, or its stream would leak. If that fails, the
        // reason is overwritten by the one moved in below.
        Close();
        m_stream = std::exchange(other.m_stream, nullptr);
        m_path = std::move(other.m_path);
        m_failure = std::move(other.m_failure);
        m_locked = std::exchange(other.m_locked, false);
    }
    return *this;
}

FileHandle FileHandle::Open(const std::string& path, FileAccess access)
{
    FileHandle handle;
    handle.m_path = path;
    if (path.empty())
        handle.m_failure = FailureOf(FileProblem::Missing, path);
    else
        handle.m_stream = OpenStream(path, access, handle.m_failure);
    // Set after OpenStream, which replaces the whole failure when it fails and would wipe the
    // flag.
    handle.m_failure.writing = access != FileAccess::Read;
    return handle;
}

// For a handle that is not open the identity is unknown, and so equal to no file.
InputFile FileHandle::AsInput() const
{
    return {m_path, IdentityOfStream(m_stream)};
}

// TakeLock's three answers become two: 1 and -1 both let the edit go on, and m_locked records
// which it was. On a handle that is not open it returns false and leaves the failure as it was.
bool FileHandle::LockForEditing()
{
    if (m_stream == nullptr)
        return false;
#ifdef _WIN32
    const int taken = TakeLock(HandleOf(m_stream));
#else
    const int taken = TakeLock(fileno(m_stream));
#endif
    if (taken == 0)
    {
        m_failure = FailureOf(FileProblem::Locked, m_path);
        return false;
    }
    // A file system that keeps no locks at all is edited without one, as
    // before there was a lock.
    m_locked = taken == 1;
    return true;
}

bool FileHandle::FlushToDisk()
{
    ClearSystemError();
    // With no open stream this fails too, with an empty reason, as no system call was made.
    if (m_stream != nullptr && FlushStreamToDisk(m_stream))
        return true;
    m_failure = FailureOf(FileProblem::WriteFailed, m_path, LastSystemReason());
    return false;
}

bool FileHandle::Close()
{
    // Closing twice does no harm: the second call, such as the destructor's after an explicit
    // Close, finds no stream and returns true.
    if (m_stream == nullptr)
        return true;
#ifdef _WIN32
    if (m_locked)
        ReleaseLock(HandleOf(m_stream));
#endif
    ClearSystemError();
    const bool closed = fclose(m_stream) == 0;
    if (!closed)
        m_failure = FailureOf(FileProblem::WriteFailed, m_path, LastSystemReason());
    // Dropped even when fclose failed, because the stream is gone either way and must not be used
    // again.
    m_stream = nullptr;
    m_locked = false;
    return closed;
}

bool FlushStreamToDisk(FILE* stream)
{
    // The order matters: the system can sync only what has left the stdio buffer.
    if (fflush(stream) != 0)
        return false;
#ifdef _WIN32
    return FlushFileBuffers(HandleOf(stream)) != 0;
#else
    // A file system that cannot sync (EINVAL) has nothing more to write.
    return fsync(fileno(stream)) == 0 || errno == EINVAL;
#endif
}

int64_t FileLengthOf(FILE* stream)
{
    // Bytes still in the stdio buffer are not yet part of the length the system reports, so they
    // are flushed first.
    if (fflush(stream) != 0)
        return -1;
#ifdef _WIN32
    return _filelengthi64(_fileno(stream));
#else
    struct stat status = {};
    return fstat(fileno(stream), &status) == 0 ? static_cast<int64_t>(status.st_size) : -1;
#endif
}

bool EditedByAnotherVorlin(const std::string& path)
{
#ifdef _WIN32
    const HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // The lock is probed by taking it and giving it straight back. Anything but a disk file counts
    // as -1, hence as not held.
    const int taken = GetFileType(handle) == FILE_TYPE_DISK ? TakeLock(handle) : -1;
    if (taken == 1)
        ReleaseLock(handle);
    CloseHandle(handle);
    return taken == 0;
#else
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status = {};
    // Describes the lock to ask about. F_GETLK places nothing, so a read-only descriptor will do:
    // it sets l_type to F_UNLCK when the lock could be had, else fills in the lock standing in the
    // way.
    struct flock place = LockPlace(F_WRLCK);
    const bool held = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                      fcntl(descriptor, kGetLock, &place) == 0 && place.l_type != F_UNLCK;
    close(descriptor);
    return held;
#endif
}
