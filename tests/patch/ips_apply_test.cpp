// IPS patches written by hand from the format's description, applied to
// their sources; and each refusal of a patch cut short or malformed.
#include "patch/ips_apply.h"

#include <gtest/gtest.h>

#include <string>

#include "support/made_bytes.h"

namespace {

// Builds IPS patches byte by byte and checks what ApplyIpsPatch makes of them, or which code it
// refuses them with. A record is an offset of three bytes and a size of two, high byte first, then
// its bytes; a size of 0 means a run, with a two-byte count and the one byte to repeat. Text and
// Ips spell out the signature and the end mark, while the cases of cut patches join the pieces
// themselves to leave one out.
Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// "PATCH", `records`, "EOF".
Bytes Ips(const Bytes& records)
{
    return Joined({Text("PATCH"), records, Text("EOF")});
}

// Each digit is its own offset, so a result shows at a glance which bytes were kept.
const Bytes kSource = Text("0123456789");

TEST(IpsApplyTest, AppliesHandMadePatches)
{
    const struct
    {
        const char* name;
        Bytes patch;
        Bytes target;
    } cases[] = {
        {"no record", Ips({}), kSource},
        {"a record and a run",
         Ips({0x00, 0x00, 0x02, 0x00, 0x03, 'a', 'b', 'c',     // 3 bytes at 2
              0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x02, 'Z'}), // a run of 2 at 7
         Text("01abc56ZZ9")},
        {"the later of two records over the same bytes",
         Ips({0x00, 0x00, 0x01, 0x00, 0x02, 'a', 'b', 0x00, 0x00, 0x02, 0x00, 0x02, 'c', 'd'}), Text("0acd456789")},
        {"a record growing the file", Ips({0x00, 0x00, 0x09, 0x00, 0x03, 'x', 'y', 'z'}), Text("012345678xyz")},
        {"a run past the end, through zero bytes", Ips({0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x03, 'Z'}),
         Joined({kSource, Bytes(2, 0), Text("ZZZ")})},
    };
    // In the last case the source ends at 10 and the run starts at 12, so bytes 10 and 11 must be
    // filled with zeros.
    for (const auto& c : cases)
    {
        const IpsApplied applied = ApplyIpsPatch(kSource, c.patch);
        EXPECT_EQ(applied.code, IpsApplyCode::Done) << c.name;
        EXPECT_EQ(applied.target, c.target) << c.name;
    }
}

TEST(IpsApplyTest, TakesTheFarthestRecordAnOffsetAllows)
{
    // 65,535 bytes at 0xFFFFFF: the file ends 64 KiB less a byte past 16 MiB.
    const Bytes patch = Ips({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x42});
    const IpsApplied applied = ApplyIpsPatch(kSource, patch);
    ASSERT_EQ(applied.code, IpsApplyCode::Done);
    ASSERT_EQ(applied.target.size(), 0xFFFFFFu + 0xFFFF);
    EXPECT_TRUE(std::equal(kSource.begin(), kSource.end(), applied.target.begin()));
    // Neither the digits nor the zero fill contain 0x42, so the count is the run's length exactly.
    EXPECT_EQ(std::count(applied.target.begin(), applied.target.end(), 0x42), 0xFFFF);
    EXPECT_EQ(applied.target[0xFFFFFE], 0);
}

TEST(IpsApplyTest, RefusesAPatchCutShortOrMalformed)
{
    // A good record, three bytes at 2, so that the fault in the cases using it comes after it.
    const Bytes record = {0x00, 0x00, 0x02, 0x00, 0x03, 'a', 'b', 'c'};
    const struct
    {
        const char* name;
        Bytes patch;
        IpsApplyCode code;
    } cases[] = {
        {"empty", {}, IpsApplyCode::NotIps},
        {"PATC", Text("PATC"), IpsApplyCode::NotIps},
        {"a BPS patch", Text("BPS1PATCHEOF"), IpsApplyCode::NotIps},
        {"an offset cut short", Joined({Text("PATCH"), {0x00, 0x01}}), IpsApplyCode::RecordCutShort},
        {"a size cut short", Joined({Text("PATCH"), {0x00, 0x00, 0x01, 0x00}}), IpsApplyCode::RecordCutShort},
        {"a record's bytes cut short", Joined({Text("PATCH"), {0x00, 0x00, 0x01, 0x00, 0x03, 'a', 'b'}}),
         IpsApplyCode::RecordCutShort},
        {"a run cut short", Joined({Text("PATCH"), {0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03}}),
         IpsApplyCode::RecordCutShort},
        {"a record cut short before EOF", Joined({Text("PATCH"), {0x00, 0x00, 0x01, 0x00, 0x09, 'a'}, Text("EOF")}),
         IpsApplyCode::RecordCutShort},
        {"no EOF", Text("PATCH"), IpsApplyCode::MissingEnd},
        {"no EOF after a record", Joined({Text("PATCH"), record}), IpsApplyCode::MissingEnd},
        {"EOF cut short", Joined({Text("PATCH"), record, Text("EO")}), IpsApplyCode::RecordCutShort},
        {"a run of no byte", Ips({0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 'Z'}), IpsApplyCode::EmptyRun},
        {"a byte after EOF", Joined({Ips(record), {0x00}}), IpsApplyCode::BytesAfterEnd},
        // A careless maker's record at 0x454F46 reads as the end, its size
        // and bytes after it.
        {"a record at 0x454F46", Ips({0x45, 0x4F, 0x46, 0x00, 0x01, 'x'}), IpsApplyCode::BytesAfterEnd},
    };
    // What is left when a record is due decides the code: nothing is a missing end, one or two
    // bytes a record cut short, even "EO". With a size of 9 before EOF, the end mark is taken as
    // record bytes, and 'a' with those three is still only 4 of 9.
    for (const auto& c : cases)
    {
        const IpsApplied applied = ApplyIpsPatch(kSource, c.patch);
        EXPECT_EQ(applied.code, c.code) << c.name;
        // Records applied before the fault was met must not leak out as half a target.
        EXPECT_TRUE(applied.target.empty()) << c.name;
    }

    // Three bytes longer than the farthest end a record can reach, 0x100FFFE. The patch has no
    // record, so the source's own length is what is refused.
    const Bytes huge(0x1010001, 0);
    EXPECT_EQ(ApplyIpsPatch(huge, Ips({})).code, IpsApplyCode::ResultTooLarge);
}

} // namespace
