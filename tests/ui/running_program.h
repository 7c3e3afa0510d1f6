// The real Vorlin.exe, started as its own process beside the test, for what
// only the whole program shows: its name in captions, and what reaches the
// disk when it ends.
#pragma once

#include <windows.h>

#include <memory>

#include "window_driver.h"

class RunningProgram
{
public:
    // Starts Vorlin.exe from the test executable's folder and waits for its
    // main window; MainWindow() is null if it did not come.
    RunningProgram();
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
