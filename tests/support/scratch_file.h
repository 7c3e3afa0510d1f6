// Files the tests make in the temporary folder and remove again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

Bytes ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const Bytes& contents);

// A file with a unique name in the temporary folder, removed when it goes out
// of scope. `extension` includes its dot.
class ScratchFile
{
public:
    explicit ScratchFile(const std::string& extension, const Bytes& contents = {});
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }
    const char* c_str() const { return path_.c_str(); }
    Bytes Read() const { return ReadWholeFile(path_); }
    void Write(const Bytes& contents) const { WriteWholeFile(path_, contents); }

private:
    std::string path_;
};

// A folder with a unique name in the temporary folder, removed with all it
// holds when it goes out of scope.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    // The path of the file `name` in it.
    std::string operator/(const std::string& name) const;
    // The names of the files it holds, sorted.
    std::vector<std::string> FileNames() const;

private:
    std::string path_;
};

// The path of `name` in a folder of the temporary folder that is never
// made: what no file can be written as.
std::string InMissingFolder(const std::string& name);

// The offsets at which two byte strings differ, for failure messages that
// name a stray byte rather than dump a megabyte.
std::string DescribeDifferences(const Bytes& expected, const Bytes& actual);
