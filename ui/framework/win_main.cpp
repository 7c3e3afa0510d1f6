// The program's entry point: hands the instance to the application object
// and runs InitInstance. Returning from here lets the C runtime flush and
// close every stream still open, the ROM among them.
#include <windows.h>

#include "ui/framework/win_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    app->SetInstance(instance);
    // The main window runs modally inside InitInstance; the application has
    // no message loop of its own, whatever InitInstance returns.
    app->InitInstance();
    return 0;
}
