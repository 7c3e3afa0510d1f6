// CFont: a font the program made, deleted with the object.
#pragma once

#include <windows.h>

// Holds at most one GDI font: creating another deletes the old one first, so a failed creation
// leaves a null handle, and destruction deletes the font.
class CFont
{
public:
    CFont() = default;
    ~CFont()
    {
        if (m_hFont != nullptr)
            ::DeleteObject(m_hFont);
    }
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    BOOL CreateFontIndirect(const LOGFONTA* description)
    {
        if (m_hFont != nullptr)
            ::DeleteObject(m_hFont);
        m_hFont = ::CreateFontIndirectA(description);
        return m_hFont != nullptr;
    }

    HFONT m_hFont = nullptr;
};
