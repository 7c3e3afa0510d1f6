// Starting vorlin-cli as a child process: posix_spawn, or CreateProcessW
// with the arguments as UTF-16 so that any path reaches the program.
#include "cli/cli_process.h"

#include <cstdio>

#include "support/scratch_file.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <limits.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace {

// Drops a '\r' only when '\n' follows it, so "a\r\nb" becomes "a\nb" while a lone '\r' stays in
// the text; callers can compare the same strings on each platform.
std::string ReadOutput(const ScratchFile& file)
{
    const Bytes bytes = file.Read();
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        // The Windows C runtime writes text as "\r\n".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text.push_back(static_cast<char>(bytes[i]));
    }
    return text;
}

#ifdef _WIN32

// One argument as the C runtime splits a command line: quoted, with the
// backslashes in front of a quote (or of the closing quote) doubled.
std::wstring Quoted(const std::wstring& argument)
{
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument)
    {
        if (c == L'\\')
        {
            ++backslashes;
            continue;
        }
        // The run of backslashes is held back until the next character shows how to write it:
        // before a quote one becomes three (two for itself, one to escape the quote), before
        // anything else it is copied as it was.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

std::wstring ProgramPath()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1) + L"vorlin-cli.exe";
}

HANDLE InheritableFile(const std::string& path, DWORD access, DWORD disposition)
{
    // The TRUE marks the handle as inheritable; without it the child could not use the handle as a
    // standard stream, even though CreateProcessW is told to inherit handles.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return CreateFileW(Wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

int Run(const std::vector<std::string>& arguments, const ScratchFile& out, const ScratchFile& err)
{
    const std::wstring program = ProgramPath();
    std::wstring commandLine = Quoted(program);
    for (const std::string& argument : arguments)
        commandLine += L" " + Quoted(Wide(argument));

    HANDLE input = InheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
    HANDLE output = InheritableFile(out.path(), GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE error = InheritableFile(err.path(), GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = error;
    PROCESS_INFORMATION process = {};
    // Wine now and then refuses to start a process on a busy machine
    // (ERROR_INTERNAL_ERROR, about once in a hundred starts): that is no
    // run of the program, so the start is tried again, and said.
    BOOL started = FALSE;
    // Only ERROR_INTERNAL_ERROR leads to another attempt, 200 ms after the first failure and 400
    // ms after the second; any other error ends the loop at once.
    for (int attempt = 1; attempt <= 3 && !started; ++attempt)
    {
        // CreateProcessW may write into the command line, hence the mutable buffer from data().
        started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                 &startup, &process);
        if (!started)
        {
            // Read before fprintf, which could change the last error.
            const DWORD why = GetLastError();
            fprintf(stderr, "vorlin-cli.exe could not be started (error %lu, attempt %d of 3)\n", why, attempt);
            if (why != ERROR_INTERNAL_ERROR)
                break;
            Sleep(200 * attempt);
        }
    }
    CloseHandle(input);
    CloseHandle(output);
    CloseHandle(error);
    if (!started)
        return -1;
    // Stays -1 if the child outlasts the 30 seconds; the 1 given to TerminateProcess is not what
    // the caller sees.
    DWORD exitCode = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &exitCode);
    else
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}

#else

std::string ProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink does not end the path with a zero, so the string is built from the returned length.
    const std::string self(path, length > 0 ? static_cast<size_t>(length) : 0);
    return self.substr(0, self.find_last_of('/'));
}

std::string ProgramPath()
{
    return ProgramFolder() + "/vorlin-cli";
}

int Run(const std::vector<std::string>& arguments, const ScratchFile& out, const ScratchFile& err,
        const std::vector<std::string>& wrapper = {})
{
    const std::string program = ProgramPath();
    // The words are borrowed from program, wrapper and arguments, which must stay alive and
    // unchanged until the spawn. Their order is setpriv with its options, then the wrapper, then
    // vorlin-cli and its arguments; each earlier command is expected to run what follows it.
    std::vector<char*> argv;
    // As root, vorlin-cli runs without the capability that lets root open
    // any file for writing, so that a read-only ROM is read-only to it as to
    // a user (setpriv, of util-linux).
    const bool asRoot = geteuid() == 0;
    static char setpriv[] = "setpriv";
    // Both sets have to lose the capability: when root executes a program, Linux grants it again
    // from either the bounding or the inheritable set.
    static char bounding[] = "--bounding-set=-dac_override";
    static char inheritable[] = "--inh-caps=-dac_override";
    if (asRoot)
        argv.insert(argv.end(), {setpriv, bounding, inheritable});
    for (const std::string& word : wrapper)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // There is no O_CREAT, so the scratch file must already exist; O_TRUNC empties it before the
    // child writes.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t child = 0;
    // argv[0] is setpriv, the wrapper or vorlin-cli, whichever comes first; the "p" variant looks
    // up a name without a slash in PATH.
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    // A child ended by a signal has no exit code and is reported as -1, the same as a failed
    // start.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

#endif

} // namespace

#ifdef _WIN32
std::wstring Wide(const std::string& text)
{
    // With -1 as the input length the count includes the terminating zero: "rom" gives 4, and the
    // resize below cuts it back to 3.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
}
#else
std::string CliFolder()
{
    return ProgramFolder();
}

// The wrapper's words go in front of the program's path, so the exit code is that of the process
// the wrapper leaves in its place or of the wrapper itself.
CliRun RunCliUnder(const std::vector<std::string>& wrapper, const std::vector<std::string>& arguments)
{
    ScratchFile out(".out");
    ScratchFile err(".err");
    CliRun run;
    run.exitCode = Run(arguments, out, err, wrapper);
    run.out = ReadOutput(out);
    run.err = ReadOutput(err);
    return run;
}
#endif

CliRun RunCli(const std::vector<std::string>& arguments)
{
    ScratchFile out(".out");
    ScratchFile err(".err");
    CliRun run;
    // Run returns only after waiting for the child, so the files are read afterwards; their text
    // is copied into the result before the scratch files go out of scope. On -1 the output is
    // still read.
    run.exitCode = Run(arguments, out, err);
    run.out = ReadOutput(out);
    run.err = ReadOutput(err);
    return run;
}
