// Files the tests make in the temporary folder.
#include "support/scratch_file.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

// Reads and writes whole files in binary mode and ties temporary files and folders to the lifetime
// of an object. The constructors take a fresh path from UniquePath and create the file or folder
// there, and the destructors delete it. The remaining helpers build paths, list a folder and put
// byte differences into words.
Bytes ReadWholeFile(const std::string& path)
{
    Bytes contents;
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr)
        throw std::runtime_error("cannot read " + path);
    // In blocks: byte by byte, a megabyte ROM read under the sanitizers takes
    // a good part of a second.
    uint8_t block[65536];
    for (size_t got = fread(block, 1, sizeof block, file); got > 0; got = fread(block, 1, sizeof block, file))
        contents.insert(contents.end(), block, block + got);
    fclose(file);
    return contents;
}

void WriteWholeFile(const std::string& path, const Bytes& contents)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        throw std::runtime_error("cannot write " + path);
    // Opening with "wb" has already created or emptied the file, so empty contents need no write,
    // and data() of an empty vector may be null.
    if (!contents.empty())
        fwrite(contents.data(), 1, contents.size(), file);
    fclose(file);
}

namespace {

// A name in the temporary folder that no other scratch file or folder has.
std::string UniquePath(const std::string& extension)
{
    // Tells apart names made within one clock tick; atomic, so that two threads never draw the
    // same number.
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::ostringstream name;
    name << "vorlin-test-" << stamp << "-" << counter++ << extension;
    return (std::filesystem::temp_directory_path() / name.str()).string();
}

} // namespace

ScratchFile::ScratchFile(const std::string& extension, const Bytes& contents) : path_(UniquePath(extension))
{
    WriteWholeFile(path_, contents);
}

ScratchFile::~ScratchFile()
{
    // The overload taking an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

ScratchFolder::ScratchFolder() : path_(UniquePath(""))
{
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string InMissingFolder(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / "vorlin-no-such-folder" / name).string();
}

std::string ScratchFolder::operator/(const std::string& name) const
{
    return (std::filesystem::path(path_) / name).string();
}

std::vector<std::string> ScratchFolder::FileNames() const
{
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(path_))
        names.push_back(item.path().filename().string());
    // directory_iterator gives no fixed order, so sorting lets callers compare against a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string DescribeDifferences(const Bytes& expected, const Bytes& actual)
{
    std::ostringstream out;
    if (expected.size() != actual.size())
        out << "size " << actual.size() << " instead of " << expected.size() << "; ";
    int shown = 0;
    const size_t common = std::min(expected.size(), actual.size());
    // Stops after eight differing bytes; bytes past the shorter length show only in the size note.
    for (size_t i = 0; i < common && shown < 8; ++i)
    {
        if (expected[i] != actual[i])
        {
            // int{} makes the stream print a number rather than a character, and std::dec keeps
            // hex from leaking into later output.
            out << "at 0x" << std::hex << i << ": " << int{actual[i]} << " instead of " << int{expected[i]} << std::dec
                << "; ";
            ++shown;
        }
    }
    return shown == 0 && expected.size() == actual.size() ? "identical" : out.str();
}
