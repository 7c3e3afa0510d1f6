// The sum kept with the edits, and the pair's run each edit ends with.
#include "edit/kept_checksum.h"

#include <algorithm>

namespace {

// The bytes of [offset, offset + count) that lie inside a file of `length`
// bytes; false when the read failed.
bool ReadInside(ByteStream rom, int64_t length, int64_t offset, size_t count, std::vector<uint8_t>& bytes)
{
    const int64_t inside = std::clamp<int64_t>(length - offset, 0, static_cast<int64_t>(count));
    bytes.assign(static_cast<size_t>(inside), 0);
    return bytes.empty() || (SeekTo(rom, offset) && ReadBytes(rom, bytes.data(), inside));
}

// The sum after the bytes at file offset `offset` were `before` and are now
// `after`; what lies in the copier header is no part of the contents.
void ChangeSum(ContentsSum& sum, const RomMap& map, int64_t offset, const std::vector<uint8_t>& before,
               const std::vector<uint8_t>& after)
{
    const int64_t header = map.HeaderSize();
    const size_t skip = static_cast<size_t>(std::max<int64_t>(header - offset, 0));
    const auto inContents = [skip](const std::vector<uint8_t>& bytes) {
        return skip >= bytes.size() ? ByteView{} : ByteView{bytes.data() + skip, bytes.size() - skip};
    };
    ChangeContentsSum(sum, static_cast<size_t>(offset + static_cast<int64_t>(skip) - header), inContents(before),
                      inContents(after));
}

size_t ContentsLength(const RomMap& map, int64_t fileLength)
{
    return static_cast<size_t>(std::max<int64_t>(fileLength - map.HeaderSize(), 0));
}

} // namespace

bool SumOfRom(ByteStream rom, const RomMap& map, ContentsSum& sum)
{
    // A block at a time: the image is not held whole for its sum.
    const int64_t length = StreamLength(rom);
    const int64_t header = map.HeaderSize();
    if (length < 0 || !SeekTo(rom, std::min(length, header)))
        return false;
    sum = ContentsSum();
    std::vector<uint8_t> block(0x10000);
    for (int64_t at = header; at < length;)
    {
        const size_t count = static_cast<size_t>(std::min<int64_t>(length - at, static_cast<int64_t>(block.size())));
        if (!ReadBytes(rom, block.data(), static_cast<int64_t>(count)))
            return false;
        ChangeContentsSum(sum, static_cast<size_t>(at - header), {}, {block.data(), count});
        at += static_cast<int64_t>(count);
    }
    sum.length = ContentsLength(map, length);
    return true;
}

void ChangeSumByRecord(ContentsSum& sum, const RomMap& map, const WriteRecord& record, bool undone)
{
    for (const WrittenRun& run : record.runs)
    {
        if (undone)
            ChangeSum(sum, map, run.offset, run.after, run.before);
        else
            ChangeSum(sum, map, run.offset, run.before, run.after);
    }
    sum.length = ContentsLength(map, undone ? record.lengthBefore : record.lengthAfter);
}

bool AddChecksumRun(ByteStream rom, const RomMap& map, const ContentsSum& sum, std::vector<PlannedRun>& runs,
                    bool& added)
{
    added = false;
    if (runs.empty())
        return true;
    const int64_t lengthBefore = StreamLength(rom);
    if (lengthBefore < 0)
        return false;
    ContentsSum after = sum;
    int64_t lengthAfter = lengthBefore;
    std::vector<uint8_t> before;
    for (const PlannedRun& run : runs)
    {
        if (!ReadInside(rom, lengthBefore, run.offset, run.bytes.size(), before))
            return false;
        ChangeSum(after, map, run.offset, before, run.bytes);
        lengthAfter = std::max(lengthAfter, run.offset + static_cast<int64_t>(run.bytes.size()));
    }
    after.length = ContentsLength(map, lengthAfter);
    if (!ChecksumIsComputed(after.length))
        return true;

    // The pair as the runs leave it, which the sum after them counts.
    const int64_t pairOffset = map.FileOffsetOf(kChecksumComplementCartridgeOffset);
    std::vector<uint8_t> pair;
    if (!ReadInside(rom, lengthBefore, pairOffset, kChecksumPairBytes, pair))
        return false;
    pair.resize(kChecksumPairBytes, 0);
    for (const PlannedRun& run : runs)
    {
        const int64_t from = std::max(run.offset, pairOffset);
        const int64_t to =
            std::min(run.offset + static_cast<int64_t>(run.bytes.size()), pairOffset + kChecksumPairBytes);
        for (int64_t at = from; at < to; ++at)
            pair[static_cast<size_t>(at - pairOffset)] = run.bytes[static_cast<size_t>(at - run.offset)];
    }
    const ChecksumPair stored = ChecksumPairOf(pair.data());
    const std::optional<uint16_t> checksum = ChecksumToWrite(after, stored);
    if (!checksum || PairIsRight(stored, *checksum))
        return true;
    const auto bytes = ChecksumPairBytes(*checksum);
    runs.push_back({pairOffset, {bytes.begin(), bytes.end()}});
    added = true;
    return true;
}
