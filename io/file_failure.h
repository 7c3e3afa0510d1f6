// Why a file could not be opened, read or written: what Vorlin refuses of a
// file before it touches its bytes, and what the system said when a read or
// a write failed, in its own words, for the texts to show.
#pragma once

#include <cstdint>
#include <string>

enum class FileProblem
{
    None,
    // Refused before a byte is read or written: the file is not there, may
    // not be opened, is not a regular file, is larger than what is read of
    // it, another Vorlin is editing it, it is a file the command reads, or
    // its folder cannot hold the temporary file a whole write starts with.
    Missing,
    Denied,
    Folder,
    NamedPipe,
    Device,
    NotRegular,
    TooLarge,
    Locked,
    SameAsInput,
    NoTemporaryFile,
    // Opening failed for another reason (`reason` says which).
    OpenFailed,
    // A read or a write failed once the file was open.
    ReadFailed,
    WriteFailed,
};

struct FileFailure
{
    FileProblem problem = FileProblem::None;
    // The file it is about, as it was named (UTF-8); for NoTemporaryFile, its folder.
    std::string path;
    // The system's words for the failure ("No space left on device"); empty
    // when it gave none.
    std::string reason;
    // TooLarge: the file's length and the most that is read.
    int64_t length = 0;
    int64_t bound = 0;
    // SameAsInput: the file the command reads that the output would replace.
    std::string inputPath;
    // The file was to be written (Denied: it may be read, but not written).
    bool writing = false;

    bool Failed() const { return problem != FileProblem::None; }
};

// True for a failure before a byte of the file was read or written (every
// problem but ReadFailed and WriteFailed): the file was refused.
bool IsRefusal(const FileFailure& failure);

// The system's words for the error number `error` (errno's), and on Windows
// for a Windows error code (FormatMessage's); empty for 0.
std::string SystemReason(int error);
#ifdef _WIN32
std::string WindowsReason(unsigned long error);
#endif

// Forgets the system's last error, before calls whose failure's reason is
// wanted.
void ClearSystemError();

// The system's words for what failed since ClearSystemError: on Windows its
// own error, which the C runtime's calls leave behind too, when one was set,
// else errno's; empty when neither was.
std::string LastSystemReason();

// A failure of `problem` for `path`, with the system's words `reason`.
FileFailure FailureOf(FileProblem problem, const std::string& path, const std::string& reason = std::string());
