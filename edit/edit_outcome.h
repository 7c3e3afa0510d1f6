// What an edit of the ROM did, for the front ends to tell their user.
#pragma once

#include <string>

enum class EditOutcome
{
    Done,
    // The bitmap reader refused the picture (the insertion's `bitmap` says why).
    BitmapRefused,
    // The picture has no whole 8x8 tile: nothing to write.
    NothingToInsert,
    // The run would not fit between $C00000 and $FFFFFF.
    OutOfRange,
    // The run overlaps the ROM's internal header, which holds the title the
    // ROM is recognised by.
    OverlapsHeader,
    // The write failed; the file is as it was before it.
    WriteFailed,
    // The write failed, and so did putting back what it had written.
    WriteFailedPartly,
};

// What writing an edit came to: Done, WriteFailed or WriteFailedPartly, and
// for a failure the system's words for it (empty when it gave none).
struct WriteResult
{
    EditOutcome outcome = EditOutcome::Done;
    std::string reason;
};
