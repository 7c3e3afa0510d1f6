// vorlin-cli run as a child process, as a script runs it: the built program
// beside the test executable, its exit code and its two outputs.
#pragma once

#include <string>
#include <vector>

struct CliRun
{
    // -1 when the program did not end by itself (a crash, a timeout).
    int exitCode = -1;
    // Line ends as "\n" on every platform.
    std::string out;
    std::string err;
};

// Runs vorlin-cli with `arguments` (UTF-8), standard input empty.
CliRun RunCli(const std::vector<std::string>& arguments);

#ifdef _WIN32
// UTF-8 as UTF-16, for the Windows calls that take a path or a command line.
std::wstring Wide(const std::string& text);
#else
// The folder vorlin-cli is started from: the test executable's own.
std::string CliFolder();

// RunCli with vorlin-cli started by `wrapper`, a command and its arguments
// in front of the program's (strace, which stops it at a write).
CliRun RunCliUnder(const std::vector<std::string>& wrapper, const std::vector<std::string>& arguments);
#endif
