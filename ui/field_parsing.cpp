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

bool ParseAddressField(const CString& text, uint32_t& address)
{
    return ParseWholeUnsignedNumberText(text, 16, address);
}
