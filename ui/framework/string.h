// CString: the text type of the dialogs' bound fields. A thin owner of an
// 8-bit text; the program uses the ANSI Win32 calls throughout.
#pragma once

#include <string>

class CString
{
public:
    CString() = default;
    CString(const char* text) : m_text(text != nullptr ? text : "") {}

    operator const char*() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }

private:
    std::string m_text;
};
