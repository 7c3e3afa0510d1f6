// Reading numbers typed into fields.
#include "ui/field_parsing.h"

#include "texts/number_text.h"

uint32_t ParseHexField(const CString& text)
{
    return ParseNumberText(text, 16);
}

uint32_t ParseDecField(const CString& text)
{
    return ParseNumberText(text, 10);
}

uint32_t ParseAddressField(const CString& text)
{
    return ParseUnsignedNumberText(text, 16);
}
