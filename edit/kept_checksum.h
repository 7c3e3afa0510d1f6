// The internal checksum kept right by Vorlin's own edits: the sum of the
// contents taken once, when a front end opens the ROM, kept with each edit's
// runs (Undo and Redo included), and the pair's four bytes each edit writes
// last, as the image it leaves should hold them. Only images of 3 and 4 MiB
// of contents get the pair; for another length it is left alone.
#pragma once

#include <cstdint>
#include <vector>

#include "edit/edit_runs.h"
#include "edit/write_record.h"
#include "io/byte_stream.h"
#include "rom/internal_checksum.h"
#include "rom/rom_map.h"

// The sum of the contents of the ROM in `rom`, read once a block at a time;
// false when the read failed.
bool SumOfRom(ByteStream rom, const RomMap& map, ContentsSum& sum);

// The sum after an edit (`undone`: after taking it back), from the bytes
// each of its runs held before and after.
void ChangeSumByRecord(ContentsSum& sum, const RomMap& map, const WriteRecord& record, bool undone);

// Adds to `runs` (an edit's runs, which do not overlap, none of them yet
// written) the pair's four bytes at $C0FFDC as the image the runs leave
// should hold them, when that image is 3 or 4 MiB of contents and its pair is
// not those bytes already; `sum` is the sum of the contents as `rom` holds
// them now. Reads only the bytes the runs write over and the pair. False when
// that read failed; `added` says whether the run was added.
bool AddChecksumRun(ByteStream rom, const RomMap& map, const ContentsSum& sum, std::vector<PlannedRun>& runs,
                    bool& added);
