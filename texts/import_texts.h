// What the user reads about an import: the plan's line before anything is
// written, what was written, and every refusal.
#pragma once

#include <string>

#include "edit/picture_import.h"
#include "texts/colour_match_texts.h"

// What the plan says before anything is written, and what the command line
// prints after: "64 x 64: 2,048 bytes compressed to 1,234, $F00000 to
// $F004D1, in free space" (at an address the user let overwrite, with
// ", over 1,235 bytes of the game's code or data"; after an expansion in the
// same edit, with ", after expanding the ROM to 4 MiB"), and what it does
// beside the stream, ending "; checksum updated" when it writes the
// internal checksum's pair; or the first
// refusal, one line. Its lists of entries and enemies are lists in a line
// (ShortListText). A picture read by colour adds "; colours matched to
// palette 5", or with its colours written "; 5 colours written to palette
// 20" in place of "; palette 20 written". In place of the picture the entry
// shows already, "unchanged: nothing written". A refusal of the picture's
// colours ends with `frontEnd`'s next step.
std::string DescribeImport(const ImportPlan& plan, ColourTextsFor frontEnd = ColourTextsFor::CommandLine);

// The import dialog's line: DescribeImport's in the window's words, and for
// an import it would make, on a line of its own, the warning of colours the
// palette does not hold.
std::string ImportDialogLine(const ImportPlan& plan);

// The question before an import at an address that is not free space
// (NotFreeSpace): the refusal's text, then "Import the picture there all the
// same?".
std::string ImportOverwriteQuestion(const ImportPlan& plan);

// The import dialog's address field when it is not wholly a hexadecimal
// number: "\"12345G\" is not a hexadecimal address."; for an empty field,
// that one is to be typed.
std::string AddressFieldRefusalText(const std::string& typed);

// The refusal, or the read or write that failed, as a message box shows it
// (lines kept); empty for Done and Unchanged. A refusal of the picture's
// colours ends with `frontEnd`'s next step.
std::string ImportFailureText(const ImportPlan& plan, ColourTextsFor frontEnd = ColourTextsFor::CommandLine);
