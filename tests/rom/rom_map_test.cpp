// The ROM's map in both forms: every conversion, and the edges of each range.
#include "rom/rom_map.h"

#include <gtest/gtest.h>

namespace {

// Runs the same checks on a map with a copier header and on one without. Expected values are
// written as cartridge offsets, and the form's header size is added to each, so one table serves
// both forms. The tests go from single conversions to the ranges of the tables and then to which
// pointers may be followed in a file of a given length.
struct FormCase
{
    const char* name;
    uint32_t header;
};

const FormCase kForms[] = {{"with a copier header", kCopierHeaderSize}, {"without one", 0}};

TEST(RomMapTest, ConvertsAddressesAndCartridgeOffsetsInEitherForm)
{
    for (const FormCase& form : kForms)
    {
        SCOPED_TRACE(form.name);
        const RomMap map(form.header);
        const int64_t h = form.header;
        EXPECT_EQ(map.HeaderSize(), form.header);
        EXPECT_EQ(map.FileOffsetOf(0), h);
        EXPECT_EQ(map.FileOffsetOf(0xE62EE), 0xE62EE + h);
        struct Address
        {
            uint32_t snes;
            int64_t offset;
        };
        for (const Address& a :
             {Address{0xC00000, 0}, Address{0xC00001, 1}, Address{0xC0FFFF, 0xFFFF}, Address{0xC10000, 0x10000},
              Address{0xEFFFFF, 0x2FFFFF}, Address{0xF00000, 0x300000}, Address{0xFFFFFF, 0x3FFFFF}})
        {
            EXPECT_EQ(map.SnesToFileOffset(a.snes), a.offset + h) << std::hex << a.snes;
            // The way back must give the same address, so the header is taken off exactly once.
            EXPECT_EQ(map.FileOffsetToSnes(a.offset + h), a.snes) << std::hex << a.snes;
        }
        // 32-bit arithmetic below the banks: what a typo would give.
        EXPECT_EQ(map.SnesToFileOffset(0xBFFFFF), static_cast<uint32_t>(h - 1));
    }
}

TEST(RomMapTest, PlacesTheTablesTheHeaderAndTheBanksInEitherForm)
{
    struct Range
    {
        const char* name;
        // A pointer to a member function, so that one loop can ask the map for each range in turn.
        FileRange (RomMap::*range)() const;
        int64_t start;
        int64_t end;
    };
    // Cartridge offsets: the file offsets of an image without a copier header.
    const Range ranges[] = {
        {"pointer table", &RomMap::SpriteTable, 0xE62EE, 0xE6514},
        {"palettes", &RomMap::PaletteTable, 0xE6514, 0xE6914},
        {"enemy table", &RomMap::EnemyTable, 0x159589, 0x159589 + 231 * 94},
        {"internal header", &RomMap::InternalHeader, 0xFFB0, 0x10000},
        {"banks C0 to FF", &RomMap::Banks, 0, 0x400000},
    };
    for (const FormCase& form : kForms)
    {
        SCOPED_TRACE(form.name);
        const RomMap map(form.header);
        for (const Range& r : ranges)
        {
            SCOPED_TRACE(r.name);
            const FileRange range = (map.*r.range)();
            EXPECT_EQ(range.start, r.start + form.header);
            EXPECT_EQ(range.end, r.end + form.header);
        }
        EXPECT_EQ(map.EntryOffset(0), 0xE62EE + form.header);
        // Entry 109 is the last: 109 * 5 = 545.
        EXPECT_EQ(map.EntryOffset(109), 0xE62EE + 545 + form.header);
        EXPECT_EQ(map.PaletteOffset(0), 0xE6514 + form.header);
        EXPECT_EQ(map.PaletteOffset(31), 0xE6514 + 31 * 32 + form.header);
        EXPECT_EQ(map.EnemyOffset(230), 0x159589 + 230 * 94 + form.header);
        EXPECT_EQ(map.ExpandedFileLength(), 0x400000 + form.header);
    }
}

TEST(RomMapTest, FollowsOnlyPointersIntoTheBanksAndInsideTheFile)
{
    struct Case
    {
        uint32_t pointer;
        bool followed;
        int64_t offset;
    };
    // The last byte of the image, $EFFFFF, is followed and the next address is not. The whole
    // 32-bit value counts, so 0x01C00000 is refused and not cut down to $C00000. With a header,
    // 0xBFFFFF would come out as offset 0x1FF, inside the file, and still has to be refused.
    const Case cases[] = {
        {0xBFFFFF, false, 0},  {0xC00000, true, 0},    {0x2FFFFF + 0xC00000, true, 0x2FFFFF},
        {0xF00000, false, 0},  {0xFFFFFF, false, 0},   {0x01C00000, false, 0},
        {0x00C00000, true, 0}, {0xFFC00000, false, 0},
    };
    for (const FormCase& form : kForms)
    {
        SCOPED_TRACE(form.name);
        // A 3 MiB image: $F00000 is the first address past its end.
        const RomMap map(form.header);
        for (const Case& c : cases)
        {
            int64_t offset = -1;
            EXPECT_EQ(map.PointerOffsetInFile(c.pointer, 0x300000 + form.header, offset), c.followed)
                << std::hex << c.pointer;
            // The offset is checked only for a followed pointer; nothing is asked of it after a
            // refusal.
            if (c.followed)
            {
                EXPECT_EQ(offset, c.offset + form.header) << std::hex << c.pointer;
            }
        }
        const int64_t length = 0x300000 + form.header;
        EXPECT_TRUE((FileRange{0, length}.InsideFile(length)));
        EXPECT_FALSE((FileRange{0, length + 1}.InsideFile(length)));
        EXPECT_FALSE((FileRange{-1, 0}.InsideFile(length)));
        // An empty range at the very end still counts as inside, since its end does not pass the
        // length.
        EXPECT_TRUE((FileRange{length, length}.InsideFile(length)));
    }
}

} // namespace
