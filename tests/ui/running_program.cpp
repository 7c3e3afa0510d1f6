// Starting the real program and finding its main window.
#include "running_program.h"

#include <string>

#include <gtest/gtest.h>

#include "res/resource.h"

namespace {

// Launches the program as a child process, then polls the top-level windows until a visible one
// owned by that process carries the expected title; the search record takes the criteria into the
// enumeration callback and brings the match back. The driver is built on the thread that owns the
// window found, so MainWindow() has to be checked before the driver is used. RunProgramThenExit
// keeps that order, sends the exit command and compares the exit code. The destructor terminates a
// child that is still running and closes its handles.
struct MainWindowSearch
{
    DWORD processId;
    const std::string* title;
    HWND found;
};

std::wstring Wide(const std::string& text)
{
    // The length of -1 counts the terminating null too: "abc" needs 4 units, and pop_back leaves
    // 3.
    std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &wide[0], static_cast<int>(wide.size()));
    wide.pop_back();
    return wide;
}

BOOL CALLBACK FindMainWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<MainWindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) && WindowText(window) == *search->title)
    {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

std::string ProgramBesideTests()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string exe = path;
    exe.erase(exe.find_last_of("\\/") + 1);
    return exe + "Vorlin.exe";
}

RunningProgram::RunningProgram(const ProgramStart& start)
{
    const std::wstring exe = Wide(start.exe.empty() ? ProgramBesideTests() : start.exe);
    // The quoted exe path comes first because the child takes it as argv[0]. CreateProcessW may
    // write to this buffer, so it cannot be a constant string.
    std::wstring commandLine = L"\"" + exe + L"\"";
    for (const std::string& argument : start.arguments)
        commandLine += L" \"" + Wide(argument) + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &m_process))
        return;

    MainWindowSearch search = {m_process.dwProcessId, &start.title, nullptr};
    WaitUntil([&] {
        EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    });
    m_mainWindow = search.found;
    m_driver =
        std::make_unique<WindowDriver>(m_mainWindow != nullptr ? GetWindowThreadProcessId(m_mainWindow, nullptr) : 0);
}

RunningProgram::~RunningProgram()
{
    if (m_process.hProcess == nullptr)
        return;
    if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
    {
        TerminateProcess(m_process.hProcess, 1);
        // TerminateProcess returns before the process is gone, so this gives it up to five seconds
        // to end.
        WaitForSingleObject(m_process.hProcess, 5000);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

bool RunningProgram::WaitForExit(DWORD& exitCode) const
{
    if (m_process.hProcess == nullptr ||
        WaitForSingleObject(m_process.hProcess, static_cast<DWORD>(kWaitTimeout.count())) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(m_process.hProcess, &exitCode) != 0;
}

void RunProgramThenExit(const ProgramStart& start, const std::function<void(const WindowDriver&, HWND)>& steps)
{
    RunningProgram program(start);
    ASSERT_NE(program.MainWindow(), nullptr) << "the program did not show its window";
    steps(program.Driver(), program.MainWindow());
    program.Driver().Command(program.MainWindow(), ID_FILE_EXIT);
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode)) << "the program did not end";
    EXPECT_EQ(exitCode, 0u);
}
