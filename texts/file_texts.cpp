// The texts of files refused, and of failed reads and writes.
#include "texts/file_texts.h"

#include "texts/words.h"

const char kEditedElsewhereText[] = "The ROM is being edited by another program.";

std::string WithReason(const std::string& text, const std::string& reason)
{
    // With no reason the text comes back unchanged, without a trailing line break.
    return reason.empty() ? text : text + "\n" + reason;
}

std::string FileFailureText(const FileFailure& failure)
{
    const std::string& path = failure.path;
    // There is no default case, so a compiler can warn of a problem added without its text. The
    // empty string after the switch serves values outside the list.
    switch (failure.problem)
    {
    case FileProblem::None:
        return std::string();
    // A missing file and one that failed to open read alike; the system's reason on the second
    // line tells them apart.
    case FileProblem::Missing:
    case FileProblem::OpenFailed:
        return WithReason(path + " cannot be opened", failure.reason);
    // The same denial can meet a read or a write, and `writing` says which was tried.
    case FileProblem::Denied:
        return WithReason(path + (failure.writing ? " cannot be opened for writing" : " cannot be opened"),
                          failure.reason);
    case FileProblem::Folder:
        return path + " is a folder";
    case FileProblem::NamedPipe:
        return path + " is a named pipe";
    case FileProblem::Device:
        return path + " is a device";
    case FileProblem::NotRegular:
        return path + " is not a regular file";
    // Gives both the file's length and the bound it broke.
    case FileProblem::TooLarge:
        return path + " is too large: " + ByteCount(static_cast<size_t>(failure.length)) + ", where at most " +
               GroupedDigits(failure.bound) + " are read";
    case FileProblem::Locked:
        return kEditedElsewhereText;
    case FileProblem::SameAsInput:
        return path + " is the same file as " + failure.inputPath + ", which is being read";
    // Here `path` names the folder, not a file in it.
    case FileProblem::NoTemporaryFile:
        return WithReason("No file can be made in the folder " + path, failure.reason);
    case FileProblem::ReadFailed:
        return WithReason(path + " cannot be read", failure.reason);
    case FileProblem::WriteFailed:
        return WithReason(path + " cannot be written", failure.reason);
    }
    return std::string();
}
