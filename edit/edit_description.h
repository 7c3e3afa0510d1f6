// What an edit of the ROM was, as the journal keeps it: enough for the texts
// to name it in the Undo and Redo items, and for the window to show its
// entry (or its enemy) again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class EditKind
{
    None,
    // A pointer and a size written into an entry by hand.
    Apply,
    // Tile records written at an address.
    Insert,
    // A picture compressed into an entry, with its palette when asked, after
    // expanding the ROM when asked.
    Import,
    // A bitmap's colours written into a palette.
    PaletteWrite,
    // The ROM expanded to 4 MiB.
    Expansion,
    // An enemy given a picture, a palette or both.
    EnemyGive,
    // The pictures of a folder imported, with their palettes when asked.
    FolderImport,
    // Colours of a palette changed one by one.
    ColourChange,
    // The internal checksum's pair written as the contents' sum says.
    ChecksumFix,
};

struct EditDescription
{
    EditKind kind = EditKind::None;
    // The pointer-table entry the edit is about (Apply, Import, the entry an
    // EnemyGive gives); -1 for none.
    int entry = -1;
    // The palette the edit writes (Import, PaletteWrite, EnemyGive,
    // ColourChange); -1 for none.
    int palette = -1;
    // ColourChange: the colours of the palette it changes, by index.
    std::vector<int> colours;
    // Import: the ROM was expanded to 4 MiB first, in the same edit.
    bool expanded = false;
    // Where tile records went (Insert).
    uint32_t address = 0;
    // EnemyGive: the enemy, with its name as the table held it; and whether
    // the edit took its picture away (`entry` is -1 then, as it is when the
    // picture stays).
    int enemy = -1;
    std::string enemyName;
    bool noPicture = false;
};
