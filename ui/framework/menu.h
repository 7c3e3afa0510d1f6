// CMenu: a menu handle, for enabling and graying items by command.
#pragma once

#include <windows.h>

class CMenu
{
public:
    explicit CMenu(HMENU menu) : m_hMenu(menu) {}

    // `flags` is MF_ENABLED or MF_GRAYED; the item is found by its command.
    UINT EnableMenuItem(UINT command, UINT flags)
    {
        return ::EnableMenuItem(m_hMenu, command, MF_BYCOMMAND | flags);
    }

    HMENU m_hMenu;
};
