// The names of the edits.
#include "texts/edit_names.h"

#include "rom/sprite_table.h"
#include "texts/words.h"

std::string ApplyName(int index)
{
    return "apply to " + EntryName(index);
}

std::string InsertName(uint32_t address)
{
    return "insert at " + Address(address);
}

// A negative `palette` means that the edit writes no palette, and the name then leaves it out.
// Palette 0 is a real one and is named.
std::string ImportName(int entry, int palette, bool expanded)
{
    // The parentheses matter: both branches end in "import into ", and the entry's name goes
    // behind whichever was chosen.
    std::string name = (expanded ? ExpansionName() + " and import into " : "import into ") + EntryName(entry);
    if (palette >= 0)
        name += " and palette " + std::to_string(palette);
    return name;
}

std::string PaletteWriteName(int number)
{
    return "write palette " + std::to_string(number);
}

std::string ExpansionName()
{
    return "expand the ROM";
}

// Names just what the give sets. An entry of 0 or more is a picture; below 0, `noPicture` tells
// taking the picture away from keeping it, and a kept picture goes unmentioned. A negative palette
// likewise means that it is kept.
std::string EnemyGiveName(const EditDescription& what)
{
    std::vector<std::string> given;
    if (what.entry >= 0)
        given.push_back(EntryName(what.entry));
    else if (what.noPicture)
        given.push_back("no picture");
    if (what.palette >= 0)
        given.push_back("palette " + std::to_string(what.palette));
    return "give " + EnemyText(what.enemy, what.enemyName) + " " + ListText(given);
}

std::string FolderImportName()
{
    return "import a folder of pictures";
}

std::string ColourChangeName(int palette, const std::vector<int>& colours)
{
    std::vector<std::string> numbers;
    for (int colour : colours)
        numbers.push_back(std::to_string(colour));
    return std::string(colours.size() == 1 ? "change colour " : "change colours ") + ListText(numbers) +
           " of palette " + std::to_string(palette);
}

std::string ChecksumFixName()
{
    return "fix checksum";
}

// Picks the name by kind and passes on just the fields that kind uses, so the other fields of the
// description may hold anything. Kinds without a case here give an empty name.
std::string EditName(const EditDescription& what)
{
    switch (what.kind)
    {
    case EditKind::Apply:
        return ApplyName(what.entry);
    case EditKind::Insert:
        return InsertName(what.address);
    case EditKind::Import:
        return ImportName(what.entry, what.palette, what.expanded);
    case EditKind::PaletteWrite:
        return PaletteWriteName(what.palette);
    case EditKind::Expansion:
        return ExpansionName();
    case EditKind::EnemyGive:
        return EnemyGiveName(what);
    case EditKind::FolderImport:
        return FolderImportName();
    case EditKind::ColourChange:
        return ColourChangeName(what.palette, what.colours);
    case EditKind::ChecksumFix:
        return ChecksumFixName();
    default:
        return std::string();
    }
}
