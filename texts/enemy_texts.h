// What the user reads about the enemies: the enemy list's items in their
// order, an enemy's picture and palette, what a give changes, and why one is
// refused.
#pragma once

#include <string>
#include <vector>

#include "edit/give_to_enemy.h"
#include "rom/enemy_table.h"

struct EnemyListItem
{
    int number = 0;
    // "Starman (26)".
    std::string text;
};

// The enemies of `table` (enemy n at index n) that lie inside the file, as
// the enemy list shows them: sorted by name, letter case aside, then by
// number.
std::vector<EnemyListItem> EnemyListItems(const std::vector<EnemyEntry>& table);

// The items whose text contains `typed`, letter case aside, in their order;
// all of them for an empty `typed`.
std::vector<EnemyListItem> EnemyListItemsContaining(const std::vector<EnemyListItem>& items, const std::string& typed);

// The picture an enemy shows: "Enemy pic 12", "no picture", or, for a
// number past the table, "picture number 201".
std::string EnemyPictureText(const EnemyEntry& enemy);

// An enemy's palette byte: "5", or "64 (none)" for one over 31.
std::string EnemyPaletteText(const EnemyEntry& enemy);

// Why the window selects no entry for an enemy: "Starman (26) shows no
// picture."; empty when it shows an entry of the table.
std::string EnemyWithoutPictureText(int number, const EnemyEntry& enemy);

// What a give changes, before it is written and after: "Starman (26): Enemy
// pic 26 to Enemy pic 12, palette 3 to 5", only what changes (and then
// "; checksum updated" when it writes the pair); "Starman (26)
// already shows Enemy pic 12 in palette 5" when nothing does; or the
// refusal, one line.
std::string DescribeEnemyGive(const EnemyGivePlan& plan);

// The refusal or failure as a message box shows it; empty for Done.
std::string EnemyGiveFailureText(const EnemyGivePlan& plan);

// "There is no enemy 231: the enemies are 0 to 230."
std::string NoSuchEnemyText(int number);

// "There is no Enemy pic 110: the entries are 0 to 109."
std::string NoSuchEntryText(int entry);
