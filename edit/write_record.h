// What one edit did to the ROM file: the runs of bytes it wrote, each with
// the bytes that were there before and are there after, and the file's length
// before and after (a write past the end grows the file). Enough to take the
// edit back, or to make it again, through the same stream.
#pragma once

#include <cstdint>
#include <vector>

#include "edit/edit_description.h"
#include "io/byte_stream.h"

struct WrittenRun
{
    int64_t offset = 0;
    int64_t count = 0;
    // The bytes of [offset, offset + count) that lay inside the file before;
    // fewer than count when the write grew the file.
    std::vector<uint8_t> before;
    // The count bytes the edit left there.
    std::vector<uint8_t> after;
};

struct WriteRecord
{
    // What the edit was: the Undo and Redo items name it, and its entry is
    // shown again when it is undone or redone.
    EditDescription what;
    // In the order they were written; one edit's runs do not overlap.
    std::vector<WrittenRun> runs;
    int64_t lengthBefore = 0;
    int64_t lengthAfter = 0;
};

// Before a write of `count` bytes at `offset`: adds a run to `record` with
// the bytes about to be overwritten, and reads the file's length. Called for
// each run before any of them is written. False when they cannot be read;
// nothing may be written then, as it could not be taken back.
bool RecordBefore(ByteStream rom, int64_t offset, int64_t count, WriteRecord& record);

// After the writes: reads the bytes each run left and the file's new length.
bool RecordAfter(ByteStream rom, WriteRecord& record);

// Puts the file back as it was before the edit: every run's old bytes, the
// last run written first (an edit's pointers before what they point at),
// then the old length, all of it written to the disk. True when the file
// holds that state afterwards (also when the failed write had left it
// untouched, so that nothing needed writing).
bool RestoreBefore(ByteStream rom, const WriteRecord& record);

// Makes the edit again: the bytes each run left, in the edit's own order,
// which also regrows the file (through a zero-filled gap when a run began
// past the old end), written to the disk. True when the file then holds it.
bool RestoreAfter(ByteStream rom, const WriteRecord& record);
