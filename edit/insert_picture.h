// Inserting a picture into the ROM as tile records at a Super NES address:
// the converter's Convert and Insert, the command line's insert, and the
// converter's line that tells beforehand where a picture will go.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/edit_runs.h"
#include "edit/entry_graphics.h"
#include "edit/write_result.h"
#include "io/byte_stream.h"
#include "rom/rom_map.h"
#include "sprite/bitmap_reader.h"

// What an insertion would write, decided in this order.
enum class InsertionOutcome
{
    Done,
    // The bitmap reader refused the picture (`bitmap` says why).
    BitmapRefused,
    // The picture has no whole 8x8 tile: nothing to write.
    NothingToInsert,
    // The run would not fit between $C00000 and $FFFFFF.
    OutOfRange,
    // The run overlaps the ROM's internal header, which holds the title the
    // ROM is recognised by.
    OverlapsHeader,
};

struct InsertionPlan
{
    InsertionOutcome outcome = InsertionOutcome::BitmapRefused;
    // What became of the write.
    WriteResult written;
    // The map of the image the plan was made on (set by the plan).
    RomMap map{kCopierHeaderSize};
    BitmapLoadResult bitmap = BmpOpenFailed;
    int32_t width = 0;
    int32_t height = 0;
    int tiles = 0;
    int64_t bytes = 0;
    uint32_t firstAddress = 0;
    // The address of the run's last byte.
    uint32_t lastAddress = 0;
    // How far the run reaches past the end of the ROM file; 0 inside it.
    int64_t extendsBy = 0;
    // The entries whose graphics the run would overwrite, in index order,
    // when the plan was asked to name them.
    std::vector<EntryGraphics> overwrites;
    // How many of the run's bytes are not free space (edit/free_space.h):
    // the game's code or data it writes over, which the converter warns of
    // and writes all the same.
    int64_t notFreeBytes = 0;
    // Done, with the bitmap loaded: the tile records from the address's file
    // offset on (behind the zeros that fill a gap before them when the run
    // starts past the end of the file).
    std::vector<PlannedRun> runs;

    // Neither refused nor failed: the plan writes (or wrote) its edit.
    bool Done() const { return outcome == InsertionOutcome::Done && !written.Failed(); }
};

// The plan for a picture the reader answered `bitmap` for, of the given
// size, into the image `map` places, whose file is `fileLength` bytes long.
InsertionPlan PlanInsertion(BitmapLoadResult bitmap, int32_t width, int32_t height, uint32_t address, const RomMap& map,
                            int64_t fileLength);

// What the journal keeps of an insertion at `address`.
EditDescription InsertEdit(uint32_t address);

// The plan of the bitmap the front end loaded (LoadBitmapFile) at
// `address`: PlanInsertion's, the bytes that are not free space the run
// would overwrite, and the tile records it writes, those bytes included;
// writes nothing. With `nameOverwrites`, for the window that names them,
// the entries' graphics the run would overwrite too, which takes decoding
// every stream that starts before the run's end.
InsertionPlan PlanInsertPicture(ByteStream rom, const RomMap& map, const LoadedBitmap& bitmap, uint32_t address,
                                bool nameOverwrites = true);

// PlanInsertPicture (naming no graphics), then for Done the one edit. A write that fails part way
// is put back, the file's length included. Done adds the edit to `journal`
// when one is given.
InsertionPlan InsertPicture(ByteStream rom, const RomMap& map, const LoadedBitmap& bitmap, uint32_t address,
                            EditJournal* journal);
