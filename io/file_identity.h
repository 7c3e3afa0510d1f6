// Which file a path or an open stream is, whatever it is named: the device
// and the inode (on Windows the volume's serial number and the file index),
// so that a symbolic link or a hard link to a file is known for that file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct FileIdentity
{
    uint64_t device = 0;
    uint64_t file = 0;
    // False when the file is not there or could not be asked.
    bool known = false;

    bool operator==(const FileIdentity& other) const
    {
        return known && other.known && device == other.device && file == other.file;
    }
};

// The open file behind `stream`.
FileIdentity IdentityOfStream(FILE* stream);

// The file at `path` (UTF-8), symbolic links followed; unknown when there is none.
FileIdentity IdentityOfPath(const std::string& path);

// A file a command reads, which nothing it writes may replace: its name as
// the user gave it, for the texts, and the file it is.
struct InputFile
{
    std::string path;
    FileIdentity identity;
};

// The input that the file at `output` is, or null when it is none of them.
const InputFile* InputAt(const std::string& output, const std::vector<InputFile>& inputs);
