// The IPS maker's records: exactly the bytes expected for small changes
// (a literal record, a run record where it is shorter, a mix), records cut
// at 65,535 bytes, none starting at 0x454F46, and a shorter target refused.
#include "patch/ips_make.h"

#include <gtest/gtest.h>

#include <string>

#include "patch/ips_apply.h"
#include "support/made_bytes.h"

namespace {

// Compares MakeIpsPatch's output with whole patches for small changes, and for large ones takes
// the patch apart with RecordsOf and checks each record's place, size and kind. Sources are chosen
// so that the changed bytes surely differ from them, which keeps a change in one piece. Where the
// maker must step around the offset that reads as the end mark, the patch is also applied again to
// show that it still gives the target.
Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

Bytes Ips(const Bytes& records)
{
    return Joined({Text("PATCH"), records, Text("EOF")});
}

// For a run, the size is the count of bytes it writes, not what it takes up in the patch.
struct Record
{
    size_t offset = 0;
    size_t size = 0;
    bool run = false;
};

// The records of a well-formed patch.
std::vector<Record> RecordsOf(const Bytes& patch)
{
    std::vector<Record> records;
    size_t at = 5;
    // Exactly three bytes left are the end mark. They are not compared with "EOF", and the reads
    // below are unchecked, so the patch has to be well formed.
    while (at + 3 < patch.size())
    {
        Record record;
        record.offset = size_t{patch[at]} << 16 | size_t{patch[at + 1]} << 8 | patch[at + 2];
        record.size = size_t{patch[at + 3]} << 8 | patch[at + 4];
        at += 5;
        // A size of 0 marks a run: a count of two bytes and the byte to repeat follow, three in
        // all.
        if (record.size == 0)
        {
            record.run = true;
            record.size = size_t{patch[at]} << 8 | patch[at + 1];
            at += 3;
        }
        else
            at += record.size;
        records.push_back(record);
    }
    return records;
}

// 0, 1, 2, ... 255, 0, ...: no two bytes side by side alike.
Bytes Source(size_t length)
{
    return Increasing(0, length);
}

TEST(IpsMakeTest, WritesLiteralAndRunRecordsWhereEachIsShorter)
{
    const Bytes source = Source(40);
    // Lays the bytes over a copy of the source, or over a target given, so calls can be nested for
    // two changes; it grows the copy when they pass its end.
    const auto with = [&](size_t at, const Bytes& bytes, Bytes target = {}) {
        if (target.empty())
            target = source;
        if (target.size() < at + bytes.size())
            target.resize(at + bytes.size(), 0);
        std::copy(bytes.begin(), bytes.end(), target.begin() + static_cast<long>(at));
        return target;
    };
    // A literal record costs 5 bytes and its contents, a run always 8. Three alike cost 8 either
    // way and stay literal; four would cost 9. Ten alike between two pairs cost 19 as one literal
    // and 7 + 8 + 7 = 22 split; twenty cost 29 against the same 22. The zero bytes at the end
    // still need a record, or the file would not grow.
    const struct
    {
        const char* name;
        Bytes target;
        Bytes patch;
    } cases[] = {
        {"no difference", source, Ips({})},
        {"one byte", with(2, {0xEE}), Ips({0x00, 0x00, 0x02, 0x00, 0x01, 0xEE})},
        {"three alike: a literal record is as short", with(2, Bytes(3, 0xEE)),
         Ips({0x00, 0x00, 0x02, 0x00, 0x03, 0xEE, 0xEE, 0xEE})},
        {"four alike: a run record", with(2, Bytes(4, 0xEE)), Ips({0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x04, 0xEE})},
        {"ten alike between others: one literal record", with(2, Joined({Text("ab"), Bytes(10, 'Z'), Text("cd")})),
         Ips(Joined({{0x00, 0x00, 0x02, 0x00, 0x0E}, Text("ab"), Bytes(10, 'Z'), Text("cd")}))},
        {"twenty alike between others: split around a run", with(2, Joined({Text("ab"), Bytes(20, 'Z'), Text("cd")})),
         Ips(Joined({{0x00, 0x00, 0x02, 0x00, 0x02},
                     Text("ab"),
                     {0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x14, 'Z'},
                     {0x00, 0x00, 0x18, 0x00, 0x02},
                     Text("cd")}))},
        {"two changes", with(30, {0xDD, 0xDE}, with(2, {0xEE})),
         Ips({0x00, 0x00, 0x02, 0x00, 0x01, 0xEE, 0x00, 0x00, 0x1E, 0x00, 0x02, 0xDD, 0xDE})},
        {"grown by three bytes", with(40, Text("xyz")), Ips(Joined({{0x00, 0x00, 0x28, 0x00, 0x03}, Text("xyz")}))},
        {"grown by zero bytes", with(40, Bytes(6, 0)), Ips({0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x06, 0x00})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const IpsMade made = MakeIpsPatch(source, c.target);
        EXPECT_EQ(made.code, IpsMakeCode::Done);
        EXPECT_EQ(made.patch, c.patch);
    }
}

TEST(IpsMakeTest, CutsRecordsAt65535Bytes)
{
    // All zeros, so each byte laid over it differs and the change is one piece of 150,000.
    const Bytes source(200000, 0);
    const struct
    {
        const char* name;
        Bytes bytes;
        bool run;
    } cases[] = {
        {"a literal record", Repeated({1, 2}, 150000), false},
        {"a run", Bytes(150000, 0xEE), true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bytes target = source;
        std::copy(c.bytes.begin(), c.bytes.end(), target.begin() + 1000);
        const IpsMade made = MakeIpsPatch(source, target);
        ASSERT_EQ(made.code, IpsMakeCode::Done);
        const std::vector<Record> records = RecordsOf(made.patch);
        ASSERT_EQ(records.size(), 3u);
        // The last holds what two full records leave: 18,930 bytes.
        const size_t sizes[] = {65535, 65535, 150000 - 2 * 65535};
        size_t next = 1000;
        for (size_t k = 0; k < 3; ++k)
        {
            EXPECT_EQ(records[k].offset, next) << k;
            EXPECT_EQ(records[k].size, sizes[k]) << k;
            EXPECT_EQ(records[k].run, c.run) << k;
            next += sizes[k];
        }
    }
}

TEST(IpsMakeTest, StartsNoRecordAt0x454F46)
{
    // A file padded past 0x454F46 (whose byte before it is 0x45); each
    // target's change starts right there but the last's, whose second
    // record of 65,535 bytes would.
    constexpr size_t kEof = 0x454F46;
    // Each byte is the low byte of its offset, so the one at 0x454F45 is 0x45.
    const Bytes source = Source(kEof + 0x10000);
    const struct
    {
        const char* name;
        size_t at;
        Bytes bytes;
        Record first;
        // Left at size 0 where one record is expected.
        Record second;
    } cases[] = {
        {"a literal record takes the byte before it", kEof, Text("abc"), {kEof - 1, 4, false}, {}},
        {"a run of the byte before it starts there", kEof, Bytes(10, 0x45), {kEof - 1, 11, true}, {}},
        {"a run after another byte: the two in a literal record",
         kEof,
         Bytes(10, 0x77),
         {kEof - 1, 2, false},
         {kEof + 1, 9, true}},
        {"a literal record cut at 65,535 bytes onto it",
         kEof - 65535,
         Repeated({0xC2, 0xC1}, 70000),
         {kEof - 65535, 65535, false},
         {kEof - 1, 4466, false}},
    };
    // Starting a byte early costs one unchanged byte. With 0x77 the literal takes two bytes, as
    // one of a single byte would leave the run starting on the forbidden offset. In the last case
    // the first record stays full and the second writes its last byte again: 70,000 - 65,535 + 1 =
    // 4,466. There 0xC2 falls on odd source bytes and 0xC1 on even ones, so none is alike.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bytes target = source;
        std::copy(c.bytes.begin(), c.bytes.end(), target.begin() + static_cast<long>(c.at));
        const IpsMade made = MakeIpsPatch(source, target);
        ASSERT_EQ(made.code, IpsMakeCode::Done);
        const std::vector<Record> records = RecordsOf(made.patch);
        ASSERT_EQ(records.size(), c.second.size == 0 ? 1u : 2u);
        EXPECT_EQ(records[0].offset, c.first.offset);
        EXPECT_EQ(records[0].size, c.first.size);
        EXPECT_EQ(records[0].run, c.first.run);
        if (c.second.size != 0)
        {
            EXPECT_EQ(records[1].offset, c.second.offset);
            EXPECT_EQ(records[1].size, c.second.size);
            EXPECT_EQ(records[1].run, c.second.run);
        }
        EXPECT_TRUE(ApplyIpsPatch(source, made.patch).target == target);
    }
}

TEST(IpsMakeTest, RefusesATargetShorterOrPast16MiB)
{
    // Records only write bytes, so they have no way to say that a file gets shorter.
    EXPECT_EQ(MakeIpsPatch(Source(100), Source(99)).code, IpsMakeCode::TargetShorter);
    EXPECT_TRUE(MakeIpsPatch(Source(100), Source(99)).patch.empty());
    // One byte past 16 MiB is refused, and exactly 16 MiB is taken.
    EXPECT_EQ(MakeIpsPatch(Source(100), Bytes(0x1000001, 0)).code, IpsMakeCode::TargetTooLarge);
    EXPECT_EQ(MakeIpsPatch(Source(100), Bytes(0x1000000, 0)).code, IpsMakeCode::Done);
}

} // namespace
