// CSpriteToolApp: the application object, whose InitInstance runs the main
// window and then lets the program end.
#pragma once

#include "ui/framework/win_app.h"

class CSpriteToolApp : public CWinApp
{
public:
    BOOL InitInstance() override;
};
