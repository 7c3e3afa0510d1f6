// The bytes an edit writes, as its plan holds them, and the one write of
// them: all of them or none, and one journal record, so that Undo takes the
// whole edit back.
#pragma once

#include <cstdint>
#include <vector>

#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/write_result.h"
#include "io/byte_stream.h"

// A run of bytes an edit writes at a file offset. A run past the end of the
// file as the runs before it leave it grows the file; a plan lists the zeros
// that fill a gap there as a run of their own.
struct PlannedRun
{
    int64_t offset = 0;
    std::vector<uint8_t> bytes;
    // Tile records (sprite/tile_writer.h), written record by record as the
    // converter writes them: every group of three bytes after a flush and a
    // seek.
    bool tileRecords = false;
};

// The write of a plan: its runs, in the order the plan lists them. Every
// plan of Vorlin's own lists what nothing points at yet first (new streams,
// palettes, the expansion's zeros) and what points at it last (the pointer
// table's pointers and size values, the enemies' fields), so that a write cut
// off at any byte leaves no entry pointing at bytes not written yet; a
// roll-back, as Undo, writes them back the other way round, the pointers
// first. The bytes of every run are recorded first (nothing is written when
// they cannot be read, as it could not be taken back: ReadFailed). The edit
// ends on the disk, but for Apply's and the converter's, which reach the
// file only, as they always have. When a write fails, the file is put back as
// it was, its length included (WriteFailed, or WrittenInPart when that fails
// too), with the system's reason. Done adds the edit, described by `what`,
// to `journal` when one is given; no runs write nothing and add nothing.
WriteResult WriteRuns(ByteStream rom, const std::vector<PlannedRun>& runs, const EditDescription& what,
                      EditJournal* journal);

// The runs written into an image held in memory, which grows to take them:
// what the folder import plans its pictures on, one after the other.
void PutRuns(MemoryFile& image, const std::vector<PlannedRun>& runs);
