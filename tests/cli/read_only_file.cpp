// Making a file read-only for vorlin-cli, the way each platform's users meet one.
#include "cli/read_only_file.h"

#ifdef _WIN32
#include <windows.h>

#include "cli/cli_process.h"

ReadOnlyFile::ReadOnlyFile(const std::string& path)
{
    // Sharing only reads makes Windows refuse a later open that asks for write access for as long
    // as this handle lives.
    m_handle = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (m_handle != INVALID_HANDLE_VALUE)
        CloseHandle(m_handle);
}

#else

namespace {

constexpr auto kWrite =
    std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write;

} // namespace

ReadOnlyFile::ReadOnlyFile(const std::string& path)
    : m_path(path), m_before(std::filesystem::status(path).permissions())
{
    // Only the write bits go, so a file at 0644 becomes 0444; m_before was read ahead of this call
    // and still holds 0644.
    std::filesystem::permissions(m_path, kWrite, std::filesystem::perm_options::remove);
}

ReadOnlyFile::~ReadOnlyFile()
{
    // The overload that takes an error_code does not throw on a failed call, which matters inside
    // a destructor.
    std::error_code ignored;
    std::filesystem::permissions(m_path, m_before, ignored);
}

#endif
