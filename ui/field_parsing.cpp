// Reading numbers typed into fields.
#include "ui/field_parsing.h"

#include "texts/number_text.h"

uint32_t ParseHexField(const CString& text)
{
    return ParseNumberText(text, 16);
}

bool ParseAddressField(const CString& text, uint32_t& address)
{
    return ParseWholeUnsignedNumberText(text, 16, address);
}

bool ParsePointerField(const CString& text, uint32_t& value)
{
    return ParseWholeNumberText(text, 16, value);
}

bool ParseSizeField(const CString& text, uint8_t& value)
{
    uint32_t number = 0;
    // The entry keeps one byte for it: a larger number is a typo, not a value.
    if (!ParseWholeUnsignedNumberText(text, 10, number) || number > 0xFF)
        return false;
    value = static_cast<uint8_t>(number);
    return true;
}
