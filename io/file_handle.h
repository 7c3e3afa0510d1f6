// The one way Vorlin opens a file by its path: for reading, for update, or as
// a new file to be written whole. Only regular files are taken: a folder, a
// named pipe or a device is refused before a byte is read, so that a FIFO
// given as a ROM or a picture cannot hang the program. A failure carries the
// system's reason. The handle closes its file when it goes, and releases the
// editing lock with it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "io/file_failure.h"
#include "io/file_identity.h"

enum class FileAccess
{
    // An existing file, read only.
    Read,
    // An existing file, read and written in place ("rb+").
    Update,
    // A file that must not exist yet, written from its start.
    CreateNew,
};

// The byte Vorlin's editing lock covers: far past the end of any ROM, so
// that the lock keeps Vorlins apart and no other program from reading or
// writing the file.
constexpr int64_t kEditLockOffset = int64_t{1} << 62;

class FileHandle
{
public:
    FileHandle() = default;
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // Opens `path` (UTF-8). When it cannot be, or the file is not a regular
    // file, the handle is not open and Failure() says why.
    static FileHandle Open(const std::string& path, FileAccess access);

    bool IsOpen() const { return m_stream != nullptr; }
    // The open file as a stdio stream, positioned at its start when opened.
    FILE* Stream() const { return m_stream; }
    const std::string& Path() const { return m_path; }
    const FileFailure& Failure() const { return m_failure; }
    // The file as an input that no output of the command may replace.
    InputFile AsInput() const;

    // Takes Vorlin's editing lock on the file, which must be open for
    // update; false, with the failure Locked, when another Vorlin holds it.
    bool LockForEditing();

    // Everything written reaches the disk: the stream's buffer and the
    // system's (fsync; FlushFileBuffers). False, with the failure set, when
    // it does not.
    bool FlushToDisk();

    // Closes the file; false, with the failure set, when the last writes
    // could not be made.
    bool Close();

private:
    FILE* m_stream = nullptr;
    std::string m_path;
    FileFailure m_failure;
    bool m_locked = false;
};

// Flushes the stream and has the system write the file's bytes to the disk.
bool FlushStreamToDisk(FILE* stream);

// The open file's length as the system tells it, past 2 GiB too (where a
// stream's position ends on Windows); -1 when it cannot be told.
int64_t FileLengthOf(FILE* stream);

// Whether another Vorlin holds the editing lock of the file at `path`; false
// when it is not there or cannot be opened.
bool EditedByAnotherVorlin(const std::string& path);

#ifdef _WIN32
// A UTF-8 path as Windows' wide calls take it.
std::wstring WidePath(const std::string& path);
#endif
