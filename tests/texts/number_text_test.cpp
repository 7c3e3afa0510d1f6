// Reading typed numbers: the strtoul manner that the fields use, and the
// whole-number form that refuses a typo, and both without a sign.
#include "texts/number_text.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase
{
    const char* text;
    int base;
    uint32_t value;
    bool whole;
};

const NumberCase kCases[] = {
    {"d51234", 16, 0xD51234, true},
    {"0xC10000", 16, 0xC10000, true},
    {"  +c0", 16, 0xC0, true},
    {"-1", 16, 0xFFFFFFFF, true},
    {"-1", 10, 0xFFFFFFFF, true},
    {"", 16, 0, false},
    {"0x", 16, 0, false},
    {"0xg", 16, 0, false},
    {"C1000Z", 16, 0xC1000, false},
    {"12 ", 10, 12, false},
    {"300", 10, 300, true},
    {"3a0", 10, 3, false},
    {"FFFFFFFF", 16, 0xFFFFFFFF, true},
    {"100000000", 16, 0xFFFFFFFF, false},
    {"4294967296", 10, 0xFFFFFFFF, false},
    {"-4294967295", 10, 1, true},
};

TEST(NumberTextTest, ReadsAsStrtoulAndTellsWholeNumbers)
{
    for (const NumberCase& c : kCases)
    {
        SCOPED_TRACE(std::string("\"") + c.text + "\" base " + std::to_string(c.base));
        EXPECT_EQ(ParseNumberText(c.text, c.base), c.value);
        uint32_t value = 12345;
        EXPECT_EQ(ParseWholeNumberText(c.text, c.base, value), c.whole);
        EXPECT_EQ(value, c.whole ? c.value : 12345u);
    }
}

// Where no sign is taken, a number with one is out of every range: it does
// not wrap around into one, whatever follows the sign.
TEST(NumberTextTest, ANumberWithASignIsOutOfRangeWhereNoSignIsTaken)
{
    for (const NumberCase& c : kCases)
    {
        SCOPED_TRACE(std::string("\"") + c.text + "\" base " + std::to_string(c.base));
        const bool signedNumber = std::string(c.text).find_first_of("+-") != std::string::npos;
        const uint32_t expected = signedNumber ? kSignedNumber : c.value;
        EXPECT_EQ(ParseUnsignedNumberText(c.text, c.base), expected);
        uint32_t value = 12345;
        EXPECT_EQ(ParseWholeUnsignedNumberText(c.text, c.base, value), c.whole);
        EXPECT_EQ(value, c.whole ? expected : 12345u);
    }
    // The import dialog's "-40000", which strtoul would wrap to $FFFC0000,
    // and "+C8000", which it would take as $0C8000.
    EXPECT_EQ(ParseUnsignedNumberText("-40000", 16), kSignedNumber);
    EXPECT_EQ(ParseUnsignedNumberText("+C8000", 16), kSignedNumber);
}

} // namespace
