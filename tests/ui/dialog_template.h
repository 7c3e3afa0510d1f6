// The controls of one of the program's dialog templates as the resource
// holds them (an extended template, DLGTEMPLATEEX), so that a test can
// compare each control's place on screen with the dialog units it was given.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct TemplateControl
{
    DWORD style;
    RECT units;             // dialog units: left, top, right, bottom
    std::wstring className; // empty when the class is given by number
    WORD classOrdinal;      // 0x0080 button, 0x0081 edit, 0x0082 static, 0x0085 combo box
};

// The controls of template `id` in this executable, in template order; empty
// when there is no such extended template.
std::vector<TemplateControl> ReadDialogTemplate(UINT id);
