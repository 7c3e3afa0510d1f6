// CWinApp: the application object.
#include "ui/framework/win_app.h"

#include "ui/framework/path_length.h"

namespace {

// Keeps the pointer that AfxGetApp hands out and works out the application's name. The constructor
// registers the object and takes a given name; SetInstance, called later, supplies the instance
// handle and, if there is no name yet, derives one from the executable's path.
CWinApp* g_app = nullptr;

} // namespace

CWinApp* AfxGetApp()
{
    return g_app;
}

CWinApp::CWinApp(const char* appName)
{
    if (appName != nullptr)
        m_appName = appName;
    m_pszAppName = m_appName.c_str();
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::OnCommand(UINT command)
{
    if (command != ID_HELP)
        return FALSE;
    OnHelp();
    return TRUE;
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return ::LoadIconA(m_hInstance, MAKEINTRESOURCEA(id));
}

void CWinApp::SetInstance(HINSTANCE instance)
{
    m_hInstance = instance;
    if (!m_appName.empty())
        return;
    char path[kMaxPathBytes] = {};
    ::GetModuleFileNameA(instance, path, sizeof path);
    std::string name = path;
    const size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    // Searched after the folder is cut off, so a dot in a folder's name is not taken for the
    // extension's.
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.erase(dot);
    m_appName = name;
    // The assignment may have moved the string's buffer, so the pointer is taken again.
    m_pszAppName = m_appName.c_str();
}
