// The pointer table: loading, the per-entry reads and writes, and what they
// do with files that end early or refuse writes.
#include "rom/sprite_table.h"

#include <gtest/gtest.h>

#include "support/rom_image.h"

namespace {

class SpriteTableTest : public testing::Test
{
protected:
    // Opens a fixture image as the ROM stream for the test.
    FILE* Open(const ScratchFile& rom, const char* mode = "rb+")
    {
        stream_ = fopen(rom.c_str(), mode);
        EXPECT_NE(stream_, nullptr);
        return stream_;
    }
    void TearDown() override
    {
        if (stream_ != nullptr)
            fclose(stream_);
    }

    FILE* stream_ = nullptr;
};

TEST_F(SpriteTableTest, LoadsAll110EntriesFromAFileEndingAtTheTable)
{
    // The file ends exactly where the table does: nothing beyond is needed.
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    ", kSpriteTableEnd));
    LoadSpriteTable(Open(rom), RomMap(kCopierHeaderSize));

    EXPECT_EQ(g_spriteTable[0].GetOffset(), 0xE64EE);
    EXPECT_EQ(g_spriteTable[1].GetOffset(), 0xE64F3);
    EXPECT_EQ(g_spriteTable[109].GetOffset(), 0xE64EE + 545);
    for (int i = 0; i < kSpriteEntryCount; ++i)
    {
        SCOPED_TRACE(i);
        const SpritePointerEntry& entry = g_spriteTable[i];
        EXPECT_EQ(entry.pointer, FixturePointer(i));
        EXPECT_EQ(entry.size, FixtureSize(i));
        EXPECT_EQ(entry.hasSize, 1);
        char description[kSpriteDescriptionSize];
        entry.GetDescription(description);
        EXPECT_EQ(std::string(description), "Enemy pic " + std::to_string(i));
    }
}

TEST_F(SpriteTableTest, WritesPointerLeastSignificantByteFirstAndNothingElse)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    Bytes expected = rom.Read();
    FILE* stream = Open(rom);
    LoadSpriteTable(stream, RomMap(kCopierHeaderSize));
    SpritePointerEntry& entry = g_spriteTable[1];

    EXPECT_TRUE(entry.WritePointer(stream, 0x00D51234));
    EXPECT_TRUE(entry.WriteSize(stream, 300));
    EXPECT_EQ(entry.ReadPointer(stream), 0x00D51234u);
    EXPECT_EQ(entry.ReadSize(stream), 0x2C);
    // All four bytes count, the most significant one too.
    EXPECT_TRUE(g_spriteTable[2].WritePointer(stream, 0xAABBCCDD));
    EXPECT_EQ(g_spriteTable[2].ReadPointer(stream), 0xAABBCCDDu);
    EXPECT_TRUE(g_spriteTable[2].WritePointer(stream, FixturePointer(2)));

    const Bytes written = {0x34, 0x12, 0xD5, 0x00, 0x2C};
    std::copy(written.begin(), written.end(), expected.begin() + 0xE64F3);
    EXPECT_EQ(rom.Read(), expected) << DescribeDifferences(expected, rom.Read());
}

TEST_F(SpriteTableTest, EntryWithoutSizeFlagReadsZeroAndIgnoresSizeWrites)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    const Bytes before = rom.Read();
    FILE* stream = Open(rom);
    SpritePointerEntry entry;
    entry.SetOffset(kSpriteTableStart);

    EXPECT_EQ(entry.ReadSize(stream), 0);
    EXPECT_TRUE(entry.WriteSize(stream, 77));
    EXPECT_EQ(entry.size, 0);
    fflush(stream);
    EXPECT_EQ(rom.Read(), before);
}

TEST_F(SpriteTableTest, DescriptionKeepsAtMost63Characters)
{
    SpritePointerEntry entry;
    entry.SetDescription(std::string(100, 'x').c_str());
    char description[kSpriteDescriptionSize];
    entry.GetDescription(description);
    EXPECT_EQ(std::string(description), std::string(63, 'x'));
}

// A file that holds the title but ends inside the table: reads past the end
// give 0xFF bytes, and no write lands outside the file or grows it.
TEST_F(SpriteTableTest, FileEndingInsideTheTable)
{
    // Ends after the first two pointer bytes of entry 3.
    const size_t length = kSpriteTableStart + 3 * kSpriteEntrySize + 2;
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    ", length));
    const Bytes before = rom.Read();
    FILE* stream = Open(rom);
    LoadSpriteTable(stream, RomMap(kCopierHeaderSize));

    EXPECT_EQ(g_spriteTable[2].pointer, FixturePointer(2));
    EXPECT_EQ(g_spriteTable[3].pointer, 0xFFFF0000u | (FixturePointer(3) & 0xFFFF));
    EXPECT_EQ(g_spriteTable[3].size, 0xFF);
    EXPECT_EQ(g_spriteTable[109].pointer, 0xFFFFFFFFu);
    EXPECT_EQ(g_spriteTable[109].size, 0xFF);

    EXPECT_FALSE(g_spriteTable[3].WritePointer(stream, 0x00D51234));
    EXPECT_FALSE(g_spriteTable[3].WriteSize(stream, 5));
    EXPECT_FALSE(g_spriteTable[50].WritePointer(stream, 0x00D51234));
    EXPECT_FALSE(g_spriteTable[50].WriteSize(stream, 5));
    EXPECT_EQ(g_spriteTable[3].pointer, 0xFFFF0000u | (FixturePointer(3) & 0xFFFF));
    EXPECT_EQ(rom.Read(), before) << DescribeDifferences(before, rom.Read());

    // The entries wholly inside are still written.
    EXPECT_TRUE(g_spriteTable[2].WritePointer(stream, 0x00D51234));
    EXPECT_TRUE(g_spriteTable[2].WriteSize(stream, 5));
    EXPECT_EQ(rom.Read().size(), length);
}

TEST_F(SpriteTableTest, WriteToAStreamThatRefusesIsReported)
{
    ScratchFile rom(".smc", MakeRomImage("EARTH BOUND    "));
    const Bytes before = rom.Read();
    FILE* stream = Open(rom, "rb");
    LoadSpriteTable(stream, RomMap(kCopierHeaderSize));

    EXPECT_FALSE(g_spriteTable[0].WritePointer(stream, 0x00D51234));
    EXPECT_FALSE(g_spriteTable[0].WriteSize(stream, 5));
    EXPECT_EQ(g_spriteTable[0].pointer, FixturePointer(0));
    EXPECT_EQ(g_spriteTable[0].size, FixtureSize(0));
    EXPECT_EQ(rom.Read(), before);
}

} // namespace
