// BPS numbers as the format writes them: one spelling each, read back, and
// the readings refused when the bytes end or the value passes 64 bits.
#include "patch/bps_format.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/scratch_file.h"

namespace {

// Holds AppendBpsNumber and ReadBpsNumber to byte strings worked out by hand, both ways for good
// numbers and by reading alone for bad ones. A byte carries seven bits, the lowest group first,
// and 0x80 marks the last byte. One is taken off what is left before each further group, which is
// why no number has two spellings.
TEST(BpsNumberTest, WritesEachNumberInItsOneSpellingAndReadsItBack)
{
    const struct
    {
        uint64_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0x80}},
        {1, {0x81}},
        {127, {0xFF}},
        // 128: 0 in the low group, 1 left, less the 1 taken off.
        {128, {0x00, 0x80}},
        {129, {0x01, 0x80}},
        {200, {0x48, 0x80}},
        {16511, {0x7F, 0xFF}},
        {16512, {0x00, 0x00, 0x80}},
        {0x300000, {0x00, 0x7F, 0x3E, 0x80}},
        {std::numeric_limits<uint64_t>::max(), {0x7F, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x80}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        Bytes written;
        AppendBpsNumber(written, c.value);
        EXPECT_EQ(written, c.bytes);
        size_t at = 0;
        uint64_t value = 0;
        EXPECT_EQ(ReadBpsNumber(c.bytes, c.bytes.size(), at, value), BpsNumberRead::Done);
        EXPECT_EQ(value, c.value);
        // The position must end just past the number, where a patch's next field begins.
        EXPECT_EQ(at, c.bytes.size());
    }
}

TEST(BpsNumberTest, RefusesANumberCutShortOrPast64Bits)
{
    const struct
    {
        const char* name;
        Bytes bytes;
        // Kept apart from the bytes' length, so that a byte that exists but lies past the end must
        // still not be used.
        size_t end;
        BpsNumberRead read;
    } cases[] = {
        {"no byte", {}, 0, BpsNumberRead::Truncated},
        {"no last byte", {0x00, 0x7F}, 2, BpsNumberRead::Truncated},
        {"its last byte past the end given", {0x00, 0x80}, 1, BpsNumberRead::Truncated},
        {"one more than the largest",
         {0x00, 0x7F, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x80},
         10,
         BpsNumberRead::TooLarge},
        {"a tenth group of 2",
         {0x7F, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x81},
         10,
         BpsNumberRead::TooLarge},
        {"ten groups, none the last", Bytes(10, 0x00), 10, BpsNumberRead::TooLarge},
    };
    // The tenth group counts in steps of 2^63 and adds one more than its bits: 0x80 adds 2^63,
    // 0x81 would add 2^64.
    for (const auto& c : cases)
    {
        size_t at = 0;
        uint64_t value = 0;
        EXPECT_EQ(ReadBpsNumber(c.bytes, c.end, at, value), c.read) << c.name;
    }
}

} // namespace
