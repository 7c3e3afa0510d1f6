// Reading the entries' pictures of the game-like fixture ROM, in both of its
// forms: the pixels, the stream's place, the enemies and palette found, and
// each reason a picture cannot be shown, in the order of the checks.
#include "edit/entry_picture.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "edit_fixture.h"
#include "game_gfx/picture_layout.h"
#include "io/file_failure.h"
#include "rom/enemy_table.h"
#include "texts/picture_texts.h"
#include "texts/words.h"

namespace {

using EntryPictureTest = GameRomTest;

// The picture's colour indices as the layout arranges the vector's tiles.
std::vector<uint8_t> ArrangedPixels(const VectorPicture& vector)
{
    // The shape is used without a null check, so each vector passed in must have a size value that
    // names one.
    const PictureShape* shape = ShapeOfSizeValue(vector.sizeValue);
    SpriteCanvas canvas;
    // The canvas is cleared first so that no pixel compared later can hold a leftover value.
    ClearCanvas(canvas);
    ArrangeFromBlockOrder(vector.raw.data(), *shape, canvas);
    std::vector<uint8_t> pixels;
    // Canvas rows lie kCanvasSide apart whatever the picture's width, while the result is packed.
    // For a 32 x 32 picture, row 1 starts at canvas pixel kCanvasSide but at pixel 32 of the
    // result, which holds 1,024 in all.
    for (int y = 0; y < vector.height; ++y)
        pixels.insert(pixels.end(), canvas.pixels + y * kCanvasSide, canvas.pixels + y * kCanvasSide + vector.width);
    return pixels;
}

Palette FixturePalette(int number)
{
    // Builds the expected palette from the fixture's own 15-bit colours, so it does not depend on
    // where the reader looked for them in the ROM.
    Palette palette;
    for (int i = 0; i < kPaletteColours; ++i)
        palette[static_cast<size_t>(i)] = ColourFromBgr555(GameRomColour(number, i));
    return palette;
}

TEST_F(EntryPictureTest, ReadsEveryPictureOfTheVectorsInBothForms)
{
    for (bool withHeader : {true, false})
    {
        SCOPED_TRACE(withHeader ? "with a copier header" : "without one");
        UseForm(withHeader);
        int read = 0;
        for (int index = 0; index < kSpriteEntryCount; ++index)
        {
            const GameRomEntry& entry = GameRomEntries()[static_cast<size_t>(index)];
            // A negative number marks an entry without a vector to compare with; the entries that
            // cannot be shown have their own test.
            if (entry.picture < 0)
                continue;
            SCOPED_TRACE("entry " + std::to_string(index));
            const VectorPicture& vector = VectorPictures()[static_cast<size_t>(entry.picture)];
            const EntryPicture picture = ReadEntryPicture(stream_, map_, index);
            // A picture with a problem has no pixels, so the test stops here and prints the reason
            // instead of failing on each field below.
            ASSERT_EQ(picture.problem, PictureProblem::None) << PictureProblemText(picture);
            EXPECT_EQ(picture.entry, index);
            EXPECT_EQ(picture.pointer, entry.pointer);
            EXPECT_EQ(picture.sizeValue, entry.sizeValue);
            EXPECT_EQ(picture.width, vector.width);
            EXPECT_EQ(picture.height, vector.height);
            EXPECT_EQ(picture.pixels, ArrangedPixels(vector)) << vector.name;
            EXPECT_EQ(picture.streamBytes, entry.streamBytes);
            EXPECT_EQ(picture.firstAddress, entry.pointer);
            // The last address is inclusive: a stream of 10 bytes at $C00000 ends at $C00009.
            EXPECT_EQ(picture.lastAddress, entry.pointer + entry.streamBytes - 1);
            EXPECT_EQ(picture.enemies, GameRomEnemiesOf(index));
            EXPECT_EQ(picture.palette, GameRomPaletteOf(index));
            // The entry that no enemy shows still gets a palette number, so this flag alone tells
            // a fallback from a palette an enemy really uses.
            EXPECT_EQ(picture.paletteFromEnemy, index != kShownByNoEnemy);
            EXPECT_EQ(picture.colours, FixturePalette(picture.palette));
            ++read;
        }
        // The 33 pictures, their 70 copies, the entry sharing entry 0's and
        // the one with size value 7.
        EXPECT_EQ(read, 105);
    }
}

// The text is a std::string because the damaged stream's message holds an address worked out when
// the test runs.
struct ReasonCase
{
    const char* name;
    int entry;
    PictureProblem problem;
    std::string text;
};

TEST_F(EntryPictureTest, GivesTheReasonOfEachEntryThatCannotBeShown)
{
    // The damage shows at the stream's fourth byte, hence the pointer plus 3, and the message
    // gives it as a Super NES address. Such addresses are the same with and without a copier
    // header, so one table of texts serves both forms.
    const uint32_t damaged = GameRomEntries()[kDamagedStream].pointer;
    char damagedAt[16];
    snprintf(damagedAt, sizeof damagedAt, "$%.6X", static_cast<unsigned>(damaged + 3));
    const ReasonCase cases[] = {
        {"size value 0", kNoPicture, PictureProblem::NoPicture, "No picture: the size value is 0."},
        {"pointer outside the banks", kPointerOutsideBanks, PictureProblem::PointerOutsideRom,
         "The pointer $123456 is outside the ROM."},
        {"pointer past the end", kPointerPastEnd, PictureProblem::PointerOutsideRom,
         "The pointer $F00000 is outside the ROM."},
        {"damaged stream", kDamagedStream, PictureProblem::StreamFault,
         std::string("The picture's stream breaks at ") + damagedAt + ": a copy reads a byte not yet written."},
        {"wrong length", kWrongLength, PictureProblem::WrongLength,
         "The picture's stream decodes to 512 bytes; size value 4 (64 x 64) takes 2,048."},
    };
    for (bool withHeader : {true, false})
    {
        UseForm(withHeader);
        for (const ReasonCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (withHeader ? ", with a copier header" : ", without one"));
            const EntryPicture picture = ReadEntryPicture(stream_, map_, c.entry);
            EXPECT_EQ(picture.problem, c.problem);
            EXPECT_EQ(PictureProblemText(picture), c.text);
            EXPECT_EQ(DescribeEntryPicture(picture), c.text);
            EXPECT_TRUE(picture.pixels.empty());
            // Whatever the problem, the enemies and the palette are found.
            EXPECT_EQ(picture.enemies, GameRomEnemiesOf(c.entry));
            EXPECT_EQ(picture.palette, GameRomPaletteOf(c.entry));
        }
    }
    // The ROM is still in the form without a header here, the last one the loop wrote. Two pixels
    // share a byte, so 32 x 32 gives 512 bytes and 64 x 64 takes 2,048. The stream's own length is
    // reported although the picture is refused.
    const EntryPicture wrong = ReadEntryPicture(stream_, map_, kWrongLength);
    EXPECT_EQ(wrong.decodedBytes, 512u);
    EXPECT_EQ(wrong.expectedBytes, 2048u);
    EXPECT_EQ(wrong.streamBytes, GameRomEntries()[kWrongLength].streamBytes);
    // For a broken stream the fault and its address are kept as fields too, not only in the text.
    const EntryPicture broken = ReadEntryPicture(stream_, map_, kDamagedStream);
    EXPECT_EQ(broken.fault, StreamFault::CopyOfUnwritten);
    EXPECT_EQ(broken.faultAddress, damaged + 3);
}

// Entries changed so that several checks would refuse them: the first one
// in the order of the checks gives the reason.
TEST_F(EntryPictureTest, ChecksInOrder)
{
    const std::vector<GameRomEntry>& entries = GameRomEntries();
    const uint32_t damaged = entries[kDamagedStream].pointer;
    // Entry 0's stream is a good 32 x 32 picture, so cases that use it can fail only through the
    // changed size value or fourth byte.
    const uint32_t small = entries[0].pointer;
    // The last stream of the image, cut by the end of the file.
    Bytes cut = GameRomImage();
    const GameRomEntry& last = entries[kSpriteEntryCount - 1];
    // Leaving out just the final byte keeps the pointer inside the file, so the fault has to come
    // from decoding and not from the check of the pointer.
    cut.resize(last.streamOffset + last.streamBytes - 1);
    struct Case
    {
        const char* name;
        uint32_t pointer;
        uint8_t sizeValue;
        PictureProblem problem;
    };
    // A size value of 0 is reported before the pointer is looked at, a bad pointer before the
    // stream is decoded, and a broken stream before its length is compared. Size value 255 is
    // drawn as 32 x 32 and so fits the 512 bytes of the small stream, while 6 would take 8,192 and
    // does not.
    const Case cases[] = {
        {"size value 0 and a pointer outside", 0x123456, 0, PictureProblem::NoPicture},
        {"size value 0 and a damaged stream", damaged, 0, PictureProblem::NoPicture},
        {"below bank C0", 0xBFFFFF, 1, PictureProblem::PointerOutsideRom},
        {"fourth byte not 0", 0x01000000 | small, 1, PictureProblem::PointerOutsideRom},
        {"inside the banks, past the file", 0xFFFFFF, 1, PictureProblem::PointerOutsideRom},
        {"damaged and the wrong size", damaged, 6, PictureProblem::StreamFault},
        {"32 x 32 as size value 255", small, 255, PictureProblem::None},
        {"32 x 32 as 128 x 128", small, 6, PictureProblem::WrongLength},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh image, so only entry 5 differs from the fixture and no
        // change carries over to the next case.
        UseImage(WithEntry(GameRomImage(), 5, c.pointer, c.sizeValue));
        EXPECT_EQ(ReadEntryPicture(stream_, map_, 5).problem, c.problem);
    }
    UseImage(cut);
    const EntryPicture picture = ReadEntryPicture(stream_, map_, kSpriteEntryCount - 1);
    EXPECT_EQ(picture.problem, PictureProblem::StreamFault);
    EXPECT_EQ(picture.fault, StreamFault::DataEnded);
    // Finding the text at position 0 means the message starts with it. The address in between is
    // left open, and only the two fixed parts are checked.
    EXPECT_EQ(PictureProblemText(picture).rfind("The picture's stream breaks at $", 0), 0u);
    EXPECT_NE(PictureProblemText(picture).find(": it runs past the end of the ROM file."), std::string::npos);
}

TEST_F(EntryPictureTest, DescribesThePictureTheEnemiesAndThePalette)
{
    const std::vector<GameRomEntry>& entries = GameRomEntries();
    // The compressed size comes from the fixture's entry, so the expected lines stay right if the
    // streams are packed differently.
    const auto compressed = [&](int index) {
        return ", " + GroupedDigits(static_cast<int64_t>(entries[static_cast<size_t>(index)].streamBytes)) +
               " bytes compressed";
    };
    // Enemies 200 (whose name is empty) to 202 show entry 0 too: five enemies.
    Bytes image = GameRomImage();
    // The picture field holds the entry number plus 1, so 1 stands for entry 0. The offset adds
    // 0x200 for the copier header to the table's place in the cartridge.
    for (int enemy : {200, 201, 202})
        image[kEnemyTableCartridgeStart + 0x200 + enemy * kEnemyEntryBytes + kEnemyPictureField] = 1;
    UseImage(image);
    struct Case
    {
        int entry;
        std::string line;
    };
    // Enemies 0, 110, 200, 201 and 202 show entry 0: three are named and two counted. Its palette
    // is 3, that of the first of them, though enemy 110 uses 11. An enemy with an empty name goes
    // by its number.
    const Case cases[] = {
        {0, "32 x 32" + compressed(0) + ", palette 3, shown by Angry Moth (0), Odd Sprout (110), Enemy 200 and 2 more"},
        {25, "128 x 64" + compressed(25) + ", palette 0, shown by Jolly Robot (25)"},
        {kStarman, "128 x 128" + compressed(kStarman) + ", palette 5, shown by Starman (26)"},
        {kSizeValue7, "32 x 32 (size value 7)" + compressed(kSizeValue7) + ", palette 6, shown by Hungry Slime (39)"},
        // Enemy 108's palette byte means none: enemy 130's palette is the one.
        {kFirstEnemyWithoutPalette,
         "32 x 32" + compressed(kFirstEnemyWithoutPalette) + ", palette 9, shown by Moody Sprout (108) and Enemy 130"},
        {kShownByNoEnemy, "32 x 32" + compressed(kShownByNoEnemy) + ", palette 0, shown by no enemy"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(DescribeEntryPicture(ReadEntryPicture(stream_, map_, c.entry)), c.line);
    }
}

// The line names the palette on screen, and the game's where no enemy of
// the picture has that one.
TEST_F(EntryPictureTest, DescribesThePaletteOnScreenBesideTheGames)
{
    const auto compressed = [&](int index) {
        return ", " + GroupedDigits(static_cast<int64_t>(GameRomEntries()[static_cast<size_t>(index)].streamBytes)) +
               " bytes compressed";
    };
    struct Case
    {
        int entry;
        int shown;
        std::string line;
    };
    const std::string entry0 = "32 x 32" + compressed(0);
    // A palette that belongs to any enemy of the picture needs no remark, even if it is not the
    // first one's: 11 passes for entry 0, while 24 brings up both 3 and 11. With no enemy there is
    // no palette of the game's to name, and a picture that cannot be shown gives its reason
    // instead.
    const Case cases[] = {
        // Odd Sprout (110) shows entry 0 in palette 11, Angry Moth (0) in 3.
        {0, 11, entry0 + ", palette 11, shown by Angry Moth (0) and Odd Sprout (110)"},
        {0, 24, entry0 + ", palette 24 (the game shows it in 3 and 11), shown by Angry Moth (0) and Odd Sprout (110)"},
        {kStarman, 20,
         "128 x 128" + compressed(kStarman) + ", palette 20 (the game shows it in 5), shown by Starman (26)"},
        // Enemy 108's palette byte means none.
        {kFirstEnemyWithoutPalette, 4,
         "32 x 32" + compressed(kFirstEnemyWithoutPalette) +
             ", palette 4 (the game shows it in 9), shown by Moody Sprout (108) and Enemy 130"},
        {kShownByNoEnemy, 7, "32 x 32" + compressed(kShownByNoEnemy) + ", palette 7, shown by no enemy"},
        {kWrongLength, 7, "The picture's stream decodes to 512 bytes; size value 4 (64 x 64) takes 2,048."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.entry) + " in palette " + std::to_string(c.shown));
        EXPECT_EQ(DescribeShownPicture(ReadEntryPicture(stream_, map_, c.entry), c.shown), c.line);
    }
}

TEST_F(EntryPictureTest, AnEntryWhoseEnemiesHaveNoPaletteShowsPaletteZero)
{
    Bytes image = GameRomImage();
    // Enemy 108 has no palette already; writing 32 into enemy 130's palette byte takes away the
    // only other one.
    image[kEnemyTableCartridgeStart + 0x200 + 130 * kEnemyEntryBytes + kEnemyPaletteField] = 32;
    UseImage(image);
    const EntryPicture picture = ReadEntryPicture(stream_, map_, kFirstEnemyWithoutPalette);
    // Losing the palette does not remove an enemy from the list: both still show the picture.
    EXPECT_EQ(picture.enemies, (std::vector<int>{108, 130}));
    EXPECT_EQ(picture.palette, 0);
    // Palette 0 is also one that enemies really use, as entry 25's does, so the number alone would
    // not show that this is the fallback.
    EXPECT_FALSE(picture.paletteFromEnemy);
    EXPECT_EQ(picture.colours, FixturePalette(0));
}

TEST_F(EntryPictureTest, AFileThatCannotBeReadSaysSo)
{
    // Mode "ab" keeps the file's contents but opens it for writing only, so the read itself fails.
    Reopen("ab");
    const EntryPicture picture = ReadEntryPicture(stream_, map_, 0);
    EXPECT_EQ(picture.problem, PictureProblem::ReadFailed);
#ifndef _WIN32
    // The Windows C runtime names no reason for a read of a stream open for appending.
    EXPECT_EQ(PictureProblemText(picture), "Error reading the ROM file.\n" + SystemReason(EBADF));
#endif
    // The enemies are looked up in the same bytes, so this problem, unlike the others, leaves them
    // empty.
    EXPECT_TRUE(picture.enemies.empty());
}

TEST(PictureTextTest, NamesSizeValuesAndLists)
{
    EXPECT_EQ(SizeValueText(0), "0 (no picture)");
    EXPECT_EQ(SizeValueText(4), "4 (64 x 64)");
    EXPECT_EQ(SizeValueText(6), "6 (128 x 128)");
    // Values above 6 are drawn as 32 x 32, and the text says "drawn as" to set them apart from the
    // regular sizes.
    EXPECT_EQ(SizeValueText(7), "7 (drawn as 32 x 32)");
    EXPECT_EQ(SizeValueText(255), "255 (drawn as 32 x 32)");
    EXPECT_EQ(EnemyText(26, "Starman"), "Starman (26)");
    EXPECT_EQ(EnemyText(130, ""), "Enemy 130");
    EXPECT_EQ(EnemyNameText(26, "Starman"), "Starman");
    EXPECT_EQ(EnemyNameText(130, ""), "Enemy 130");
    EXPECT_EQ(EnemyNamesText({}, {}), "no enemy");
    EXPECT_EQ(EnemyNamesText({3}, {"Moth"}), "Moth (3)");
    EXPECT_EQ(EnemyNamesText({17, 18}, {"Crab", ""}), "Crab (17) and Enemy 18");
    // A separator passed in stands between all names and replaces the closing "and" as well.
    EXPECT_EQ(EnemyNamesText({17, 18}, {"Crab", "Owl"}, ", "), "Crab (17), Owl (18)");
    const std::vector<int> six = {26, 27, 28, 29, 30, 31};
    const std::vector<std::string> names = {"Starman", "Starman Super", "Starman DX", "A", "B", "C"};
    // The full list names all six, while the line below it stops after three and counts the other
    // 3. Numbers and names are matched by position.
    EXPECT_EQ(EnemyNamesText(six, names),
              "Starman (26), Starman Super (27), Starman DX (28), A (29), B (30) and C (31)");
    EXPECT_EQ(EnemyNamesInALineText(six, names), "Starman (26), Starman Super (27), Starman DX (28) and 3 more");
    EXPECT_EQ(EnemyNamesInALineText({}, {}), "no enemy");
    // A list in a line names up to three, then the count of the others.
    EXPECT_EQ(ShortListText({}), "");
    EXPECT_EQ(ShortListText({"a"}), "a");
    EXPECT_EQ(ShortListText({"a", "b", "c"}), "a, b and c");
    // A fourth item is counted, not named, even when it is the only one left over.
    EXPECT_EQ(ShortListText({"a", "b", "c", "d"}), "a, b, c and 1 more");
    EXPECT_EQ(ShortListText({"a", "b", "c", "d", "e", "f"}), "a, b, c and 3 more");
    // Entries in a line: "Enemy pic" once, then the numbers.
    EXPECT_EQ(EntryListText({}), "");
    EXPECT_EQ(EntryListText({7}), "Enemy pic 7");
    EXPECT_EQ(EntryListText({7, 9}), "Enemy pic 7 and 9");
    EXPECT_EQ(EntryListText({1, 2, 3}), "Enemy pic 1, 2 and 3");
    EXPECT_EQ(EntryListText({7, 8, 9, 10, 100, 109}), "Enemy pic 7, 8, 9 and 3 more");
    // A colour as the game shows it, with its word; bit 15 is no part of it.
    EXPECT_EQ(ColourWordText(0x62BF), "#FFADC6 ($62BF)");
    EXPECT_EQ(ColourWordText(0x0000), "#000000 ($0000)");
    EXPECT_EQ(ColourWordText(0x7FFF), "#FFFFFF ($7FFF)");
    // Each colour part is 1 here and becomes 8; the set top bit changes no part but stays in the
    // word as printed.
    EXPECT_EQ(ColourWordText(0x8421), "#080808 ($8421)");
}

} // namespace
