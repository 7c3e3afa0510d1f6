// Reading numbers typed by the user.
#include "texts/number_text.h"

namespace {

// `value` is filled in even when the text is not wholly a number. The callers choose between the
// lenient reading, which ignores `whole`, and the strict one, which requires it.
struct ParsedNumber
{
    uint32_t value = 0;
    bool whole = false;
    bool signedNumber = false;
};

// Letters count up to z as 35, whatever the base, and the caller compares the result with the
// base: 'g' gives 16 and so ends a hexadecimal number. The 99 for other characters, the closing
// zero included, lies above every base up to 36.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 99;
}

bool IsBlank(char c)
{
    // The blanks are listed by hand because isspace depends on the locale and is undefined for
    // negative char values.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

ParsedNumber Parse(const char* text, int base)
{
    const char* p = text;
    while (IsBlank(*p))
        ++p;
    bool negative = false;
    const bool signedNumber = *p == '+' || *p == '-';
    if (signedNumber)
        negative = *p++ == '-';
    // "0x" counts only when a hexadecimal digit follows; otherwise the 0 is
    // the number and reading stops at the x.
    if (base == 16 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && DigitValue(p[2]) < 16)
        p += 2;

    uint64_t magnitude = 0;
    bool overflow = false;
    int digits = 0;
    for (; DigitValue(*p) < base; ++p, ++digits)
    {
        magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(DigitValue(*p));
        // Holding the magnitude at the 32-bit limit keeps the next multiplication inside 64 bits,
        // however many digits follow. The loop still reads on to the last digit, and `overflow`
        // stays set.
        if (magnitude > 0xFFFFFFFFu)
        {
            overflow = true;
            magnitude = 0xFFFFFFFFu;
        }
    }

    ParsedNumber parsed;
    // Overflow is tested before the sign, so a minus does not negate the limit. Without overflow
    // "-1" becomes 0 - 1 modulo 2^32, 0xFFFFFFFF.
    if (overflow)
        parsed.value = 0xFFFFFFFFu;
    else
        parsed.value = negative ? 0u - static_cast<uint32_t>(magnitude) : static_cast<uint32_t>(magnitude);
    parsed.whole = digits > 0 && *p == '\0' && !overflow;
    parsed.signedNumber = signedNumber;
    return parsed;
}

} // namespace

uint32_t ParseNumberText(const char* text, int base)
{
    return Parse(text, base).value;
}

bool ParseWholeNumberText(const char* text, int base, uint32_t& value)
{
    const ParsedNumber parsed = Parse(text, base);
    if (parsed.whole)
        value = parsed.value;
    return parsed.whole;
}

uint32_t ParseUnsignedNumberText(const char* text, int base)
{
    const ParsedNumber parsed = Parse(text, base);
    // A sign alone is enough: "+5" and "-" both give kSignedNumber.
    return parsed.signedNumber ? kSignedNumber : parsed.value;
}

bool ParseWholeUnsignedNumberText(const char* text, int base, uint32_t& value)
{
    const ParsedNumber parsed = Parse(text, base);
    // The text must be whole before the sign matters, so "-5" is taken as kSignedNumber while "-"
    // and "-5x" return false.
    if (parsed.whole)
        value = parsed.signedNumber ? kSignedNumber : parsed.value;
    return parsed.whole;
}
