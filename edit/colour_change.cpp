// Changing colours of a palette: each colour's two bytes, as one edit.
#include "edit/colour_change.h"

#include "edit/kept_checksum.h"
#include "io/file_failure.h"
#include "rom/palette_table.h"

namespace {

// Bit 15 is no part of the colour.
constexpr uint16_t kColourBits = 0x7FFF;

// The request's first colour that is not 0 to 15, or that it asks for a
// second time; false when there is none.
bool FindBadColour(const ColourChangeRequest& request, ColourChangeOutcome& outcome, int& index)
{
    // One flag for each colour, all false at first, to find a colour asked for twice.
    std::array<bool, kPaletteColours> asked{};
    for (const ColourSetting& setting : request.colours)
    {
        // Set for good colours too, so `index` means something only when the function returns
        // true.
        index = setting.index;
        if (setting.index < 0 || setting.index >= kPaletteColours)
        {
            outcome = ColourChangeOutcome::NoSuchColour;
            return true;
        }
        // The range check above has to come first, because the index is used here to address the
        // array.
        if (asked[static_cast<size_t>(setting.index)])
        {
            outcome = ColourChangeOutcome::ColourTwice;
            return true;
        }
        asked[static_cast<size_t>(setting.index)] = true;
    }
    return false;
}

} // namespace

ColourChangePlan PlanColourChange(ByteStream rom, const RomMap& map, const ColourChangeRequest& request,
                                  const ContentsSum* sum)
{
    ColourChangePlan plan;
    plan.request = request;
    if (request.palette < 0 || request.palette >= kPaletteCount)
        return plan;
    if (FindBadColour(request, plan.outcome, plan.badIndex))
        return plan;
    // Checked before the palette is read, so a short ROM is refused as CutShort and does not show
    // up as a failed read.
    if (IsCutShort(rom, map, plan.cutShort))
    {
        plan.outcome = ColourChangeOutcome::CutShort;
        return plan;
    }
    uint8_t bytes[kPaletteBytes];
    ClearSystemError();
    if (!ReadPaletteBytes(rom, map, request.palette, bytes))
    {
        plan.written = {WriteOutcome::ReadFailed, LastSystemReason()};
        return plan;
    }
    // Each word is stored low byte first: the bytes 1F 7C give 0x7C1F.
    for (int i = 0; i < kPaletteColours; ++i)
        plan.before[static_cast<size_t>(i)] = static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    // Colours that were not asked for keep their words, bit 15 included.
    plan.after = plan.before;
    for (const ColourSetting& setting : request.colours)
    {
        const uint16_t word = Bgr555FromColour(setting.colour);
        uint16_t& there = plan.after[static_cast<size_t>(setting.index)];
        // Bit 15 is masked off in the word from the file: 0x801F there and 0x001F asked for are
        // the same colour, so nothing is written and the bit stays set.
        if ((there & kColourBits) == word)
            continue;
        there = word;
        plan.changed.push_back(setting.index);
        // Two bytes a colour, so colour 5 lies 10 bytes into the palette. The low byte goes first,
        // as in the read above.
        plan.runs.push_back({map.PaletteOffset(request.palette) + 2 * setting.index,
                             {static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)}});
    }
    ClearSystemError();
    // This comes after the loop because it needs the finished colour runs, and its own run goes
    // behind them in the same edit.
    if (sum != nullptr && !AddChecksumRun(rom, map, *sum, plan.runs, plan.checksumUpdated))
    {
        plan.written = {WriteOutcome::ReadFailed, LastSystemReason()};
        return plan;
    }
    // Set only once all the reads have succeeded. Done does not mean that a colour changes:
    // `changed` may be empty, which Changes() tells.
    plan.outcome = ColourChangeOutcome::Done;
    return plan;
}

ColourChangePlan ChangeColours(ByteStream rom, const RomMap& map, const ColourChangeRequest& request,
                               EditJournal* journal, const ContentsSum* sum)
{
    ColourChangePlan plan = PlanColourChange(rom, map, request, sum);
    // The plan's runs, colours and checksum together, go to WriteRuns in one call, so that they
    // form a single edit.
    if (plan.Done())
        plan.written = WriteRuns(rom, plan.runs, ColourChangeEdit(request.palette, plan.changed), journal);
    return plan;
}

EditDescription ColourChangeEdit(int palette, const std::vector<int>& colours)
{
    EditDescription what;
    what.kind = EditKind::ColourChange;
    what.palette = palette;
    what.colours = colours;
    return what;
}
