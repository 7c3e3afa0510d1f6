// The runs where a ROM differs from the clean contents: each change found
// wherever it lies against the comparison's eight-byte steps, and the bytes
// past the clean contents' end one run.
#include "patch/changed_runs.h"

#include <gtest/gtest.h>

#include "support/made_bytes.h"

namespace {

// Makes a ROM from clean bytes by changing chosen places, then checks that ChangedRuns returns
// those places, in order, as the longest runs possible. This one type serves for both the changes
// made and the runs expected, which differ where changes touch each other or the tail.
struct Change
{
    size_t offset;
    size_t length;
};

TEST(ChangedRunsTest, FindsEveryMaximalRunAndTheTailAsOne)
{
    const struct
    {
        const char* name;
        size_t cleanLength;
        size_t romLength;
        std::vector<Change> changes;
        // Changes at 10 and 12, two bytes each, touch and make one run of 4. One of 90 to 99 joins
        // the tail at 100, giving 60 bytes; ending at 98 it leaves byte 99 alike and the runs stay
        // apart.
        std::vector<Change> runs;
    } cases[] = {
        {"no difference", 100, 100, {}, {}},
        {"the first byte", 100, 100, {{0, 1}}, {{0, 1}}},
        {"the last byte", 100, 100, {{99, 1}}, {{99, 1}}},
        {"each side of an eight-byte step", 100, 100, {{7, 1}, {16, 3}, {63, 2}}, {{7, 1}, {16, 3}, {63, 2}}},
        {"two changes one byte apart", 100, 100, {{10, 2}, {13, 2}}, {{10, 2}, {13, 2}}},
        {"two changes side by side", 100, 100, {{10, 2}, {12, 2}}, {{10, 4}}},
        {"the tail alone", 100, 150, {}, {{100, 50}}},
        {"a change reaching the tail", 100, 150, {{90, 10}}, {{90, 60}}},
        {"a change before the tail", 100, 150, {{90, 9}}, {{90, 9}, {100, 50}}},
        {"a shorter ROM", 100, 60, {{20, 5}, {70, 5}}, {{20, 5}}},
        {"an empty ROM", 100, 0, {}, {}},
        {"empty clean contents", 0, 5, {}, {{0, 5}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Bytes clean = Noise(c.cleanLength, 1);
        Bytes rom = clean;
        rom.resize(c.romLength, 0);
        // XOR with a value other than zero makes the byte differ from the clean one whatever it
        // was.
        for (const Change& change : c.changes)
            for (size_t k = 0; k < change.length; ++k)
                rom[change.offset + k] ^= 0x5A;
        const std::vector<ChangedRun> runs = ChangedRuns(clean, rom);
        // Stops here on a mismatch, since the loop below indexes both lists by one count.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t k = 0; k < runs.size(); ++k)
        {
            EXPECT_EQ(runs[k].offset, c.runs[k].offset) << k;
            EXPECT_EQ(runs[k].length, c.runs[k].length) << k;
        }
    }
}

} // namespace
