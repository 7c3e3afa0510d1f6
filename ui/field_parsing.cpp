// Reading numbers typed into fields.
#include "ui/field_parsing.h"

#include <cstdlib>

uint32_t ParseHexField(const CString& text)
{
    return static_cast<uint32_t>(strtoul(text, nullptr, 16));
}

uint32_t ParseDecField(const CString& text)
{
    return static_cast<uint32_t>(strtoul(text, nullptr, 10));
}
