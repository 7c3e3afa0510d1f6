// The texts of the enemies.
#include "texts/enemy_texts.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "rom/sprite_table.h"
#include "texts/checksum_texts.h"
#include "texts/picture_texts.h"
#include "texts/rom_texts.h"
#include "texts/words.h"

namespace {

std::string Lowered(std::string text)
{
    // tolower is defined only for EOF and the values of unsigned char, and a plain char above 0x7F
    // can be negative, hence the cast before the call.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::vector<EnemyListItem> EnemyListItems(const std::vector<EnemyEntry>& table)
{
    // Carries the sort keys beside the item, so that each name is lowered once and not at every
    // comparison.
    struct Sorted
    {
        std::string lowered;
        std::string name;
        EnemyListItem item;
    };
    std::vector<Sorted> sorted;
    for (size_t n = 0; n < table.size(); ++n)
    {
        const EnemyEntry& enemy = table[n];
        // Skipping an enemy does not renumber those after it: the number is the index in `table`,
        // not the place in the list.
        if (!enemy.inFile)
            continue;
        const int number = static_cast<int>(n);
        const std::string name = EnemyNameText(number, enemy.name);
        sorted.push_back({Lowered(name), name, {number, EnemyText(number, enemy.name)}});
    }
    // Lowered names come first, then the names as written, then the numbers. As numbers are unique
    // no two items compare equal, so the order is always the same although std::sort does not keep
    // the order of equals.
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        return std::tie(a.lowered, a.name, a.item.number) < std::tie(b.lowered, b.name, b.item.number);
    });
    std::vector<EnemyListItem> items;
    for (const Sorted& s : sorted)
        items.push_back(s.item);
    return items;
}

// Searches the whole text, number included, so typing "26" finds "Starman (26)". An empty `typed`
// is found at position 0 of every text and so keeps all the items.
std::vector<EnemyListItem> EnemyListItemsContaining(const std::vector<EnemyListItem>& items, const std::string& typed)
{
    const std::string part = Lowered(typed);
    std::vector<EnemyListItem> kept;
    for (const EnemyListItem& item : items)
        if (Lowered(item.text).find(part) != std::string::npos)
            kept.push_back(item);
    return kept;
}

// EnemyPictureEntry gives an index into the sprite table, below 0 for no picture. An index past
// the table has no entry to name, so the enemy's own picture number is shown instead of the index.
std::string EnemyPictureText(const EnemyEntry& enemy)
{
    const int entry = EnemyPictureEntry(enemy);
    if (entry < 0)
        return "no picture";
    if (entry >= kSpriteEntryCount)
        return "picture number " + std::to_string(enemy.picture);
    return EntryName(entry);
}

std::string EnemyPaletteText(const EnemyEntry& enemy)
{
    const std::string number = std::to_string(enemy.palette);
    // The number is kept even when there is no such palette, so the user sees what the ROM holds.
    return enemy.palette < kPaletteCount ? number : number + " (none)";
}

// Makes the same two tests as EnemyPictureText, in the same order; a change to what counts as an
// entry has to be made in both.
std::string EnemyWithoutPictureText(int number, const EnemyEntry& enemy)
{
    const int entry = EnemyPictureEntry(enemy);
    const std::string named = EnemyText(number, enemy.name);
    if (entry < 0)
        return named + " shows no picture.";
    if (entry >= kSpriteEntryCount)
        return named + " shows " + EnemyPictureText(enemy) + ", which is past the table's 110 entries.";
    return std::string();
}

std::string DescribeEnemyGive(const EnemyGivePlan& plan)
{
    // A failure's text may take several lines, while this description is shown as one.
    if (!plan.Done())
        return OneLine(EnemyGiveFailureText(plan));
    const std::string named = EnemyText(plan.request.enemy, plan.before.name);
    if (!plan.Changes())
        return named + " already shows " + EnemyPictureText(plan.after) + " in palette " + EnemyPaletteText(plan.after);
    // Reached only when the plan changes something. Picture and palette are compared apart, so a
    // give that sets a value the enemy already has leaves that half out.
    std::vector<std::string> changes;
    if (plan.before.picture != plan.after.picture)
        changes.push_back(EnemyPictureText(plan.before) + " to " + EnemyPictureText(plan.after));
    if (plan.before.palette != plan.after.palette)
        changes.push_back("palette " + EnemyPaletteText(plan.before) + " to " + EnemyPaletteText(plan.after));
    return named + ": " + ListText(changes, ", ") + ChecksumUpdatedText(plan.checksumUpdated);
}

std::string EnemyGiveFailureText(const EnemyGivePlan& plan)
{
    // A failed write is told before the outcome is looked at.
    if (plan.written.Failed())
        return WriteResultText(plan.written);
    switch (plan.outcome)
    {
    case EnemyGiveOutcome::NoSuchEnemy:
        return NoSuchEnemyText(plan.request.enemy);
    case EnemyGiveOutcome::NoSuchEntry:
        // The request's entry and palette are optional. The fallbacks here and below keep an empty
        // one from being read, though a refusal of a number normally has that number in the
        // request.
        return NoSuchEntryText(plan.request.entry.value_or(kNoEnemyPicture));
    case EnemyGiveOutcome::NoSuchPalette:
        return NoSuchPaletteText(plan.request.palette.value_or(-1));
    case EnemyGiveOutcome::CutShort:
        return CutShortText(plan.cutShort);
    case EnemyGiveOutcome::OutsideFile:
        return "The table's entry of enemy " + std::to_string(plan.request.enemy) +
               " lies past the end of the ROM file.";
    default:
        return std::string();
    }
}

std::string NoSuchEnemyText(int number)
{
    return "There is no enemy " + std::to_string(number) + ": the enemies are 0 to 230.";
}

std::string NoSuchEntryText(int entry)
{
    return "There is no " + EntryName(entry) + ": the entries are 0 to 109.";
}
