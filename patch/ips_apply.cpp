#include "patch/ips_apply.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "patch/ips_format.h"

namespace {

struct IpsRecord
{
    size_t offset = 0;
    size_t size = 0;
    // A literal record's bytes lie in the patch from here; a run has its byte.
    size_t bytesAt = 0;
    bool run = false;
    uint8_t runByte = 0;
};

size_t BigEndian(const uint8_t* bytes, int count)
{
    size_t value = 0;
    for (int k = 0; k < count; ++k)
        value = value << 8 | bytes[k];
    return value;
}

// Reads the records in order, handing each to `take`. Run twice: once to
// see the patch whole and learn the result's length before anything is
// allocated, once to write.
template <typename Take>
IpsApplyCode ReadRecords(ByteView patch, const Take& take)
{
    size_t at = kIpsSignatureBytes;
    while (true)
    {
        const size_t left = patch.size - at;
        if (left < kIpsEndBytes)
            return left == 0 ? IpsApplyCode::MissingEnd : IpsApplyCode::RecordCutShort;
        if (std::memcmp(patch.data + at, kIpsEnd, kIpsEndBytes) == 0)
            return left == kIpsEndBytes ? IpsApplyCode::Done : IpsApplyCode::BytesAfterEnd;
        if (left < kIpsRecordHeaderBytes)
            return IpsApplyCode::RecordCutShort;
        IpsRecord record;
        record.offset = BigEndian(patch.data + at, 3);
        record.size = BigEndian(patch.data + at + 3, 2);
        at += kIpsRecordHeaderBytes;
        if (record.size == 0)
        {
            if (patch.size - at < 3)
                return IpsApplyCode::RecordCutShort;
            record.run = true;
            record.size = BigEndian(patch.data + at, 2);
            record.runByte = patch[at + 2];
            at += 3;
            if (record.size == 0)
                return IpsApplyCode::EmptyRun;
        }
        else
        {
            if (patch.size - at < record.size)
                return IpsApplyCode::RecordCutShort;
            record.bytesAt = at;
            at += record.size;
        }
        take(record);
    }
}

} // namespace

IpsApplied ApplyIpsPatch(ByteView source, ByteView patch)
{
    IpsApplied applied;
    if (patch.size < kIpsSignatureBytes || std::memcmp(patch.data, kIpsSignature, kIpsSignatureBytes) != 0)
        return applied;
    size_t length = source.size;
    applied.code =
        ReadRecords(patch, [&](const IpsRecord& record) { length = std::max(length, record.offset + record.size); });
    if (applied.code != IpsApplyCode::Done)
        return applied;
    if (length > kIpsMostResultBytes)
    {
        applied.code = IpsApplyCode::ResultTooLarge;
        return applied;
    }

    std::vector<uint8_t> target(length, 0);
    std::copy(source.begin(), source.end(), target.begin());
    ReadRecords(patch, [&](const IpsRecord& record) {
        uint8_t* out = target.data() + record.offset;
        if (record.run)
            std::fill(out, out + record.size, record.runByte);
        else
            std::memcpy(out, patch.data + record.bytesAt, record.size);
    });
    applied.target = std::move(target);
    return applied;
}
