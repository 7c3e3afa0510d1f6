// What an edit of the ROM did, for the front ends to tell their user.
#pragma once

enum class EditOutcome
{
    Done,
    // The bitmap reader refused the picture (the insertion's `bitmap` says why).
    BitmapRefused,
    // The picture has no whole 8x8 tile: nothing to write.
    NothingToInsert,
    // The run would not fit between $C00000 and $FFFFFF.
    OutOfRange,
    // The write failed; the file is as it was before it.
    WriteFailed,
    // The write failed, and so did putting back what it had written.
    WriteFailedPartly,
};
