// Applying a pointer and a size to one entry of the pointer table: the main
// window's Apply, and the command line's set.
#pragma once

#include <cstdint>

#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/write_result.h"
#include "io/byte_stream.h"
#include "rom/rom_map.h"

// What the journal keeps of an apply to entry `index`.
EditDescription ApplyEdit(int index);

// Writes `pointer` and the low eight bits of `size` into entry `index`
// (0 to 109) of the pointer table `map` places in `rom`, g_spriteTable's
// record of it following: all of the entry's bytes or none.
// Nothing is written unless every one of them lies inside the file; a write
// that fails part way is put back. Done adds the edit to `journal` when one
// is given.
WriteResult ApplyEntry(ByteStream rom, const RomMap& map, int index, uint32_t pointer, uint32_t size,
                       EditJournal* journal);
