// Which file a path or a stream is.
#include "io/file_identity.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "io/file_handle.h"
#else
#include <sys/stat.h>
#endif

namespace {

#ifdef _WIN32
// Joins the two halves of the file index: high 2 and low 5 give 0x200000005. The high half is
// widened before the shift, as shifting a 32-bit value by 32 is undefined.
FileIdentity IdentityOfHandle(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information = {};
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &information))
        return {};
    return {information.dwVolumeSerialNumber,
            uint64_t{information.nFileIndexHigh} << 32 | uint64_t{information.nFileIndexLow}, true};
}
#else
// An inode number is unique only within its device, so both are kept.
FileIdentity IdentityOfStatus(const struct stat& status)
{
    return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino), true};
}
#endif

} // namespace

FileIdentity IdentityOfStream(FILE* stream)
{
    // Gives the unknown identity, which equals nothing, not even another unknown one.
    if (stream == nullptr)
        return {};
#ifdef _WIN32
    return IdentityOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))));
#else
    struct stat status = {};
    return fstat(fileno(stream), &status) == 0 ? IdentityOfStatus(status) : FileIdentity{};
#endif
}

FileIdentity IdentityOfPath(const std::string& path)
{
#ifdef _WIN32
    // No rights asked for: only the file's information is read, whoever holds it open.
    const HANDLE handle = CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Backup semantics let folders be opened as well, so they have an identity too. A failed open
    // reaches IdentityOfHandle as an invalid handle and comes back unknown.
    const FileIdentity identity = IdentityOfHandle(handle);
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    return identity;
#else
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 ? IdentityOfStatus(status) : FileIdentity{};
#endif
}

// An output that does not exist yet has an unknown identity and so matches no input. The pointer
// returned points into `inputs`, and holds only while that vector lives and is not changed.
const InputFile* InputAt(const std::string& output, const std::vector<InputFile>& inputs)
{
    const FileIdentity identity = IdentityOfPath(output);
    for (const InputFile& input : inputs)
        if (input.identity == identity)
            return &input;
    return nullptr;
}
