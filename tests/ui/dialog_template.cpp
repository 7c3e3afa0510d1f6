// Reading an extended dialog template from the executable's resources.
#include "dialog_template.h"

#include <cstdint>
#include <cstring>

namespace {

// Walks the template's bytes; every field is little-endian and items start
// on a 4-byte boundary from the template's start.
class TemplateReader
{
public:
    TemplateReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool Failed() const { return m_at > m_size; }

    template <typename T>
    T Read()
    {
        T value{};
        if (m_at + sizeof value <= m_size)
            std::memcpy(&value, m_data + m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }

    // A string, or a number after 0xFFFF (given back in `ordinal`), or nothing after 0x0000.
    std::wstring ReadNameOrOrdinal(WORD& ordinal)
    {
        ordinal = 0;
        const WORD first = Read<WORD>();
        if (first == 0x0000)
            return L"";
        if (first == 0xFFFF)
        {
            ordinal = Read<WORD>();
            return L"";
        }
        std::wstring text(1, static_cast<wchar_t>(first));
        for (WORD c = Read<WORD>(); c != 0 && !Failed(); c = Read<WORD>())
            text += static_cast<wchar_t>(c);
        return text;
    }

    void Skip(size_t bytes) { m_at += bytes; }
    void AlignTo4() { m_at = (m_at + 3) & ~size_t{3}; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

RECT ReadRect(TemplateReader& reader)
{
    const short x = reader.Read<short>();
    const short y = reader.Read<short>();
    const short cx = reader.Read<short>();
    const short cy = reader.Read<short>();
    return RECT{x, y, x + cx, y + cy};
}

} // namespace

std::vector<TemplateControl> ReadDialogTemplate(UINT id)
{
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5)); // RT_DIALOG
    if (found == nullptr)
        return {};
    const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(module, found)));
    TemplateReader reader(data, SizeofResource(module, found));

    if (reader.Read<WORD>() != 1 || reader.Read<WORD>() != 0xFFFF)
        return {};
    reader.Skip(4 + 4); // help id, extended style
    const DWORD style = reader.Read<DWORD>();
    const WORD count = reader.Read<WORD>();
    ReadRect(reader);
    WORD ordinal = 0;
    reader.ReadNameOrOrdinal(ordinal); // menu
    reader.ReadNameOrOrdinal(ordinal); // class
    reader.ReadNameOrOrdinal(ordinal); // caption
    if (style & (DS_SETFONT | DS_SHELLFONT))
    {
        reader.Skip(2 + 2 + 1 + 1); // point size, weight, italic, character set
        reader.ReadNameOrOrdinal(ordinal);
    }

    std::vector<TemplateControl> controls;
    for (WORD i = 0; i < count && !reader.Failed(); ++i)
    {
        reader.AlignTo4();
        TemplateControl control;
        reader.Skip(4 + 4); // help id, extended style
        control.style = reader.Read<DWORD>();
        control.units = ReadRect(reader);
        reader.Skip(4); // id
        control.className = reader.ReadNameOrOrdinal(control.classOrdinal);
        reader.ReadNameOrOrdinal(ordinal); // text, or the bitmap's id
        reader.Skip(reader.Read<WORD>());  // creation data
        controls.push_back(control);
    }
    if (reader.Failed())
        return {};
    return controls;
}
