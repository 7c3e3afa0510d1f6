// Recording a write before and after it, and putting either state back.
#include "edit/write_record.h"

#include <algorithm>

namespace {

// Every byte read through the stream after one positioning seek; false at
// the end of the file or on a read error.
bool ReadRun(ByteStream rom, int64_t offset, int64_t count, std::vector<uint8_t>& bytes)
{
    bytes.assign(static_cast<size_t>(count > 0 ? count : 0), 0);
    return bytes.empty() || (SeekTo(rom, offset) && ReadBytes(rom, bytes.data(), count));
}

bool WriteRun(ByteStream rom, int64_t offset, const std::vector<uint8_t>& bytes)
{
    if (bytes.empty())
        return true;
    return SeekTo(rom, offset) && WriteBytes(rom, bytes.data(), static_cast<int>(bytes.size())) && FlushStream(rom);
}

// True when the file is `length` bytes long and holds each run's `bytes`.
bool Holds(ByteStream rom, const WriteRecord& record, std::vector<uint8_t> WrittenRun::*bytes, int64_t length)
{
    if (StreamLength(rom) != length)
        return false;
    std::vector<uint8_t> found;
    for (const WrittenRun& run : record.runs)
    {
        const std::vector<uint8_t>& expected = run.*bytes;
        if (!ReadRun(rom, run.offset, static_cast<int64_t>(expected.size()), found) || found != expected)
            return false;
    }
    return true;
}

} // namespace

bool RecordBefore(ByteStream rom, int64_t offset, int64_t count, WriteRecord& record)
{
    record.lengthBefore = StreamLength(rom);
    if (record.lengthBefore < 0 || offset < 0 || count < 0)
        return false;
    WrittenRun run;
    run.offset = offset;
    run.count = count;
    const int64_t inside = std::clamp<int64_t>(record.lengthBefore - offset, 0, count);
    if (!ReadRun(rom, offset, inside, run.before))
        return false;
    record.runs.push_back(std::move(run));
    return true;
}

bool RecordAfter(ByteStream rom, WriteRecord& record)
{
    record.lengthAfter = StreamLength(rom);
    if (record.lengthAfter < 0)
        return false;
    for (WrittenRun& run : record.runs)
    {
        if (!ReadRun(rom, run.offset, run.count, run.after))
            return false;
    }
    return true;
}

bool RestoreBefore(ByteStream rom, const WriteRecord& record)
{
    // A failed write leaves the stream's error flag set; the put-back is a
    // new attempt. Often nothing of the failed write reached the file.
    ClearStreamError(rom);
    if (Holds(rom, record, &WrittenRun::before, record.lengthBefore))
        return true;
    ClearStreamError(rom);
    bool written = true;
    for (auto run = record.runs.rbegin(); run != record.runs.rend(); ++run)
        written = WriteRun(rom, run->offset, run->before) && written;
    if (written && StreamLength(rom) != record.lengthBefore)
        TruncateStream(rom, record.lengthBefore);
    FlushToDisk(rom);
    // Whatever the calls said, what counts is what the file now holds.
    ClearStreamError(rom);
    return Holds(rom, record, &WrittenRun::before, record.lengthBefore);
}

bool RestoreAfter(ByteStream rom, const WriteRecord& record)
{
    ClearStreamError(rom);
    for (const WrittenRun& run : record.runs)
        WriteRun(rom, run.offset, run.after);
    FlushToDisk(rom);
    ClearStreamError(rom);
    return Holds(rom, record, &WrittenRun::after, record.lengthAfter);
}
