// The real Vorlin.exe, started as its own process beside the test, for what
// only the whole program shows: its name in captions, and what reaches the
// disk when it ends.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "window_driver.h"

// How the program is started: which exe (Vorlin.exe beside the tests when
// empty), with which arguments (UTF-8, each quoted), and the title its main
// window is waited for by.
struct ProgramStart
{
    std::string exe;
    std::vector<std::string> arguments;
    std::string title = "Vorlin - No File Loaded";
};

// Vorlin.exe in the test executable's folder.
std::string ProgramBesideTests();

class RunningProgram;

// Starts the program, takes the steps in its main window, then ends it by
// File > Exit and waits for it to end with exit code 0 (failing the test
// otherwise).
void RunProgramThenExit(const ProgramStart& start, const std::function<void(const WindowDriver&, HWND)>& steps);

class RunningProgram
{
public:
    // Starts the program and waits for its main window; MainWindow() is
    // null if it did not come.
    RunningProgram() : RunningProgram(ProgramStart()) {}
    explicit RunningProgram(const ProgramStart& start);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    HWND MainWindow() const { return m_mainWindow; }
    const WindowDriver& Driver() const { return *m_driver; }
    // Waits for the process to end by itself; false on timeout.
    bool WaitForExit(DWORD& exitCode) const;

private:
    PROCESS_INFORMATION m_process = {};
    HWND m_mainWindow = nullptr;
    std::unique_ptr<WindowDriver> m_driver;
};
