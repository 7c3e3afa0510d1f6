// One edit written all or nothing, with its way back.
#include "edit/edit_runs.h"

#include <algorithm>
#include <utility>

#include "io/file_failure.h"

#include "edit/write_record.h"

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

bool WriteAll(ByteStream rom, const std::vector<PlannedRun>& runs)
{
    for (const PlannedRun& run : runs)
    {
        if (run.bytes.size() > static_cast<size_t>(kMaxStreamPosition) || !SeekTo(rom, run.offset) ||
            !WriteBytes(rom, run.bytes.data(), static_cast<int>(run.bytes.size())))
            return false;
    }
    return FlushToDisk(rom);
}

} // namespace

WriteResult WriteAsOneEdit(ByteStream rom, const std::vector<FileSpan>& spans, const std::function<bool()>& write,
                           const EditDescription& what, EditJournal* journal)
{
    WriteRecord record;
    record.what = what;
    for (const FileSpan& span : spans)
    {
        ClearSystemError();
        if (!RecordBefore(rom, span.offset, span.count, record))
            return {WriteOutcome::WriteFailed, LastSystemReason()};
    }
    ClearSystemError();
    if (!write())
    {
        // The reason of the write itself, before putting back fails or succeeds in its turn.
        const std::string reason = LastSystemReason();
        return {RestoreBefore(rom, record) ? WriteOutcome::WriteFailed : WriteOutcome::WrittenInPart, reason};
    }
    if (journal != nullptr && RecordAfter(rom, record))
        journal->Add(std::move(record));
    return {};
}

WriteResult WriteRuns(ByteStream rom, const std::vector<PlannedRun>& runs, const EditDescription& what,
                      EditJournal* journal)
{
    ClearSystemError();
    const int64_t length = StreamLength(rom);
    if (length < 0)
        return {WriteOutcome::WriteFailed, LastSystemReason()};
    const std::vector<PlannedRun> written = WithGapsFilled(runs, length);
    std::vector<FileSpan> spans;
    for (const PlannedRun& run : written)
        spans.push_back({run.offset, static_cast<int64_t>(run.bytes.size())});
    return WriteAsOneEdit(
        rom, spans, [&] { return WriteAll(rom, written); }, what, journal);
}
