// Changing colours of the game-like fixture ROM's palettes one by one: each
// colour's two bytes as the game keeps it (5 bits a channel), the whole file
// compared, one journal record for every colour of a change, and what writes
// nothing: a colour that comes to the one there, and each refusal.
#include "edit/colour_change.h"

#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "texts/edit_names.h"
#include "texts/palette_texts.h"
#include "texts/rom_texts.h"
#include "texts/words.h"

namespace {

using ColourChangeTest = GameRomTest;

// Offset of palette 0 in a file with its copier header. A palette takes 32 bytes, 16 colours of
// two bytes each, so palette 20 starts 0x280 further on, at 0xE6994. At() takes off 0x200 for the
// form without the header, which gives 0xE6794.
constexpr size_t kPalettes = 0xE6714;

// The colours keep the order they are given in, and the tests rely on that: the plan's changed
// list and the edit's name follow the same order.
ColourChangeRequest Change(int palette, std::vector<ColourSetting> colours)
{
    ColourChangeRequest request;
    request.palette = palette;
    request.colours = std::move(colours);
    return request;
}

// `image` with colour `index` of the palette at `paletteOffset` the word `word`.
Bytes WithWord(Bytes image, size_t paletteOffset, int index, uint16_t word)
{
    // The low byte comes first: for colour 5 and the word 0x62BF, 0xBF goes to offset 10 of the
    // palette and 0x62 to offset 11.
    image[paletteOffset + 2 * static_cast<size_t>(index)] = static_cast<uint8_t>(word & 0xFF);
    image[paletteOffset + 2 * static_cast<size_t>(index) + 1] = static_cast<uint8_t>(word >> 8);
    return image;
}

TEST_F(ColourChangeTest, WritesEachColourAsTheGameKeepsItAsOneEdit)
{
    for (bool withHeader : {true, false})
    {
        SCOPED_TRACE(withHeader ? "with a copier header" : "without one");
        UseForm(withHeader);
        // The pass before leaves its two edits in the journal, both redone. Without this the
        // CanUndo check after two undos would still find them.
        journal_.Clear();
        const Bytes before = File();
        const size_t palette20 = At(kPalettes + 20 * 32);

        // #FFADC6 keeps its 5 bits a channel; the low bits of #FFAFC7 go.
        const ColourChangePlan one = ChangeColours(stream_, map_, Change(20, {{5, {0xFF, 0xAF, 0xC7}}}), &journal_);
        // Each channel drops its low three bits: 0xFF gives 31, 0xAF gives 21 and 0xC7 gives 24.
        // With red lowest, 31 | 21 << 5 | 24 << 10 is 0x62BF.
        ASSERT_EQ(one.outcome, ColourChangeOutcome::Done) << ColourChangeFailureText(one);
        // The plan holds all sixteen words as they were before the change, not just the one asked
        // for.
        for (int i = 0; i < kPaletteColours; ++i)
            EXPECT_EQ(one.before[static_cast<size_t>(i)], GameRomColour(20, i)) << i;
        EXPECT_EQ(one.after[5], 0x62BF);
        EXPECT_EQ(one.changed, (std::vector<int>{5}));
        // The expected file is built from the bytes read before the change, so a stray write
        // anywhere else in the ROM shows up as a difference too.
        const Bytes afterOne = WithWord(before, palette20, 5, 0x62BF);
        EXPECT_FILE_EQ(afterOne, File());
        EXPECT_EQ(EditName(journal_.UndoEdit()), "change colour 5 of palette 20");
        EXPECT_EQ(
            DescribeColourChange(one),
            (std::vector<std::string>{"colour 5: " + ColourWordText(GameRomColour(20, 5)) + " to #FFADC6 ($62BF)"}));

        // Three colours, the transparent one among them, in one record.
        const ColourChangePlan three = ChangeColours(
            stream_, map_, Change(20, {{7, {0x00, 0x00, 0xFF}}, {0, {0x08, 0x10, 0x18}}, {15, {0xFF, 0xFF, 0xFF}}}),
            &journal_);
        ASSERT_EQ(three.outcome, ColourChangeOutcome::Done);
        // The order is that of the request, not sorted by index, and the edit's name below repeats
        // it.
        EXPECT_EQ(three.changed, (std::vector<int>{7, 0, 15}));
        // Blue alone is 31 << 10, or 0x7C00. The channels 0x08, 0x10 and 0x18 become 1, 2 and 3,
        // so the word is 1 | 2 << 5 | 3 << 10, or 0x0C41.
        const Bytes afterThree =
            WithWord(WithWord(WithWord(afterOne, palette20, 7, 0x7C00), palette20, 0, 0x0C41), palette20, 15, 0x7FFF);
        EXPECT_FILE_EQ(afterThree, File());
        EXPECT_EQ(EditName(journal_.UndoEdit()), "change colours 7, 0 and 15 of palette 20");

        // A single undo has to take back all three colours. Had each been journaled by itself, the
        // file would still hold two of them here.
        EXPECT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(afterOne, File());
        EXPECT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(before, File());
        EXPECT_FALSE(journal_.CanUndo());
        EXPECT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::Done);
        EXPECT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(afterThree, File());
    }
}

TEST_F(ColourChangeTest, AColourThatComesToTheOneThereWritesNothing)
{
    // Colour 2 of palette 4 with bit 15 set, which is no part of the colour.
    const size_t palette4 = kPalettes + 4 * 32;
    const uint16_t word = GameRomColour(4, 2);
    // ColourFromBgr555 is given the word without bit 15 below, so the request describes the same
    // colour while the stored word differs from a freshly packed one.
    Bytes image = WithWord(GameRomImage(), palette4, 2, static_cast<uint16_t>(word | 0x8000));
    UseImage(image);
    const Rgb8 shown = ColourFromBgr555(word);
    // The same 5 bits a channel, the low bits of each channel set.
    const Rgb8 same = {static_cast<uint8_t>(shown.red | 7), static_cast<uint8_t>(shown.green | 7),
                       static_cast<uint8_t>(shown.blue | 7)};
    const ColourChangePlan plan =
        ChangeColours(stream_, map_, Change(4, {{2, same}, {3, ColourFromBgr555(GameRomColour(4, 3))}}), &journal_);
    EXPECT_EQ(plan.outcome, ColourChangeOutcome::Done);
    EXPECT_FALSE(plan.Changes());
    // The plan keeps the stored word, bit 15 included. Packing the colour again would clear that
    // bit and count as a change although the game shows the same colour.
    EXPECT_EQ(plan.after, plan.before);
    EXPECT_EQ(
        DescribeColourChange(plan),
        (std::vector<std::string>{"colour 2: " + ColourWordText(static_cast<uint16_t>(word | 0x8000)) + ", unchanged",
                                  "colour 3: " + ColourWordText(GameRomColour(4, 3)) + ", unchanged"}));
    EXPECT_FILE_EQ(image, File());
    // A change that writes nothing must leave no record, or the user would have an undo step with
    // no effect.
    EXPECT_FALSE(journal_.CanUndo());

    // Another colour there is written whole, bit 15 clear.
    const ColourChangePlan other = ChangeColours(stream_, map_, Change(4, {{2, {0, 0, 0}}}), &journal_);
    EXPECT_EQ(other.changed, (std::vector<int>{2}));
    // The starting point is the image with bit 15 set, since the call before this one left the
    // file alone.
    EXPECT_FILE_EQ(WithWord(image, palette4, 2, 0x0000), File());
}

TEST_F(ColourChangeTest, RefusesInOrderAndWritesNothing)
{
    struct Case
    {
        const char* name;
        ColourChangeRequest request;
        ColourChangeOutcome outcome;
        std::string text;
    };
    const Rgb8 red = {0xFF, 0, 0};
    const Case cases[] = {
        {"palette 32", Change(32, {{16, red}}), ColourChangeOutcome::NoSuchPalette,
         "There is no palette 32: the palettes are 0 to 31."},
        {"palette -1", Change(-1, {{1, red}}), ColourChangeOutcome::NoSuchPalette,
         "There is no palette -1: the palettes are 0 to 31."},
        {"colour 16", Change(3, {{1, red}, {16, red}}), ColourChangeOutcome::NoSuchColour,
         "There is no colour 16: a palette's colours are 0 to 15."},
        {"colour -1", Change(3, {{-1, red}}), ColourChangeOutcome::NoSuchColour,
         "There is no colour -1: a palette's colours are 0 to 15."},
        {"colour 5 twice", Change(3, {{5, red}, {6, red}, {5, {0, 0, 0}}}), ColourChangeOutcome::ColourTwice,
         "Colour 5 is asked for twice."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ColourChangePlan plan = ChangeColours(stream_, map_, c.request, &journal_);
        EXPECT_EQ(plan.outcome, c.outcome);
        EXPECT_EQ(ColourChangeFailureText(plan), c.text);
    }
    EXPECT_FILE_EQ(GameRomImage(), File());
    EXPECT_FALSE(journal_.CanUndo());

    // A file shorter than the game's, even by one byte, whatever palette is asked for.
    Bytes cut = GameRomImage();
    cut.pop_back();
    UseImage(cut);
    const ColourChangePlan short1 = ChangeColours(stream_, map_, Change(2, {{0, red}}), &journal_);
    EXPECT_EQ(short1.outcome, ColourChangeOutcome::CutShort);
    EXPECT_EQ(ColourChangeFailureText(short1),
              "The ROM file is cut short: 3,146,239 bytes, where the game's has 3,146,240.");
    EXPECT_FILE_EQ(cut, File());

    // A file that cannot be written: put back, and not in the journal.
    UseForm(true);
    journal_.Clear();
    Reopen("rb");
    const ColourChangePlan failed = ChangeColours(stream_, map_, Change(4, {{1, red}}), &journal_);
    EXPECT_EQ(failed.written.outcome, WriteOutcome::WriteFailed);
    EXPECT_NE(failed.written.reason, "") << "the system's reason is lost";
    EXPECT_EQ(ColourChangeFailureText(failed), std::string(kWriteFailedText) + "\n" + failed.written.reason);
    EXPECT_FILE_EQ(GameRomImage(), File());
    EXPECT_FALSE(journal_.CanUndo());
}

TEST_F(ColourChangeTest, PlanColourChangeWritesNothing)
{
    // Planning takes no journal, and its outcome is Done just as for a finished change, so Done by
    // itself does not mean that the file was written.
    const ColourChangePlan plan = PlanColourChange(stream_, map_, Change(9, {{1, {0x10, 0x20, 0x30}}}));
    EXPECT_EQ(plan.outcome, ColourChangeOutcome::Done);
    EXPECT_EQ(plan.after[1], 0x1882); // 2 | 4 << 5 | 6 << 10
    EXPECT_TRUE(plan.Changes());
    EXPECT_FILE_EQ(GameRomImage(), File());
}

TEST(SwatchTextTest, NamesTheColourAsTheGameShowsItAndItsWord)
{
    // Five bits are widened by repeating their top bits below them: green 21 becomes 21 * 8 + 5 =
    // 173, or 0xAD, where a plain shift would give 0xA8.
    EXPECT_EQ(SwatchText(5, 0x62BF), "Colour 5: #FFADC6 ($62BF)");
    EXPECT_EQ(SwatchText(0, 0x0000), "Colour 0, transparent: #000000 ($0000)");
    EXPECT_EQ(SwatchText(15, 0x7FFF), "Colour 15: #FFFFFF ($7FFF)");
}

} // namespace
