// Giving an enemy a picture and a palette on the game-like fixture ROM: the
// two fields of its entry written and nothing else (the whole file
// compared), Undo and Redo, the edit's name, what the plan says, each
// refusal with no byte changed; and the enemy list's items in their order.
#include "edit/give_to_enemy.h"

#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "texts/edit_names.h"
#include "texts/enemy_texts.h"
#include "texts/words.h"

namespace {

using GiveToEnemyTest = GameRomTest;

// The fixture with enemy `enemy`'s picture number and palette byte set.
Bytes WithEnemy(Bytes image, size_t enemyOffset, uint16_t picture, uint8_t palette)
{
    // The picture number is stored low byte first: 13 becomes 0D 00. It is one more than the
    // entry's index, since 0 stands for no picture.
    image[enemyOffset + kEnemyPictureField] = static_cast<uint8_t>(picture & 0xFF);
    image[enemyOffset + kEnemyPictureField + 1] = static_cast<uint8_t>(picture >> 8);
    image[enemyOffset + kEnemyPaletteField] = palette;
    return image;
}

// A field left as std::nullopt is not to be touched. That differs from kNoEnemyPicture, which asks
// for the picture number to be set to 0.
EnemyGiveRequest Give(int enemy, std::optional<int> entry, std::optional<int> palette)
{
    EnemyGiveRequest request;
    request.enemy = enemy;
    request.entry = entry;
    request.palette = palette;
    return request;
}

TEST_F(GiveToEnemyTest, WritesThePictureAndThePaletteAloneAsOneEdit)
{
    for (bool withHeader : {true, false})
    {
        SCOPED_TRACE(withHeader ? "with a copier header" : "without one");
        UseForm(withHeader);
        // Each pass starts with an empty journal, so the edit undone and redone below is the one
        // made in this form of the file.
        journal_.Clear();
        const Bytes before = File();
        // Looked up again in each pass, after UseForm, because the copier header shifts the
        // offsets in the file.
        const size_t starman = static_cast<size_t>(map_.EnemyOffset(kStarman));

        const EnemyGivePlan plan = GiveToEnemy(stream_, map_, Give(kStarman, 12, 30), &journal_);
        ASSERT_EQ(plan.outcome, EnemyGiveOutcome::Done) << DescribeEnemyGive(plan);
        EXPECT_TRUE(plan.Changes());
        // Enemy 26 shows entry 26, stored as 27; entry 12 is likewise stored as 13 below. The
        // plan's before and after hold stored numbers, while the texts speak of entries.
        EXPECT_EQ(plan.before.picture, kStarman + 1);
        EXPECT_EQ(plan.before.palette, 5);
        EXPECT_EQ(plan.after.picture, 13);
        EXPECT_EQ(plan.after.palette, 30);
        EXPECT_EQ(plan.after.name, "Starman");
        EXPECT_EQ(DescribeEnemyGive(plan), "Starman (26): Enemy pic 26 to Enemy pic 12, palette 5 to 30");
        // Built from the bytes read before the edit, so the comparison also catches a write
        // outside the two fields.
        const Bytes given = WithEnemy(before, starman, 13, 30);
        EXPECT_FILE_EQ(given, File());
        EXPECT_EQ(EditName(journal_.UndoEdit()), "give Starman (26) Enemy pic 12 and palette 30");

        const JournalStep undone = journal_.Undo(stream_);
        EXPECT_EQ(undone.outcome, JournalOutcome::Done);
        EXPECT_EQ(undone.entryIndex, 12);
        EXPECT_FILE_EQ(before, File());
        // Undo moves the edit to the redo side under the same name, and Redo must then give the
        // very same file again.
        EXPECT_EQ(EditName(journal_.RedoEdit()), "give Starman (26) Enemy pic 12 and palette 30");
        EXPECT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(given, File());
    }
}

TEST_F(GiveToEnemyTest, WritesOnlyWhatIsGivenAndNamesIt)
{
    const Bytes before = File();
    const size_t crow = static_cast<size_t>(map_.EnemyOffset(kSpitefulCrowAgain));
    const size_t empty = static_cast<size_t>(map_.EnemyOffset(kEmptyNameShown));
    const size_t starman = static_cast<size_t>(map_.EnemyOffset(kStarman));
    struct Case
    {
        const char* name;
        EnemyGiveRequest request;
        Bytes after;
        std::string line;
        // The name lists the fields the request gives, even one that keeps its value, while `line`
        // tells just what changes. The last case shows both: the picture stays 26, so `line` has
        // the palette alone, yet the name has the picture too.
        std::string editName;
    };
    // The expected stored numbers are the entry plus one: 40 gives 41, and enemy 130 keeps its 109
    // when the palette alone is given. Taking the picture away stores 0 and leaves palette 5 in
    // place unless a palette is given as well.
    const Case cases[] = {
        {"a picture to an enemy that had none", Give(kSpitefulCrowAgain, 40, std::nullopt),
         WithEnemy(before, crow, 41, 0), "Spiteful Crow (140): no picture to Enemy pic 40",
         "give Spiteful Crow (140) Enemy pic 40"},
        {"a palette alone", Give(kEmptyNameShown, std::nullopt, 31), WithEnemy(before, empty, 109, 31),
         "Enemy 130: palette 9 to 31", "give Enemy 130 palette 31"},
        {"the picture taken away", Give(kStarman, kNoEnemyPicture, std::nullopt), WithEnemy(before, starman, 0, 5),
         "Starman (26): Enemy pic 26 to no picture", "give Starman (26) no picture"},
        {"no picture and a palette", Give(kStarman, kNoEnemyPicture, 0), WithEnemy(before, starman, 0, 0),
         "Starman (26): Enemy pic 26 to no picture, palette 5 to 0", "give Starman (26) no picture and palette 0"},
        {"the same picture, another palette", Give(kStarman, kStarman, 7), WithEnemy(before, starman, 27, 7),
         "Starman (26): palette 5 to 7", "give Starman (26) Enemy pic 26 and palette 7"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Planning alone must give the full description and leave the file unchanged; the write
        // comes with GiveToEnemy below.
        const EnemyGivePlan planned = PlanEnemyGive(stream_, map_, c.request);
        EXPECT_EQ(DescribeEnemyGive(planned), c.line);
        EXPECT_FILE_EQ(before, File());
        const EnemyGivePlan plan = GiveToEnemy(stream_, map_, c.request, &journal_);
        ASSERT_EQ(plan.outcome, EnemyGiveOutcome::Done);
        EXPECT_FILE_EQ(c.after, File());
        EXPECT_EQ(EditName(journal_.UndoEdit()), c.editName);
        // Puts the file back for the next case, whose expected image is built from `before` and
        // not from this case's result.
        EXPECT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(before, File());
    }
}

TEST_F(GiveToEnemyTest, WhatTheEnemyHasAlreadyWritesNothing)
{
    const Bytes before = File();
    // Both fields given with their present values, neither field given, and the palette alone with
    // its present value: three ways to ask for no change. They succeed instead of being refused.
    for (const EnemyGiveRequest& request :
         {Give(kStarman, kStarman, 5), Give(kStarman, std::nullopt, std::nullopt), Give(kStarman, std::nullopt, 5)})
    {
        const EnemyGivePlan plan = GiveToEnemy(stream_, map_, request, &journal_);
        EXPECT_EQ(plan.outcome, EnemyGiveOutcome::Done);
        EXPECT_FALSE(plan.Changes());
        EXPECT_EQ(DescribeEnemyGive(plan), "Starman (26) already shows Enemy pic 26 in palette 5");
    }
    // A give that changes nothing must not leave an empty step for the user to undo.
    EXPECT_FALSE(journal_.CanUndo());
    EXPECT_FILE_EQ(before, File());
    // Enemy 108's palette byte is 0x40: none.
    EXPECT_EQ(DescribeEnemyGive(PlanEnemyGive(stream_, map_, Give(kFirstEnemyWithoutPalette, std::nullopt, 3))),
              "Moody Sprout (108): palette 64 (none) to 3");
}

TEST_F(GiveToEnemyTest, RefusesWithNoByteChanged)
{
    // Enemy 230's entry lies past the end of this file, enemy 229's inside it.
    const RomMap map(kCopierHeaderSize);
    Bytes cut = GameRomImage();
    // The file ends right after enemy 230's palette byte. Both fields a give would write are still
    // there, but the entry is not whole, and that is enough for it to count as outside the file.
    cut.resize(static_cast<size_t>(map.EnemyOffset(230) + kEnemyPaletteField + 1));
    struct Case
    {
        const char* name;
        EnemyGiveRequest request;
        EnemyGiveOutcome outcome;
        const char* text;
    };
    // The numbers are checked first, in the order enemy, entry, palette, and the file's length
    // after them: enemy 3 with a bad number gets the number's refusal although this file is short.
    // Enemy 229 with valid numbers gets as far as the length check, and is refused even though its
    // own entry is whole.
    const Case cases[] = {
        {"enemy 231", Give(231, 0, 0), EnemyGiveOutcome::NoSuchEnemy,
         "There is no enemy 231: the enemies are 0 to 230."},
        {"enemy -1", Give(-1, 0, 0), EnemyGiveOutcome::NoSuchEnemy, "There is no enemy -1: the enemies are 0 to 230."},
        {"entry 110", Give(3, 110, 0), EnemyGiveOutcome::NoSuchEntry,
         "There is no Enemy pic 110: the entries are 0 to 109."},
        {"entry -2", Give(3, -2, std::nullopt), EnemyGiveOutcome::NoSuchEntry,
         "There is no Enemy pic -2: the entries are 0 to 109."},
        {"palette 32", Give(3, 0, 32), EnemyGiveOutcome::NoSuchPalette,
         "There is no palette 32: the palettes are 0 to 31."},
        {"palette -1", Give(3, std::nullopt, -1), EnemyGiveOutcome::NoSuchPalette,
         "There is no palette -1: the palettes are 0 to 31."},
        {"the entry checked before the palette", Give(3, 200, 40), EnemyGiveOutcome::NoSuchEntry,
         "There is no Enemy pic 200: the entries are 0 to 109."},
        {"a file shorter than the game's", Give(229, 0, 0), EnemyGiveOutcome::CutShort,
         "The ROM file is cut short: 1,436,723 bytes, where the game's has 3,146,240."},
    };
    UseImage(cut);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const EnemyGivePlan plan = GiveToEnemy(stream_, map_, c.request, &journal_);
        EXPECT_EQ(plan.outcome, c.outcome);
        EXPECT_EQ(EnemyGiveFailureText(plan), c.text);
        // For a refused plan the description is the failure text itself, so a caller can show it
        // without looking at the outcome first.
        EXPECT_EQ(DescribeEnemyGive(plan), c.text);
        EXPECT_FILE_EQ(cut, File());
    }
    EXPECT_FALSE(journal_.CanUndo());
    // Only reading an enemy: the last whole entry is read, the one past the end is not.
    EXPECT_EQ(PlanEnemyGive(stream_, map_, Give(229, std::nullopt, std::nullopt)).outcome, EnemyGiveOutcome::Done);
    const EnemyGivePlan outside = PlanEnemyGive(stream_, map_, Give(230, std::nullopt, std::nullopt));
    EXPECT_EQ(outside.outcome, EnemyGiveOutcome::OutsideFile);
    EXPECT_EQ(EnemyGiveFailureText(outside), "The table's entry of enemy 230 lies past the end of the ROM file.");
}

TEST_F(GiveToEnemyTest, AFailedWriteLeavesTheFileAsItWas)
{
    const Bytes before = File();
    // Opened for reading only, the stream still lets the plan be made, and the failure comes at
    // the write.
    Reopen("rb");
    const EnemyGivePlan plan = GiveToEnemy(stream_, map_, Give(kStarman, 12, 30), &journal_);
    EXPECT_EQ(plan.written.outcome, WriteOutcome::WriteFailed);
    EXPECT_NE(plan.written.reason, "");
    EXPECT_EQ(EnemyGiveFailureText(plan), "Error writing to the ROM file.\n" + plan.written.reason);
    // An edit whose write failed must not reach the journal, or Undo would offer to take back
    // something that never happened.
    EXPECT_FALSE(journal_.CanUndo());
    EXPECT_FILE_EQ(before, File());
}

TEST_F(GiveToEnemyTest, TheEnemyListIsSortedByNameThenNumber)
{
    const std::vector<EnemyListItem> items = EnemyListItems(ReadEnemyTable(stream_, map_));
    ASSERT_EQ(items.size(), size_t{kEnemyCount});
    std::vector<std::string> texts;
    // Marks the numbers met so far. With as many items as enemies, each number in range and none
    // twice, every enemy is listed exactly once.
    std::vector<bool> listed(kEnemyCount, false);
    for (const EnemyListItem& item : items)
    {
        texts.push_back(item.text);
        // The range checks are assertions that stop the test, because the number is used as an
        // index right after them.
        ASSERT_GE(item.number, 0);
        ASSERT_LT(item.number, kEnemyCount);
        EXPECT_FALSE(listed[static_cast<size_t>(item.number)]) << item.text;
        listed[static_cast<size_t>(item.number)] = true;
        EXPECT_EQ(item.text, EnemyText(item.number, GameRomEnemyName(item.number)));
    }
    // The first and the last, and runs where the order's rules meet: letter
    // case aside ("cute" among the C's), empty names as "Enemy N", a name
    // twice in number order, a name that is the beginning of another.
    const std::vector<std::string> first = {"Angry Bat (224)", "Angry Cactus (64)", "Angry Crab (48)"};
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3), first);
    // In ASCII '|' comes after the letters, so this name closes the list.
    EXPECT_EQ(texts.back(), "|'s Nightmare (100)");
    // Names are compared before numbers: Starman DX (28) stands ahead of Starman Super (27). For
    // equal names the number counts as a number: Spiteful Crow (40) precedes (140), which a
    // comparison of the texts would turn round.
    const std::vector<std::vector<std::string>> runs = {
        {"Cranky Yeti (210)", "cute Li'l UFO (41)", "Dizzy Bat (227)"},
        {"Eerie Yeti (212)", "Enemy 130", "Enemy 200", "Extraordinarily Long Name (1)", "Feisty Bat (229)"},
        {"Feisty Yeti (213)", "Glitch[01][52][6C][8B][AB][FF] (101)", "Grumpy Bat (230)"},
        {"Nosy Yeti (221)", "Null Bug (102)", "Odd Cactus (78)"},
        {"Perky Yeti (223)", "Spiteful Crow (40)", "Spiteful Crow (140)", "Starman (26)", "Starman DX (28)",
         "Starman Super (27)", "|'s Nightmare (100)"},
    };
    for (const std::vector<std::string>& run : runs)
    {
        // std::search finds the run only where its texts stand next to each other, so an item
        // wrongly sorted in between fails the test as well.
        const auto at = std::search(texts.begin(), texts.end(), run.begin(), run.end());
        EXPECT_NE(at, texts.end()) << "not in this order: " << ListText(run);
    }

    // A table the file holds only in part: the enemies past its end are not listed.
    Bytes cut = GameRomImage();
    // Ends the file 50 bytes into enemy 100's entry. A partly held entry is left out, so 0 to 99
    // remain, 100 items.
    cut.resize(static_cast<size_t>(map_.EnemyOffset(100)) + 50);
    UseImage(cut);
    const std::vector<EnemyListItem> some = EnemyListItems(ReadEnemyTable(stream_, map_));
    EXPECT_EQ(some.size(), 100u);
    for (const EnemyListItem& item : some)
        EXPECT_LT(item.number, 100) << item.text;
}

// The Find field keeps the items whose text contains what is typed, any
// case, the number included, in the list's order.
TEST_F(GiveToEnemyTest, TheEnemyListKeepsTheItemsThatContainWhatIsTyped)
{
    const std::vector<EnemyListItem> items = EnemyListItems(ReadEnemyTable(stream_, map_));
    const auto kept = [&](const std::string& typed) {
        std::vector<std::string> texts;
        for (const EnemyListItem& item : EnemyListItemsContaining(items, typed))
            texts.push_back(item.text);
        return texts;
    };
    EXPECT_EQ(kept("").size(), items.size());
    // The order is the list's own, by name, which is why 28 comes before 27.
    EXPECT_EQ(kept("STARMAN"), (std::vector<std::string>{"Starman (26)", "Starman DX (28)", "Starman Super (27)"}));
    // What is typed may run across a space and begin inside a word; it is matched as one piece of
    // text, not word by word.
    EXPECT_EQ(kept("man d"), std::vector<std::string>{"Starman DX (28)"});
    EXPECT_EQ(kept("(140)"), std::vector<std::string>{"Spiteful Crow (140)"});
    EXPECT_EQ(kept("CUTE li"), std::vector<std::string>{"cute Li'l UFO (41)"});
    // Enemy 200 also has an empty name but lacks the "1" after the space, so 130 alone is kept.
    EXPECT_EQ(kept("enemy 1"), std::vector<std::string>{"Enemy 130"});
    EXPECT_TRUE(kept("no such enemy").empty());
}

TEST(EnemyTextTest, SaysWhatAnEnemyShows)
{
    EnemyEntry enemy;
    // The entry is made by hand and not read from a ROM, so it has to be marked as held by the
    // file.
    enemy.inFile = true;
    enemy.name = "Starman";
    const struct
    {
        uint16_t picture;
        uint8_t palette;
        const char* picture_text;
        const char* palette_text;
        // Empty when the enemy's picture is in the table; otherwise the sentence that says why
        // there is none to show.
        const char* without;
    } cases[] = {
        {0, 5, "no picture", "5", "Starman (26) shows no picture."},
        {1, 31, "Enemy pic 0", "31", ""},
        {110, 0, "Enemy pic 109", "0", ""},
        {111, 32, "picture number 111", "32 (none)",
         "Starman (26) shows picture number 111, which is past the table's 110 entries."},
        {0xFFFF, 0xFF, "picture number 65535", "255 (none)",
         "Starman (26) shows picture number 65535, which is past the table's 110 entries."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.picture);
        enemy.picture = c.picture;
        enemy.palette = c.palette;
        EXPECT_EQ(EnemyPictureText(enemy), c.picture_text);
        EXPECT_EQ(EnemyPaletteText(enemy), c.palette_text);
        EXPECT_EQ(EnemyWithoutPictureText(26, enemy), c.without);
    }
    // The way back from entry to stored number, at its ends: no picture gives 0, and entries 0 and
    // 109 give 1 and 110.
    EXPECT_EQ(PictureNumberOfEntry(kNoEnemyPicture), 0);
    EXPECT_EQ(PictureNumberOfEntry(0), 1);
    EXPECT_EQ(PictureNumberOfEntry(109), 110);
}

} // namespace
