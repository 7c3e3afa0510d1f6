// BPS patches written by hand from the format's description, applied to
// their sources; and each refusal, on a patch that is right but for the one
// fault it shows.
#include "patch/bps_apply.h"

#include <gtest/gtest.h>

#include <string>

#include "io/crc32.h"
#include "support/scratch_file.h"

namespace {

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

void AppendLittleEndian32(Bytes& bytes, uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

// "BPS1", `body` (the numbers and the actions), and the footer: the CRC-32s
// given of the source and the target, and the patch's own.
Bytes Bps(const Bytes& body, uint32_t sourceCrc, uint32_t targetCrc)
{
    Bytes patch = Text("BPS1");
    patch.insert(patch.end(), body.begin(), body.end());
    AppendLittleEndian32(patch, sourceCrc);
    AppendLittleEndian32(patch, targetCrc);
    AppendLittleEndian32(patch, Crc32(patch));
    return patch;
}

const Bytes kSource = Text("ABCDEFGH");

TEST(BpsApplyTest, AppliesHandMadePatchesOfEveryAction)
{
    const struct
    {
        const char* name;
        Bytes source;
        Bytes body;
        Bytes target;
    } cases[] = {
        {"each action, the copies' cursors moving both ways",
         kSource,
         {0x88, 0x96, 0x80,    // source 8 bytes, target 22, no metadata
          0x8C,                // source read of 4: ABCD
          0x89, 'x', 'y', 'z', // target read of 3
          0x8A, 0x88,          // source copy of 3, its cursor 0 + 4: EFG (cursor 7)
          0x97, 0x88,          // target copy of 6, its cursor 0 + 4: xyzEFG (cursor 10)
          0x81, '!',           // target read of 1
          0x8B, 0x8C,          // target copy of 3 from the byte before: !!! (cursor 10 + 6)
          0x86, 0x8D},         // source copy of 2, its cursor 7 - 6: BC
         Text("ABCDxyzEFGxyzEFG!!!!BC")},
        {"a long run from an empty source, numbers of two bytes",
         {},
         {0x80, 0x48, 0x80, 0x80, // source 0, target 200, no metadata
          0x81, 'Z',              // target read of 1
          0x1B, 0x85, 0x80},      // target copy of 199 from offset 0
         Bytes(200, 'Z')},
        {"a target copy overlapping what it writes, two bytes back",
         {},
         {0x80, 0x88, 0x80, // source 0, target 8
          0x85, 'a', 'b',   // target read of 2
          0x97, 0x80},      // target copy of 6 from offset 0
         Text("abababab")},
        {"metadata skipped, a source longer than the target",
         kSource,
         {0x88, 0x83, 0x82, '<', '>', // target 3, metadata of 2
          0x88},                      // source read of 3
         Text("ABC")},
        {"no action: an empty target", kSource, {0x88, 0x80, 0x80}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Bytes patch = Bps(c.body, Crc32(c.source), Crc32(c.target));
        const BpsApplied applied = ApplyBpsPatch(c.source, patch);
        EXPECT_EQ(applied.code, BpsApplyCode::Done);
        EXPECT_EQ(applied.target, c.target);
        EXPECT_EQ(applied.sourceSize, c.source.size());
        EXPECT_EQ(applied.targetSize, c.target.size());
    }
}

TEST(BpsApplyTest, RefusesEachFaultWithItsOwnCode)
{
    const uint32_t sourceCrc = Crc32(kSource);
    const Bytes target = Text("ABCDEFGH!");
    const uint32_t targetCrc = Crc32(target);
    // Right: a source read of 8, a target read of 1.
    const Bytes right = Bps({0x88, 0x89, 0x80, 0x9C, 0x81, '!'}, sourceCrc, targetCrc);
    ASSERT_EQ(ApplyBpsPatch(kSource, right).code, BpsApplyCode::Done);
    Bytes damaged = right;
    damaged[8] ^= 0x04;
    Bytes wrongSignature = right;
    wrongSignature[3] = '2';
    const Bytes tooShort = Bytes(right.begin(), right.begin() + 18);

    const struct
    {
        const char* name;
        Bytes patch;
        BpsApplyCode code;
    } cases[] = {
        {"empty", {}, BpsApplyCode::NotBps},
        {"BPS2", wrongSignature, BpsApplyCode::NotBps},
        {"an IPS patch", Text("PATCHEOF"), BpsApplyCode::NotBps},
        {"too short for its numbers and footer", tooShort, BpsApplyCode::Truncated},
        {"numbers running into the footer", Bps({0x08, 0x09, 0x0A}, sourceCrc, targetCrc), BpsApplyCode::Truncated},
        {"metadata past the footer", Bps({0x88, 0x89, 0x85, 'a', 'b'}, sourceCrc, targetCrc), BpsApplyCode::Truncated},
        {"an action's number cut short", Bps({0x88, 0x89, 0x80, 0x1C}, sourceCrc, targetCrc), BpsApplyCode::Truncated},
        {"a copy's offset cut short", Bps({0x88, 0x89, 0x80, 0x9E}, sourceCrc, targetCrc), BpsApplyCode::Truncated},
        {"a source size past 64 bits",
         Bps({0x00, 0x7F, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x80, 0x89, 0x80}, sourceCrc, targetCrc),
         BpsApplyCode::NumberTooLarge},
        {"an action past 64 bits",
         Bps({0x88, 0x89, 0x80, 0x7F, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x81}, sourceCrc, targetCrc),
         BpsApplyCode::NumberTooLarge},
        {"a byte changed", damaged, BpsApplyCode::PatchChecksumWrong},
        // 8 MiB + 1: 0x800001 is 01 7F 7E 82 in the format's numbers.
        {"a target of 8 MiB and a byte", Bps({0x88, 0x01, 0x7F, 0x7E, 0x82, 0x80, 0x81, '!'}, sourceCrc, targetCrc),
         BpsApplyCode::TargetTooLarge},
        {"made from a source of 9 bytes", Bps({0x89, 0x89, 0x80, 0x9C, 0x81, '!'}, sourceCrc, targetCrc),
         BpsApplyCode::SourceSizeWrong},
        {"made from another source", Bps({0x88, 0x89, 0x80, 0x9C, 0x81, '!'}, sourceCrc ^ 1, targetCrc),
         BpsApplyCode::SourceChecksumWrong},
        {"output past the target's size", Bps({0x88, 0x89, 0x80, 0xA4}, sourceCrc, targetCrc),
         BpsApplyCode::OutputPastEnd},
        {"a source read of 9 of 8 bytes", Bps({0x88, 0x8A, 0x80, 0xA0}, sourceCrc, targetCrc),
         BpsApplyCode::SourceReadPastEnd},
        {"a target read past the actions", Bps({0x88, 0x8A, 0x80, 0x9C, 0x85, '!'}, sourceCrc, targetCrc),
         BpsApplyCode::TargetReadPastEnd},
        {"a source copy from before its start", Bps({0x88, 0x89, 0x80, 0x82, 0x83}, sourceCrc, targetCrc),
         BpsApplyCode::SourceCopyBeforeStart},
        {"a source copy from past its end", Bps({0x88, 0x89, 0x80, 0x82, 0x92}, sourceCrc, targetCrc),
         BpsApplyCode::SourceCopyPastEnd},
        {"a source copy running past its end", Bps({0x88, 0x89, 0x80, 0x8A, 0x8C}, sourceCrc, targetCrc),
         BpsApplyCode::SourceCopyPastEnd},
        {"a target copy from before its start", Bps({0x88, 0x89, 0x80, 0x81, 'A', 0x83, 0x83}, sourceCrc, targetCrc),
         BpsApplyCode::TargetCopyBeforeStart},
        {"a target copy of a byte not written", Bps({0x88, 0x89, 0x80, 0x83, 0x80}, sourceCrc, targetCrc),
         BpsApplyCode::TargetCopyUnwritten},
        {"a target copy from the output's own position",
         Bps({0x88, 0x89, 0x80, 0x81, 'A', 0x83, 0x82}, sourceCrc, targetCrc), BpsApplyCode::TargetCopyUnwritten},
        {"a target copy from past the target", Bps({0x88, 0x89, 0x80, 0x81, 'A', 0x83, 0x94}, sourceCrc, targetCrc),
         BpsApplyCode::TargetCopyUnwritten},
        {"actions ending before the target's size", Bps({0x88, 0x89, 0x80, 0x9C}, sourceCrc, targetCrc),
         BpsApplyCode::TargetIncomplete},
        {"another target made", Bps({0x88, 0x89, 0x80, 0x9C, 0x81, '?'}, sourceCrc, targetCrc),
         BpsApplyCode::TargetChecksumWrong},
    };
    for (const auto& c : cases)
    {
        const BpsApplied applied = ApplyBpsPatch(kSource, c.patch);
        EXPECT_EQ(applied.code, c.code) << c.name;
        EXPECT_TRUE(applied.target.empty()) << c.name;
    }
}

TEST(BpsApplyTest, AWrongSourceIsNamedByBothCrcs)
{
    const Bytes target = Text("ABCDEFGH!");
    const Bytes patch = Bps({0x88, 0x89, 0x80, 0x9C, 0x81, '!'}, 0xDC9BB451, Crc32(target));
    const BpsApplied applied = ApplyBpsPatch(kSource, patch);
    EXPECT_EQ(applied.code, BpsApplyCode::SourceChecksumWrong);
    EXPECT_EQ(applied.expectedSourceCrc, 0xDC9BB451u);
    EXPECT_EQ(applied.sourceCrc, Crc32(kSource));
    EXPECT_EQ(applied.sourceSize, 8u);

    const BpsApplied shorter = ApplyBpsPatch(Text("ABCDEFG"), patch);
    EXPECT_EQ(shorter.code, BpsApplyCode::SourceSizeWrong);
    EXPECT_EQ(shorter.sourceSize, 8u);
    EXPECT_EQ(shorter.sourceCrc, Crc32(Text("ABCDEFG")));
}

TEST(BpsApplyTest, TakesATargetOfExactly8MiB)
{
    // A target read of 1, a target copy of the rest from one byte back.
    const Bytes target(0x800000, 0x5A);
    Bytes body = {0x80, 0x00, 0x7F, 0x7E, 0x82, 0x80, 0x81, 0x5A};
    // ((0x7FFFFF - 1) << 2) | 3 is 0x1FFFFFB; the offset 0.
    const Bytes copy = {0x7B, 0x7E, 0x7E, 0x8E, 0x80};
    body.insert(body.end(), copy.begin(), copy.end());
    const BpsApplied applied = ApplyBpsPatch({}, Bps(body, Crc32(Bytes{}), Crc32(target)));
    EXPECT_EQ(applied.code, BpsApplyCode::Done);
    EXPECT_TRUE(applied.target == target);
}

} // namespace
