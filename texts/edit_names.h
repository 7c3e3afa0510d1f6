// The names of the edits, as the Undo and Redo items show them ("&Undo
// import into Enemy pic 12 and palette 5").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "edit/edit_description.h"

// "apply to Enemy pic 12".
std::string ApplyName(int index);
// "insert at $C10000".
std::string InsertName(uint32_t address);
// "import into Enemy pic 12", "import into Enemy pic 12 and palette 5";
// after an expansion in the same edit, "expand the ROM and import into
// Enemy pic 12".
std::string ImportName(int entry, int palette, bool expanded = false);
// "write palette 5".
std::string PaletteWriteName(int number);
// "expand the ROM".
std::string ExpansionName();
// "give Starman (26) Enemy pic 12 and palette 5", "give Starman (26) palette
// 5" (the picture kept), "give Starman (26) no picture" (the palette kept).
std::string EnemyGiveName(const EditDescription& what);
// "import a folder of pictures".
std::string FolderImportName();
// "change colour 5 of palette 20", "change colours 1, 5 and 7 of palette 20".
std::string ColourChangeName(int palette, const std::vector<int>& colours);

// "fix checksum".
std::string ChecksumFixName();

// The name of the edit `what` describes; empty for none.
std::string EditName(const EditDescription& what);
