// CMenu: a menu handle, for enabling, graying and renaming items by command.
#pragma once

#include <windows.h>

class CMenu
{
public:
    explicit CMenu(HMENU menu) : m_hMenu(menu) {}

    // `flags` is MF_ENABLED or MF_GRAYED; the item is found by its command.
    UINT EnableMenuItem(UINT command, UINT flags) { return ::EnableMenuItem(m_hMenu, command, MF_BYCOMMAND | flags); }
    // With MF_BYCOMMAND | MF_STRING and MF_ENABLED or MF_GRAYED: gives the
    // item `position` the command `newItem`, the text and the state.
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR newItem, const char* text)
    {
        return ::ModifyMenuA(m_hMenu, position, flags, newItem, text);
    }

    HMENU m_hMenu;
};
