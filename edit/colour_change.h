// Changing colours of a palette one by one: each colour asked for in 8 bits a
// channel and written as the game keeps it, 5 bits a channel (c5 = c8 >> 3),
// all of them as one edit. The main window's swatches and the command line's
// palette --set ask this; PlanColourChange tells beforehand what would change.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "edit/edit_description.h"
#include "edit/edit_journal.h"
#include "edit/edit_runs.h"
#include "edit/rom_length.h"
#include "edit/write_result.h"
#include "game_gfx/colour.h"
#include "io/byte_stream.h"
#include "rom/internal_checksum.h"
#include "rom/rom_map.h"

struct ColourSetting
{
    // The colour's place in the palette, 0 to 15 (0 is the transparent one).
    int index = 0;
    Rgb8 colour{};
};

struct ColourChangeRequest
{
    int palette = 0;
    std::vector<ColourSetting> colours;
};

// What a change did or would do, decided in this order.
enum class ColourChangeOutcome
{
    Done,
    // The palette is not 0 to 31.
    NoSuchPalette,
    // A colour's index is not 0 to 15 (`badIndex`).
    NoSuchColour,
    // A colour is asked for twice (`badIndex`).
    ColourTwice,
    // The ROM is shorter than the game's (`cutShort`): its palettes may lie
    // past its end.
    CutShort,
};

struct ColourChangePlan
{
    ColourChangeOutcome outcome = ColourChangeOutcome::NoSuchPalette;
    // A read of the ROM that failed (then `outcome` says nothing), or what
    // became of the write.
    WriteResult written;
    ColourChangeRequest request;
    int badIndex = 0;
    CutShortRom cutShort;
    // From the palette on: its 16 BGR555 words as the file holds them, and as
    // the change leaves them.
    std::array<uint16_t, kPaletteColours> before{};
    std::array<uint16_t, kPaletteColours> after{};
    // The colours whose word changes, in the request's order. A colour that
    // comes to the word there (bit 15 aside) is not written.
    std::vector<int> changed;
    // Done: the two bytes of each colour that changes, in the same order,
    // then the internal checksum's pair when `checksumUpdated`.
    std::vector<PlannedRun> runs;
    bool checksumUpdated = false;

    bool Changes() const { return !changed.empty(); }
    // Neither refused nor failed: the plan writes (or wrote) its edit.
    bool Done() const { return outcome == ColourChangeOutcome::Done && !written.Failed(); }
};

// The checks in order, on the ROM as it is; writes nothing. `sum`, when
// given, is the sum of the ROM's contents as they are: a change then keeps
// the internal checksum right.
ColourChangePlan PlanColourChange(ByteStream rom, const RomMap& map, const ColourChangeRequest& request,
                                  const ContentsSum* sum = nullptr);

// PlanColourChange, then for Done with a change the one edit: the two bytes
// of each colour that changes. Done adds the edit to `journal` when one is
// given; a change that comes to nothing writes nothing and adds nothing.
ColourChangePlan ChangeColours(ByteStream rom, const RomMap& map, const ColourChangeRequest& request,
                               EditJournal* journal, const ContentsSum* sum = nullptr);

// What the journal keeps of a change of the colours `colours` of palette `palette`.
EditDescription ColourChangeEdit(int palette, const std::vector<int>& colours);
