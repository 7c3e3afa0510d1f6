// What the user reads of a picture's colours matched to a palette: the
// warning of colours the palette does not hold, the refusals, and the line of
// what was matched or written. The two front ends take the same words; each
// ends a warning or a refusal with its own next step.
#pragma once

#include <string>

#include "edit/colour_match.h"

// Whose next step a text ends with.
enum class ColourTextsFor
{
    CommandLine,
    Window,
    // The command line's import of a folder, which has no palette to name
    // but writes the pictures' colours with --palettes.
    FolderCommandLine,
};

// Read index for index with colours the palette does not hold: "Colours 3
// and 7 of the picture are not in palette 24: it will show in palette 24's
// colours.", then how to keep them ("Write the picture's colours with
// --palette 24 to keep them."); one line, empty when there is no warning.
std::string ColourWarningText(const ColourMatch& match, ColourTextsFor frontEnd);

// Why the picture's colours were refused, then on a line of its own what to
// do next; empty for Ok.
std::string ColourRefusalText(const ColourMatch& match, ColourTextsFor frontEnd);

// Equal colours of the palette that pixels took, and which of each:
// "palette 5 holds #F8F8F8 as colours 3 and 9 (3 taken)"; empty for none.
std::string EqualColoursText(const ColourMatch& match);

// What was done with the picture's colours, for the import's line: "colours
// matched to palette 5" (and "; " with EqualColoursText behind), "5 colours
// written to palette 20"; empty when it was read index for index into a
// palette that is not written, and for a refusal.
std::string ColourMatchLine(const ColourMatch& match);
