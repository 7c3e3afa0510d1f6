// CSpriteToolApp and its one global object.
#include "ui/app.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "ui/main_dialog.h"
#include "ui/settings.h"
#include "ui/wide_text.h"

CSpriteToolApp theApp;

BOOL CSpriteToolApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControls();

    g_settings.Load(SettingsFilePath());
    CMainDialog dialog;
    // `Vorlin.exe PATH` opens PATH; the wide command line, so that any path
    // comes whole. Further arguments are not used.
    int count = 0;
    if (LPWSTR* arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count))
    {
        if (count > 1)
            dialog.OpenAtStart(Utf8OfWide(arguments[1]));
        ::LocalFree(arguments);
    }
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    // The dialog has ended: FALSE ends the program.
    return FALSE;
}
