// The system's words for a failure.
#include "io/file_failure.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

std::string SystemReason(int error)
{
    if (error == 0)
        return std::string();
    return strerror(error);
}

#ifdef _WIN32
std::string WindowsReason(unsigned long error)
{
    if (error == 0)
        return std::string();
    wchar_t* words = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the buffer
    // argument, hence the cast of &words; LocalFree must release it.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    if (length == 0 || words == nullptr)
        return "Windows error " + std::to_string(error);
    // Measured first, then converted. The explicit length keeps a terminating zero out of the
    // count, so the string is sized exactly.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, words, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, words, static_cast<int>(length), &text[0], bytes, nullptr, nullptr);
    LocalFree(words);
    // The system's message ends with a line break.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}
#endif

void ClearSystemError()
{
    // A call that succeeds need not reset either error, so an old one left standing would be
    // reported as the reason for a later failure.
    errno = 0;
#ifdef _WIN32
    SetLastError(0);
#endif
}

std::string LastSystemReason()
{
#ifdef _WIN32
    // The Windows error is asked first because it is usually the more exact; errno counts only
    // when that is 0.
    if (const DWORD error = GetLastError(); error != 0)
        return WindowsReason(error);
#endif
    return SystemReason(errno);
}

bool IsRefusal(const FileFailure& failure)
{
    // Failed() comes first because None, too, is neither ReadFailed nor WriteFailed.
    return failure.Failed() && failure.problem != FileProblem::ReadFailed &&
           failure.problem != FileProblem::WriteFailed;
}

FileFailure FailureOf(FileProblem problem, const std::string& path, const std::string& reason)
{
    FileFailure failure;
    failure.problem = problem;
    failure.path = path;
    failure.reason = reason;
    return failure;
}
