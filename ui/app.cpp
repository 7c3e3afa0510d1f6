// CSpriteToolApp and its one global object.
#include "ui/app.h"

#include "ui/main_dialog.h"

CSpriteToolApp theApp;

BOOL CSpriteToolApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControls();

    CMainDialog dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    // The dialog has ended: FALSE ends the program.
    return FALSE;
}
