// What one edit did to the ROM file: where it wrote, the bytes that were
// there before and are there after, and the file's length before and after
// (an insertion past the end grows the file). Enough to take the edit back,
// or to make it again, through the same stream.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct WriteRecord
{
    // Names the edit for the Undo and Redo items: "apply to Enemy pic 12".
    std::string name;
    // The pointer-table entry an apply wrote; -1 for an insertion.
    int entryIndex = -1;
    int64_t offset = 0;
    int64_t count = 0;
    // The bytes of [offset, offset + count) that lay inside the file before;
    // fewer than count when the write grew the file.
    std::vector<uint8_t> before;
    // The count bytes the edit left there.
    std::vector<uint8_t> after;
    int64_t lengthBefore = 0;
    int64_t lengthAfter = 0;
};

// Before a write of `count` bytes at `offset`: reads the file's length and
// the bytes about to be overwritten into `record`. False when they cannot be
// read; nothing may be written then, as it could not be taken back.
bool RecordBefore(FILE* rom, int64_t offset, int64_t count, WriteRecord& record);

// After the write: reads the bytes it left and the file's new length.
bool RecordAfter(FILE* rom, WriteRecord& record);

// Puts the file back as it was before the write: the old bytes, then the old
// length. True when the file holds that state afterwards (also when the
// failed write had left it untouched, so that nothing needed writing).
bool RestoreBefore(FILE* rom, const WriteRecord& record);

// Makes the write again: the bytes it left, which also regrows the file
// (through a zero-filled gap when the write began past the old end). True
// when the file then holds it.
bool RestoreAfter(FILE* rom, const WriteRecord& record);
