// What came of reading and writing the ROM file for one edit: done, or the
// read or the write that failed, with the system's words for it. Every
// plan's outcome carries one beside its own refusals; whatever a plan
// refuses, only these can go wrong once it says it will write.
#pragma once

#include <string>

enum class WriteOutcome
{
    Done,
    // A read of the ROM that the plan needed failed: nothing was written.
    ReadFailed,
    // The write failed; the file is as it was before it.
    WriteFailed,
    // The write failed, and so did putting back what it had written: the
    // file may hold part of the edit.
    WrittenInPart,
};

struct WriteResult
{
    WriteOutcome outcome = WriteOutcome::Done;
    // The system's words for a failure; empty when it gave none.
    std::string reason;

    bool Failed() const { return outcome != WriteOutcome::Done; }
};
