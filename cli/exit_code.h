// What vorlin-cli's exit status tells a script, and the one mapping of a
// file's failure, and of an edit's reads and writes, to it.
#pragma once

#include "edit/write_result.h"
#include "io/file_failure.h"

enum ExitCode
{
    ExitDone = 0,
    // The command line itself: an unknown command or option, a missing argument.
    ExitUsage = 1,
    // Refused before anything was written: a value (an address, an entry, a
    // number), a picture or a ROM that is not taken, or a file missing,
    // denied, not a regular file, over its bound, a ROM another Vorlin is
    // editing, an output that would replace an input.
    ExitRefused = 2,
    // A read or a write failed once the file was open.
    ExitReadOrWriteFailed = 3,
};

// A file refused before a byte of it was read or written gives ExitRefused;
// a read or a write that failed after, ExitReadOrWriteFailed.
inline ExitCode ExitCodeOf(const FileFailure& failure)
{
    if (!failure.Failed())
        return ExitDone;
    return IsRefusal(failure) ? ExitRefused : ExitReadOrWriteFailed;
}

// A read or a write of the ROM that failed, for every command alike, gives
// ExitReadOrWriteFailed.
inline ExitCode ExitCodeOf(const WriteResult& written)
{
    return written.Failed() ? ExitReadOrWriteFailed : ExitDone;
}

// An input refused (a picture, whatever its reader found) gives ExitRefused,
// unless what kept it from being read is `failure`, a read that failed.
inline ExitCode ExitCodeOfRefusedInput(const FileFailure& failure)
{
    return ExitCodeOf(failure) == ExitReadOrWriteFailed ? ExitReadOrWriteFailed : ExitRefused;
}
