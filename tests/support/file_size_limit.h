// Write failures for the tests (POSIX only): a limit on the size of files
// that also binds the processes the test starts.
#pragma once

#include <sys/resource.h>

#include <csignal>

// A real limit on the file's size: writes that would grow the file past it
// fail with EFBIG, as on a disk that is full, while writes inside it work.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old = {};
    void (*m_oldHandler)(int) = nullptr;
};
