// A hack as people ship them, made of the game-like ROM's contents the way
// Vorlin's own edits change them: the image expanded to 4 MiB, pictures
// placed in the new banks with their pointers following them, a picture
// replaced in place, palettes changed, and the checksum pair written.
#pragma once

#include "support/scratch_file.h"

// `contents`: the game-like ROM's 3 MiB without a copier header.
Bytes MadeExpandedHack(const Bytes& contents);
