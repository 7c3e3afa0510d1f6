// CAboutBox: the About box, its picture kept in proportion at any DPI.
#pragma once

#include "res/resource.h"
#include "ui/framework/dialog.h"

class CAboutBox : public CDialog
{
public:
    CAboutBox() : CDialog(IDD_ABOUT) {}

protected:
    BOOL OnInitDialog() override;
};
