// Several runs of bytes written as one edit, all or nothing.
#include "edit/edit_runs.h"

#include <algorithm>
#include <utility>

#include "edit/write_record.h"
#include "rom/byte_stream.h"

namespace {

// The runs as they are written: a run that starts past the end of the file
// (as the earlier runs leave it) begins with the zeros of the gap, so that
// the record holds every byte the edit adds and Redo writes them again.
std::vector<PlannedRun> WithGapsFilled(const std::vector<PlannedRun>& runs, int64_t length)
{
    std::vector<PlannedRun> filled;
    filled.reserve(runs.size());
    int64_t end = length;
    for (const PlannedRun& run : runs)
    {
        PlannedRun written = run;
        if (run.offset > end)
        {
            written.offset = end;
            written.bytes.assign(static_cast<size_t>(run.offset - end), 0);
            written.bytes.insert(written.bytes.end(), run.bytes.begin(), run.bytes.end());
        }
        end = std::max(end, written.offset + static_cast<int64_t>(written.bytes.size()));
        filled.push_back(std::move(written));
    }
    return filled;
}

bool WriteAll(FILE* rom, const std::vector<PlannedRun>& runs)
{
    for (const PlannedRun& run : runs)
    {
        if (run.bytes.size() > static_cast<size_t>(kMaxStreamPosition) || !SeekTo(rom, run.offset) ||
            !WriteBytes(rom, run.bytes.data(), static_cast<int>(run.bytes.size())))
            return false;
    }
    return fflush(rom) == 0;
}

} // namespace

EditOutcome WriteRuns(FILE* rom, const std::vector<PlannedRun>& runs, const std::string& name, int entryIndex,
                      EditJournal* journal)
{
    const int64_t length = StreamLength(rom);
    if (length < 0)
        return EditOutcome::WriteFailed;
    const std::vector<PlannedRun> written = WithGapsFilled(runs, length);

    WriteRecord record;
    record.name = name;
    record.entryIndex = entryIndex;
    for (const PlannedRun& run : written)
    {
        if (!RecordBefore(rom, run.offset, static_cast<int64_t>(run.bytes.size()), record))
            return EditOutcome::WriteFailed;
    }
    if (!WriteAll(rom, written))
        return RestoreBefore(rom, record) ? EditOutcome::WriteFailed : EditOutcome::WriteFailedPartly;
    if (journal != nullptr && RecordAfter(rom, record))
        journal->Add(std::move(record));
    return EditOutcome::Done;
}
