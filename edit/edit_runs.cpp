// One edit written all or nothing, with its way back.
#include "edit/edit_runs.h"

#include <algorithm>
#include <utility>

#include "edit/write_record.h"
#include "io/file_failure.h"
#include "sprite/tile_writer.h"

namespace {

bool WriteRun(ByteStream rom, const PlannedRun& run)
{
    if (run.tileRecords)
        return WriteTileRecordRun(rom, run.offset, run.bytes);
    return run.bytes.size() <= static_cast<size_t>(kMaxStreamPosition) && SeekTo(rom, run.offset) &&
           WriteBytes(rom, run.bytes.data(), static_cast<int>(run.bytes.size()));
}

// Apply and the converter write the bytes they always wrote, as they always
// wrote them: to the file, not on to the disk.
bool EndsOnTheDisk(EditKind kind)
{
    return kind != EditKind::Apply && kind != EditKind::Insert;
}

bool WriteAll(ByteStream rom, const std::vector<PlannedRun>& runs, EditKind kind)
{
    for (const PlannedRun& run : runs)
    {
        if (!WriteRun(rom, run))
            return false;
    }
    return EndsOnTheDisk(kind) ? FlushToDisk(rom) : FlushStream(rom);
}

} // namespace

WriteResult WriteRuns(ByteStream rom, const std::vector<PlannedRun>& runs, const EditDescription& what,
                      EditJournal* journal)
{
    if (runs.empty())
        return {};
    WriteRecord record;
    record.what = what;
    for (const PlannedRun& run : runs)
    {
        ClearSystemError();
        if (!RecordBefore(rom, run.offset, static_cast<int64_t>(run.bytes.size()), record))
            return {WriteOutcome::ReadFailed, LastSystemReason()};
    }
    ClearSystemError();
    if (!WriteAll(rom, runs, what.kind))
    {
        // The reason of the write itself, before putting back fails or succeeds in its turn.
        const std::string reason = LastSystemReason();
        return {RestoreBefore(rom, record) ? WriteOutcome::WriteFailed : WriteOutcome::WrittenInPart, reason};
    }
    if (journal != nullptr && RecordAfter(rom, record))
        journal->Add(std::move(record));
    return {};
}

void PutRuns(MemoryFile& image, const std::vector<PlannedRun>& runs)
{
    for (const PlannedRun& run : runs)
    {
        const size_t end = static_cast<size_t>(run.offset) + run.bytes.size();
        if (image.bytes.size() < end)
            image.bytes.resize(end, 0);
        std::copy(run.bytes.begin(), run.bytes.end(), image.bytes.begin() + static_cast<std::ptrdiff_t>(run.offset));
    }
}
