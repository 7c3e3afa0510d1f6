// CWinApp: the application object. Its one instance is a global constructed
// before the entry point runs; the entry point (win_main.cpp) fills in the
// instance handle and the name and calls InitInstance.
#pragma once

#include <windows.h>

#include <string>

class CWnd;

// The standard Help command.
constexpr UINT ID_HELP = 0xE146;

class CWinApp
{
public:
    // With no name, the executable's base name ("Vorlin" for Vorlin.exe) is
    // taken at start-up; message boxes without a caption show it.
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return FALSE; }

    // Routes a command no window handled (ID_HELP) to the application.
    virtual BOOL OnCommand(UINT command);
    // The default help handler: the program ships no help file, so it has
    // nothing to show.
    void OnHelp() {}

    // Today's controls have the 3D look of their own; kept for the callers.
    BOOL Enable3dControls() { return TRUE; }
    HICON LoadIcon(UINT id) const;

    // Sets the instance and, if none was given, the name from the executable.
    void SetInstance(HINSTANCE instance);

    HINSTANCE m_hInstance = nullptr;
    const char* m_pszAppName = nullptr;
    CWnd* m_pMainWnd = nullptr;

private:
    std::string m_appName;
};

CWinApp* AfxGetApp();

// Standard Win32 controls need no container support; kept for the callers.
inline void AfxEnableControlContainer() {}
