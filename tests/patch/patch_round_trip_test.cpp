// Made edits of the game-like ROM through both formats: each patch made of
// the stand-in for the clean dump and the edited contents gives the edited
// contents back exactly, within the BPS size bound, told apart by its first
// bytes; what each format makes of no difference and of a shorter ROM.
#include <gtest/gtest.h>

#include <functional>

#include "patch/bps_apply.h"
#include "patch/bps_make.h"
#include "patch/changed_runs.h"
#include "patch/ips_apply.h"
#include "patch/ips_make.h"
#include "patch/patch_format.h"
#include "rom/internal_checksum.h"
#include "rom/rom_map.h"
#include "support/clean_dump_stand_in.h"
#include "support/game_rom.h"
#include "support/made_bytes.h"
#include "support/made_hack.h"

namespace {

constexpr size_t kEof = 0x454F46;

// Overwrites in place and grows the contents only when the bytes reach past the end: 5000 bytes
// put 100 before the end add 4900.
void Put(Bytes& rom, size_t at, const Bytes& bytes)
{
    if (rom.size() < at + bytes.size())
        rom.resize(at + bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), rom.begin() + static_cast<long>(at));
}

// The optional is read unchecked, so the contents must have a length the checksum is computed for.
// Call it after the other edits, since the sum covers the bytes they change.
void WriteChecksum(Bytes& rom)
{
    const auto pair = ChecksumPairBytes(*ChecksumToWrite(rom));
    Put(rom, kChecksumComplementCartridgeOffset, Bytes(pair.begin(), pair.end()));
}

struct EditCase
{
    const char* name;
    std::function<void(Bytes&)> edit;
};

const std::vector<EditCase>& Edits()
{
    static const std::vector<EditCase> edits = {
        {"a picture in place, the checksum kept",
         [](Bytes& rom) {
             const GameRomEntry& entry = GameRomEntries()[40];
             const Bytes& other = VectorPictures()[5].optimal;
             // The stream's offset counts the copier header, which these contents lack. Cutting
             // the picture to the old stream's length leaves the bytes behind it alone.
             Put(rom, entry.streamOffset - kCopierHeaderSize,
                 Bytes(other.begin(), other.begin() + static_cast<long>(std::min(other.size(), entry.streamBytes))));
             WriteChecksum(rom);
         }},
        {"pictures in free space with an expansion to 4 MiB", [](Bytes& rom) { rom = MadeExpandedHack(rom); }},
        {"palettes",
         [](Bytes& rom) {
             Put(rom, kPaletteTableCartridgeStart + 4 * kPaletteEntryBytes, Noise(kPaletteEntryBytes, 1));
             Put(rom, kPaletteTableCartridgeStart + 31 * kPaletteEntryBytes, Noise(2, 2));
         }},
        {"the last byte", [](Bytes& rom) { rom.back() ^= 0xFF; }},
        {"the first byte", [](Bytes& rom) { rom.front() ^= 0xFF; }},
        {"a change across 0x454F46 of a file padded past it",
         [](Bytes& rom) {
             rom.resize(0x460000, 0xFF);
             // Covers 0x454F3E up to, not including, 0x454F4E, so the offset lies inside the
             // change, where a split could put a record on it.
             Put(rom, kEof - 8, Noise(16, 3));
         }},
        {"a change from 0x454F46 of a file padded past it",
         [](Bytes& rom) {
             rom.resize(0x460000, 0xFF);
             // The 0xFF padding ends right before these bytes, so a maker that stores it as a run
             // would naturally start its next record at the forbidden offset.
             Put(rom, kEof, Joined({Noise(5, 4), Bytes(300, 0x00)}));
         }},
        {"a run of one byte reaching past the end", [](Bytes& rom) { Put(rom, rom.size() - 100, Bytes(5000, 0x42)); }},
        {"noise over a long span", [](Bytes& rom) { Put(rom, 0x200000, Noise(0x40000, 5)); }},
        {"no difference", [](Bytes&) {}},
    };
    return edits;
}

// The records of a well-formed IPS patch start at these offsets.
std::vector<size_t> IpsRecordOffsets(const Bytes& patch)
{
    std::vector<size_t> offsets;
    size_t at = 5;
    // Stops when only the three bytes of the end marker are left, going by position and not by
    // value, so a record at 0x454F46 would be listed and not taken for the end.
    while (at + 3 < patch.size())
    {
        offsets.push_back(size_t{patch[at]} << 16 | size_t{patch[at + 1]} << 8 | patch[at + 2]);
        const size_t size = size_t{patch[at + 3]} << 8 | patch[at + 4];
        // Size 0 marks a run record: a two-byte count and one value follow, 8 bytes in all. A
        // record of 16 data bytes takes 21.
        at += 5 + (size == 0 ? 3 : size);
    }
    return offsets;
}

TEST(PatchRoundTripTest, BothFormatsGiveTheEditedContentsBack)
{
    const Bytes& clean = CleanDumpStandIn();
    for (const EditCase& edit : Edits())
    {
        SCOPED_TRACE(edit.name);
        Bytes rom = clean;
        edit.edit(rom);

        const BpsMade bps = MakeBpsPatch(clean, rom);
        ASSERT_EQ(bps.code, BpsMakeCode::Done);
        EXPECT_EQ(FormatOfPatch(bps.patch), PatchFormat::Bps);
        const BpsApplied fromBps = ApplyBpsPatch(clean, bps.patch);
        ASSERT_EQ(fromBps.code, BpsApplyCode::Done);
        EXPECT_TRUE(fromBps.target == rom) << DescribeDifferences(rom, fromBps.target);

        size_t changedBytes = 0;
        const std::vector<ChangedRun> runs = ChangedRuns(clean, rom);
        for (const ChangedRun& run : runs)
            changedBytes += run.length;
        // Allows 8 bytes for each run and 32 for the rest: one run of one byte may take 1 + 8 + 32
        // = 41.
        EXPECT_LE(bps.patch.size(), changedBytes + 8 * runs.size() + 32);

        const IpsMade ips = MakeIpsPatch(clean, rom);
        ASSERT_EQ(ips.code, IpsMakeCode::Done);
        EXPECT_EQ(FormatOfPatch(ips.patch), PatchFormat::Ips);
        const IpsApplied fromIps = ApplyIpsPatch(clean, ips.patch);
        ASSERT_EQ(fromIps.code, IpsApplyCode::Done);
        EXPECT_TRUE(fromIps.target == rom) << DescribeDifferences(rom, fromIps.target);
        for (size_t offset : IpsRecordOffsets(ips.patch))
            EXPECT_NE(offset, kEof);
    }
}

TEST(PatchRoundTripTest, NoDifferenceStillMakesAPatchOfEachFormat)
{
    const Bytes& clean = CleanDumpStandIn();
    EXPECT_TRUE(ChangedRuns(clean, clean).empty());
    // BPS: its header, one source read of the whole, its footer.
    const BpsMade bps = MakeBpsPatch(clean, clean);
    ASSERT_EQ(bps.code, BpsMakeCode::Done);
    // The sizes of source and target and the source read take 4 bytes each as variable-length
    // numbers, the empty metadata's length takes 1, and the footer is three CRC-32s: 29 in all.
    EXPECT_EQ(bps.patch.size(), 4 + 4 + 4 + 1 + 4 + 12u);
    // IPS: no record.
    const IpsMade ips = MakeIpsPatch(clean, clean);
    ASSERT_EQ(ips.code, IpsMakeCode::Done);
    EXPECT_EQ(ips.patch, Bytes({'P', 'A', 'T', 'C', 'H', 'E', 'O', 'F'}));
}

TEST(PatchRoundTripTest, AShorterRomIsABpsPatchAndNoIpsOne)
{
    const Bytes& clean = CleanDumpStandIn();
    Bytes rom(clean.begin(), clean.begin() + 0x200000);
    rom[0x1000] ^= 1;
    const BpsMade bps = MakeBpsPatch(clean, rom);
    ASSERT_EQ(bps.code, BpsMakeCode::Done);
    EXPECT_TRUE(ApplyBpsPatch(clean, bps.patch).target == rom);
    const IpsMade ips = MakeIpsPatch(clean, rom);
    // Plain IPS records can write bytes but not drop them, so the maker answers with a code of its
    // own.
    EXPECT_EQ(ips.code, IpsMakeCode::TargetShorter);
    EXPECT_TRUE(ips.patch.empty());
}

TEST(PatchRoundTripTest, ABpsRunOfOneByteCostsAtMost12BytesWhateverItsLength)
{
    // Against the patch of no difference, which has the same header and
    // source read: the run's own cost.
    const Bytes& clean = CleanDumpStandIn();
    const size_t unchanged = MakeBpsPatch(clean, clean).patch.size();
    for (size_t length : {size_t{14}, size_t{1000}, size_t{0x100000}, size_t{0x500000}})
    {
        Bytes rom = clean;
        // A BPS copy from the target may overlap what it writes, so one stored byte and one copy
        // can cover a run of zeros of any length.
        rom.resize(clean.size() + length, 0);
        const BpsMade bps = MakeBpsPatch(clean, rom);
        ASSERT_EQ(bps.code, BpsMakeCode::Done) << length;
        EXPECT_LE(bps.patch.size(), unchanged + 12) << length;
    }
}

TEST(PatchRoundTripTest, ABpsTargetOver8MiBIsNotMade)
{
    // A tiny source shows that the limit is on the target alone; 0x800000 bytes are still
    // accepted.
    const Bytes source(16, 0);
    EXPECT_EQ(MakeBpsPatch(source, Bytes(0x800001, 0)).code, BpsMakeCode::TargetTooLarge);
    EXPECT_EQ(MakeBpsPatch(source, Bytes(0x800000, 0)).code, BpsMakeCode::Done);
}

TEST(PatchRoundTripTest, FormatsAreToldApartByTheirFirstBytes)
{
    EXPECT_EQ(FormatOfPatch(Bytes{}), PatchFormat::Unknown);
    EXPECT_EQ(FormatOfPatch(Bytes({'B', 'P', 'S'})), PatchFormat::Unknown);
    EXPECT_EQ(FormatOfPatch(Bytes({'P', 'A', 'T', 'C'})), PatchFormat::Unknown);
    EXPECT_EQ(FormatOfPatch(Bytes({'U', 'P', 'S', '1'})), PatchFormat::Unknown);
    // The signature alone decides: nothing behind it is needed for a format to be named.
    EXPECT_EQ(FormatOfPatch(Bytes({'B', 'P', 'S', '1'})), PatchFormat::Bps);
    EXPECT_EQ(FormatOfPatch(Bytes({'P', 'A', 'T', 'C', 'H'})), PatchFormat::Ips);
}

} // namespace
