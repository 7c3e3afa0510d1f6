// A file that vorlin-cli can open for reading but not for writing, as a
// user's read-only file or one another program holds open is.
#pragma once

#include <string>

#ifndef _WIN32
#include <filesystem>
#endif

// While this lives: on Windows the file is held open, its reads shared and
// its writes not, as another program holding it does; elsewhere its write
// permissions are taken away (and RunCli starts vorlin-cli without root's
// power to write any file). The file is as writable as before afterwards.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const std::string& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

private:
#ifdef _WIN32
    void* m_handle = nullptr;
#else
    std::string m_path;
    std::filesystem::perms m_before = std::filesystem::perms::none;
#endif
};
