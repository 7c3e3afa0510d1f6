// Recording a write before and after it, and putting either state back.
#include "edit/write_record.h"

#include <algorithm>

#include "rom/byte_stream.h"

namespace {

// Every byte read through the stream after one positioning seek; false at
// the end of the file or on a read error.
bool ReadRun(FILE* rom, int64_t offset, int64_t count, std::vector<uint8_t>& bytes)
{
    bytes.assign(static_cast<size_t>(count > 0 ? count : 0), 0);
    return bytes.empty() || (SeekTo(rom, offset) && ReadBytes(rom, bytes.data(), count));
}

bool WriteRun(FILE* rom, int64_t offset, const std::vector<uint8_t>& bytes)
{
    if (bytes.empty())
        return true;
    return SeekTo(rom, offset) && WriteBytes(rom, bytes.data(), static_cast<int>(bytes.size())) &&
           fflush(rom) == 0;
}

// True when the file is `length` bytes long and holds `bytes` at `offset`.
bool Holds(FILE* rom, int64_t offset, const std::vector<uint8_t>& bytes, int64_t length)
{
    std::vector<uint8_t> found;
    return StreamLength(rom) == length &&
           ReadRun(rom, offset, static_cast<int64_t>(bytes.size()), found) && found == bytes;
}

} // namespace

bool RecordBefore(FILE* rom, int64_t offset, int64_t count, WriteRecord& record)
{
    record.offset = offset;
    record.count = count;
    record.lengthBefore = StreamLength(rom);
    if (record.lengthBefore < 0 || offset < 0 || count < 0)
        return false;
    const int64_t inside = std::clamp<int64_t>(record.lengthBefore - offset, 0, count);
    return ReadRun(rom, offset, inside, record.before);
}

bool RecordAfter(FILE* rom, WriteRecord& record)
{
    record.lengthAfter = StreamLength(rom);
    return record.lengthAfter >= 0 && ReadRun(rom, record.offset, record.count, record.after);
}

bool RestoreBefore(FILE* rom, const WriteRecord& record)
{
    // A failed write leaves the stream's error flag set; the put-back is a
    // new attempt. Often nothing of the failed write reached the file.
    clearerr(rom);
    if (Holds(rom, record.offset, record.before, record.lengthBefore))
        return true;
    clearerr(rom);
    if (WriteRun(rom, record.offset, record.before) && StreamLength(rom) != record.lengthBefore)
        TruncateStream(rom, record.lengthBefore);
    // Whatever the calls said, what counts is what the file now holds.
    clearerr(rom);
    return Holds(rom, record.offset, record.before, record.lengthBefore);
}

bool RestoreAfter(FILE* rom, const WriteRecord& record)
{
    clearerr(rom);
    WriteRun(rom, record.offset, record.after);
    clearerr(rom);
    return Holds(rom, record.offset, record.after, record.lengthAfter);
}
