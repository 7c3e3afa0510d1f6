// Opening a ROM for the Open command: accept, refuse, or fail silently.
#include "rom/rom_open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "rom/sprite_table.h"
#include "support/rom_image.h"
#include "texts/rom_texts.h"

namespace {

// The tests write a made ROM image to a scratch file, open it by path and check the result through
// its optional ROM, its kind and the refusal text RomRefusalOf derives from it. Where a ROM is
// accepted, its stream is then used, to show that it writes, refuses to write or still identifies.
// Where opening must leave the file alone, its bytes are compared afterwards.
TEST(OpenRomTest, AcceptsBothTitlesAndHandsOverAnUpdateStream)
{
    for (const char* title : {"EARTH BOUND (J)", "EARTH BOUND    "})
    {
        SCOPED_TRACE(title);
        ScratchFile rom(".smc", MakeRomImage(title));
        RomOpenResult result = OpenRom(rom.c_str());
        // This has to stop the test when it fails, since the lines below dereference the optional.
        ASSERT_TRUE(result.rom);
        EXPECT_EQ(RomRefusalOf(result).text, "");
        EXPECT_EQ(result.rom->Path(), rom.path());
        EXPECT_EQ(result.rom->AsInput().identity, IdentityOfPath(rom.path()));
        // Opened for update: a byte written through it reaches the file.
        SpritePointerEntry entry;
        // An entry needs only an offset to write, so the table is not loaded here.
        entry.SetOffset(0x10);
        EXPECT_TRUE(entry.WritePointer(result.rom->Stream(), 0xAABBCCDD));
        result.rom.reset();
        // The pointer is stored least significant byte first: 0xAABBCCDD puts 0xDD at 0x10 and
        // 0xAA at 0x13.
        EXPECT_EQ(rom.Read()[0x10], 0xDD);
    }
}

TEST(OpenRomTest, RefusesWithTheMessageOfItsKind)
{
    struct Case
    {
        const char* title;
        RomKind kind;
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {"MOTHER-2       ", KindMother2, "This program does not work with the Mother 2 ROM.",
         "Mother 2 ROM Not Supported"},
        {"SOME OTHER GAME", KindUnrecognized, "This is an unrecognized ROM.", "Bad ROM"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        ScratchFile rom(".smc", MakeRomImage(c.title));
        const Bytes before = rom.Read();
        const RomOpenResult result = OpenRom(rom.c_str());
        EXPECT_FALSE(result.rom);
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(RomRefusalOf(result).text, c.text);
        // The caption is a C string, so its characters are compared; EXPECT_EQ would compare two
        // addresses.
        EXPECT_STREQ(RomRefusalOf(result).caption, c.caption);
        EXPECT_EQ(rom.Read(), before);
    }
}

// The read-only open identifies as OpenRom does and never writes.
TEST(OpenRomForReadingTest, AcceptsAndRefusesAsOpenRomAndCannotWrite)
{
    for (const char* title : {"EARTH BOUND (J)", "EARTH BOUND    ", "MOTHER-2       ", "SOME OTHER GAME"})
    {
        SCOPED_TRACE(title);
        ScratchFile rom(".smc", MakeRomImage(title));
        const Bytes before = rom.Read();
        RomOpenResult update = OpenRom(rom.c_str());
        // Noted before the reset below, after which has_value() would be false for an accepted ROM
        // too.
        const bool accepted = update.rom.has_value();
        // Lets go of the update stream before the same file is opened for reading; the kind and
        // the refusal text are still taken from the result afterwards.
        update.rom.reset();
        const RomOpenResult reading = OpenRomForReading(rom.c_str());
        EXPECT_EQ(reading.kind, update.kind);
        EXPECT_EQ(RomRefusalOf(reading).text, RomRefusalOf(update).text);
        EXPECT_EQ(reading.rom.has_value(), accepted);
        if (reading.rom)
        {
            SpritePointerEntry entry;
            entry.SetOffset(0x10);
            EXPECT_FALSE(entry.WritePointer(reading.rom->Stream(), 0xAABBCCDD));
        }
        EXPECT_EQ(rom.Read(), before);
    }
    EXPECT_FALSE(OpenRomForReading("no-such-folder/no-such-rom.smc").rom);
}

// An image without a copier header is accepted, with a header size of 0,
// and one with Mother 2's title behind a header is refused whatever 0xFFC0
// holds.
TEST(OpenRomTest, TakesImagesWithoutACopierHeaderAndRefusesMother2InEitherPlace)
{
    struct Case
    {
        const char* name;
        const char* atCartridgeOffset;
        const char* behindHeader;
        const char* refusal;
        uint32_t headerSize;
    };
    // A null title leaves its place as the blank image has it, and a null refusal means the image
    // is accepted. The header size is compared for accepted images only.
    const Case cases[] = {
        {"EarthBound (J) without a header", "EARTH BOUND (J)", nullptr, nullptr, 0},
        {"EarthBound without a header", "EARTH BOUND    ", nullptr, nullptr, 0},
        {"EarthBound behind a header", nullptr, "EARTH BOUND    ", nullptr, kCopierHeaderSize},
        {"Mother 2 without a header", "MOTHER-2       ", nullptr, "This program does not work with the Mother 2 ROM.",
         0},
        {"Mother 2 behind a header, EarthBound at 0xFFC0", "EARTH BOUND    ", "MOTHER-2       ",
         "This program does not work with the Mother 2 ROM.", kCopierHeaderSize},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bytes image = MakeRomImage("");
        // Exactly 15 characters are copied, without the terminating zero, so titles are padded
        // with spaces to that length; a shorter literal would be read past its end.
        if (c.atCartridgeOffset != nullptr)
            std::copy(c.atCartridgeOffset, c.atCartridgeOffset + 15, image.begin() + kCartridgeTitleOffset);
        if (c.behindHeader != nullptr)
            std::copy(c.behindHeader, c.behindHeader + 15, image.begin() + kRomTitleOffset);
        ScratchFile rom(".smc", image);
        // Both ways of opening must agree on the same file; each result is destroyed at the end of
        // its pass, before the next open.
        for (bool forWriting : {true, false})
        {
            const RomOpenResult result = forWriting ? OpenRom(rom.c_str()) : OpenRomForReading(rom.c_str());
            EXPECT_EQ(result.rom.has_value(), c.refusal == nullptr);
            if (c.refusal != nullptr)
            {
                EXPECT_EQ(RomRefusalOf(result).text, c.refusal);
            }
            else
            {
                EXPECT_EQ(RomRefusalOf(result).text, "");
                EXPECT_EQ(result.rom->map.HeaderSize(), c.headerSize);
            }
        }
        EXPECT_EQ(rom.Read(), image);
    }
}

// A failed open gives the same empty text as an accepted ROM, so a caller can tell them apart only
// by whether the result holds a ROM.
TEST(OpenRomTest, MissingFileFailsSilently)
{
    const RomOpenResult result = OpenRom("");
    EXPECT_FALSE(result.rom);
    EXPECT_EQ(RomRefusalOf(result).text, "");
    const RomOpenResult missing = OpenRom("no-such-folder/no-such-rom.smc");
    EXPECT_FALSE(missing.rom);
    EXPECT_EQ(RomRefusalOf(missing).text, "");
}

// The Open command keeps the ROM it has until a new one is accepted: opening
// another, refused or accepted, leaves the open one as it was.
TEST(OpenRomTest, LeavesTheOpenRomInUse)
{
    ScratchFile first(".smc", MakeRomImage("EARTH BOUND    "));
    ScratchFile refused(".smc", MakeRomImage("MOTHER-2       "));
    ScratchFile second(".smc", MakeRomImage("EARTH BOUND (J)"));
    std::optional<OpenedRom> open = OpenRom(first.c_str()).rom;
    ASSERT_TRUE(open);
    // Kept to show that the refused open below does not replace the stream.
    FILE* const stream = open->Stream();

    EXPECT_FALSE(OpenRom(refused.c_str()).rom);
    EXPECT_EQ(open->Stream(), stream);
    // Identifying reads through the stream, so this also shows that it is still usable. The first
    // and second images have different kinds, so a mix-up between them would show.
    EXPECT_EQ(IdentifyRom(open->Stream()), KindEarthBound);

    RomOpenResult accepted = OpenRom(second.c_str());
    ASSERT_TRUE(accepted.rom);
    EXPECT_EQ(IdentifyRom(open->Stream()), KindEarthBound);

    // Only this move replaces the ROM in use; until here both accepted ROMs are held at once.
    open = std::move(accepted.rom);
    EXPECT_EQ(open->kind, KindEarthBoundJ);
    EXPECT_EQ(IdentifyRom(open->Stream()), KindEarthBoundJ);
}

} // namespace
