// CAboutBox: the About box, all of it in its template.
#pragma once

#include "res/resource.h"
#include "ui/framework/dialog.h"

class CAboutBox : public CDialog
{
public:
    CAboutBox() : CDialog(IDD_ABOUT) {}
};
