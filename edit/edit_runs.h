// Writing one edit with its way back: all of its bytes or none, and one
// journal record, so that Undo takes the whole edit back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/write_result.h"
#include "io/byte_stream.h"

// Bytes of the file an edit is about to write: [offset, offset + count).
struct FileSpan
{
    int64_t offset = 0;
    int64_t count = 0;
};

// Records the bytes of every span first (nothing is written when they cannot
// be read, as it could not be taken back), then runs `write`. When that
// fails, the file is put back as it was, its length included, the runs
// written last put back first. Done adds the edit, described by `what`, to
// `journal` when one is given. Returns Done, WriteFailed or WrittenInPart,
// with the system's reason for a failure.
WriteResult WriteAsOneEdit(ByteStream rom, const std::vector<FileSpan>& spans, const std::function<bool()>& write,
                           const EditDescription& what, EditJournal* journal);

struct PlannedRun
{
    int64_t offset = 0;
    std::vector<uint8_t> bytes;
};

// One edit of several runs of bytes, written in order (a run past the end of
// the file grows it, through a zero-filled gap), flushed and then written to
// the disk, as WriteAsOneEdit writes. Vorlin's own edits give what nothing
// points at yet first (new streams, palettes, zeros) and what points at it
// last (pointers and size values, enemies' fields): a write cut off at any
// byte leaves no entry pointing at bytes not written yet, and a roll-back,
// as Undo, takes the pointers back before what they pointed at.
WriteResult WriteRuns(ByteStream rom, const std::vector<PlannedRun>& runs, const EditDescription& what,
                      EditJournal* journal);
