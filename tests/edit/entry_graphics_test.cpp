// Which bytes each entry's graphics take in the game-like fixture ROM, in
// both of its forms, and where the game's tables lie.
#include "edit/entry_graphics.h"

#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "io/byte_stream.h"
#include "texts/picture_texts.h"

namespace {

using EntryGraphicsTest = GameRomTest;

Bytes ReadAll(FILE* stream)
{
    // The graphics functions work on the file's bytes in memory, not on the stream, so the tests
    // load it whole first.
    Bytes file;
    EXPECT_TRUE(ReadWholeStream(stream, file));
    return file;
}

TEST_F(EntryGraphicsTest, EveryStreamThatDecodesTakesItsBytesSharedOnesTwice)
{
    for (bool withHeader : {true, false})
    {
        SCOPED_TRACE(withHeader ? "with a copier header" : "without one");
        UseForm(withHeader);
        std::vector<EntryGraphics> expected;
        for (int index = 0; index < kSpriteEntryCount; ++index)
        {
            const GameRomEntry& entry = GameRomEntries()[static_cast<size_t>(index)];
            // The damaged stream takes nothing; the one of the wrong length
            // decodes, so it takes its bytes.
            if (entry.streamBytes == 0 || index == kDamagedStream || entry.sizeValue == 0)
                continue;
            // Fixture offsets count the copier header; At takes its 0x200 bytes off in the form
            // without one. Ranges are half-open, so the end is the start plus the stream's length.
            const int64_t start = static_cast<int64_t>(At(entry.streamOffset));
            expected.push_back({index, {start, start + static_cast<int64_t>(entry.streamBytes)}});
        }
        const std::vector<EntryGraphics> all = AllEntryGraphics(ReadAll(stream_), map_);
        // The loop below indexes both lists by i, so unequal lengths must stop the test here.
        ASSERT_EQ(all.size(), expected.size());
        for (size_t i = 0; i < all.size(); ++i)
        {
            SCOPED_TRACE("entry " + std::to_string(expected[i].entry));
            EXPECT_EQ(all[i].entry, expected[i].entry);
            EXPECT_EQ(all[i].range.start, expected[i].range.start);
            EXPECT_EQ(all[i].range.end, expected[i].range.end);
        }
        // Position and entry number agree here only because no entry up to this one is left out of
        // the list. The entry has the same range as entry 0 and is still listed on its own.
        EXPECT_EQ(all[kSharesEntry0].entry, kSharesEntry0);
        EXPECT_EQ(all[kSharesEntry0].range.start, all[0].range.start);
    }
}

TEST_F(EntryGraphicsTest, NamesEveryOverlapInIndexOrder)
{
    const std::vector<EntryGraphics> all = AllEntryGraphics(ReadAll(stream_), map_);
    // The cases below rely on entry 1's stream starting at the very byte where entry 0's ends.
    const int64_t endOfFirst = all[0].range.end;
    struct Case
    {
        const char* name;
        FileRange range;
        std::vector<int> entries;
    };
    // The first range covers two bytes: one belongs to entry 0 and to the entry sharing its
    // stream, the other to entry 1, and the sharing entry comes last by its index. A range that
    // ends at entry 0's start holds none of its bytes, since ends are exclusive.
    const Case cases[] = {
        {"the last byte of entry 0 and the first of entry 1", {endOfFirst - 1, endOfFirst + 1}, {0, 1, kSharesEntry0}},
        {"only entry 1's first byte", {endOfFirst, endOfFirst + 1}, {1}},
        {"touching entry 0's start", {all[0].range.start - 10, all[0].range.start}, {}},
        {"none in free space", {0x300200, 0x310200}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<int> found;
        for (const EntryGraphics& graphics : GraphicsOverlapping(all, c.range))
            found.push_back(graphics.entry);
        EXPECT_EQ(found, c.entries);
    }
}

TEST_F(EntryGraphicsTest, FollowsOnlyPointersIntoTheBanksAndTheFile)
{
    struct Case
    {
        uint32_t pointer;
        int64_t fileLength;
        bool inFile;
        int64_t offset;
    };
    // With the copier header $C00000 is offset 0x200, so $FFFFFF is 0x4001FF, the last byte of a
    // file of 0x400200. In one of 0x300200 the last is $EFFFFF, and $F00000 falls on the length
    // itself and is refused. A fourth byte other than 0 is refused even when the lower three name
    // a bank in range.
    const Case cases[] = {
        {0xBFFFFF, 0x400200, false, 0},   {0xC00000, 0x400200, true, 0x200},    {0xFFFFFF, 0x400200, true, 0x4001FF},
        {0xFFFFFF, 0x300200, false, 0},   {0xEFFFFF, 0x300200, true, 0x3001FF}, {0xF00000, 0x300200, false, 0},
        {0x01C00000, 0x400200, false, 0}, {0xFFC00000, 0x400200, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.pointer << " in " << c.fileLength);
        int64_t offset = 0;
        EXPECT_EQ(RomMap(kCopierHeaderSize).PointerOffsetInFile(c.pointer, c.fileLength, offset), c.inFile);
        // The offset is compared only for an accepted pointer; what a refusal leaves in it is not
        // part of the check.
        if (c.inFile)
        {
            EXPECT_EQ(offset, c.offset);
        }
    }
    // The smallest case: without a header, a file of one byte still holds the target of $C00000.
    int64_t offset = 0;
    EXPECT_TRUE(RomMap(0).PointerOffsetInFile(0xC00000, 1, offset));
    EXPECT_EQ(offset, 0);
}

TEST_F(EntryGraphicsTest, ReadsTheEntryFromTheFileAnd0xFFPastItsEnd)
{
    const Bytes file = File();
    EXPECT_EQ(EntryPointerIn(file, map_, kPointerOutsideBanks), 0x123456u);
    EXPECT_EQ(EntrySizeValueIn(file, map_, kSizeValue7), 7);
    // The cut keeps the first two of entry 3's five bytes. The pointer's upper half then reads as
    // 0xFFFF and the size value as 0xFF, so a pointer $C01234 would come out as 0xFFFF1234, which
    // no range is given for.
    const Bytes cut(file.begin(), file.begin() + static_cast<long>(kSpriteTableStart + 5 * 3 + 2));
    EXPECT_EQ(EntryPointerIn(cut, map_, 3), 0xFFFF0000u | (GameRomEntries()[3].pointer & 0xFFFF));
    EXPECT_EQ(EntrySizeValueIn(cut, map_, 3), 0xFF);
    FileRange range;
    EXPECT_FALSE(EntryGraphicsRange(cut, map_, 3, range));
}

TEST_F(EntryGraphicsTest, PlacesTheGameTablesInEitherForm)
{
    struct Expected
    {
        const char* name;
        int64_t start;
        int64_t end;
    };
    const Expected expected[] = {
        {"the pointer table", 0xE64EE, 0xE6714},
        {"the palettes", 0xE6714, 0xE6B14},
        {"the enemy table", 0x159789, 0x159789 + 231 * 94},
        {"the ROM's internal header", 0x101B0, 0x10200},
    };
    // The expected offsets count a header of 0x200 bytes, which is taken off before this form's
    // own is added: the pointer table starts at 0xE64EE with the header and at 0xE62EE without.
    for (uint32_t header : {kCopierHeaderSize, 0u})
    {
        const std::vector<GameTable> tables = GameTables(RomMap(header));
        // The order of the tables is checked too, as each is compared with the expected one at the
        // same index.
        ASSERT_EQ(tables.size(), 4u);
        for (size_t i = 0; i < tables.size(); ++i)
        {
            SCOPED_TRACE(expected[i].name);
            EXPECT_STREQ(GameTableName(tables[i].kind), expected[i].name);
            EXPECT_EQ(tables[i].range.start, expected[i].start - 0x200 + header);
            EXPECT_EQ(tables[i].range.end, expected[i].end - 0x200 + header);
        }
    }
}

} // namespace
