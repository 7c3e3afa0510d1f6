// Inserting a picture into the ROM as tile records at a Super NES address:
// the converter's Convert and Insert, the command line's insert, and the
// converter's line that tells beforehand where a picture will go.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "edit/edit_journal.h"
#include "edit/edit_outcome.h"
#include "edit/entry_graphics.h"
#include "sprite/bitmap_reader.h"

// Tile records may only land in the HiROM banks C0 to FF.
constexpr uint32_t kLowestInsertAddress = 0xC00000;
constexpr uint32_t kHighestInsertAddress = 0xFFFFFF;

// What an insertion would write, decided in this order: the bitmap's
// refusal, no whole tile, a run outside the banks; otherwise Done.
struct InsertionPlan
{
    EditOutcome outcome = EditOutcome::BitmapRefused;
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
    // The entries whose graphics the run would overwrite, in index order
    // (PlanInsertionFromHeader only).
    std::vector<EntryGraphics> overwrites;
};

// The plan for a picture the reader answered `bitmap` for, of the given size.
InsertionPlan PlanInsertion(BitmapLoadResult bitmap, int32_t width, int32_t height,
                            uint32_t address, int64_t romLength);

// The plan from the bitmap's header alone, without reading its pixels, and
// the entries' graphics the run would overwrite.
InsertionPlan PlanInsertionFromHeader(const char* bmpPath, uint32_t address, FILE* rom);

// The journal's name of an insertion: "insert at $C10000".
std::string InsertName(uint32_t address);

// Loads the bitmap at `bmpPath` and, when the plan is Done, writes its tiles
// into `rom` from SnesToFileOffset(address). A write that fails part way is
// put back, the file's length included. `dryRun` plans with the whole
// bitmap loaded and writes nothing. Done adds the edit to `journal` when
// one is given.
InsertionPlan InsertPicture(FILE* rom, const char* bmpPath, uint32_t address, EditJournal* journal,
                            bool dryRun = false);
