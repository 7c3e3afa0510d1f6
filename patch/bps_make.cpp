#include "patch/bps_make.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "io/crc32.h"
#include "patch/bps_apply.h"
#include "patch/bps_format.h"
#include "patch/changed_runs.h"

namespace {

// A stretch of one byte this long or longer is cheaper as a target copy:
// the copy's number and offset and the target read after it take at most
// 4 bytes each, which is less than the 13 bytes or more the copy saves.
constexpr size_t kShortestRepeat = 14;

class BpsWriter
{
public:
    BpsWriter(ByteView source, ByteView target)
        : m_target(target), m_patch(kBpsSignature, kBpsSignature + kBpsSignatureBytes)
    {
        AppendBpsNumber(m_patch, source.size);
        AppendBpsNumber(m_patch, target.size);
        AppendBpsNumber(m_patch, 0);
    }

    // The target's bytes up to `end` as they are in the source.
    void SourceReadTo(size_t end)
    {
        if (end == m_output)
            return;
        AppendBpsNumber(m_patch, BpsActionNumber(BpsAction::SourceRead, end - m_output));
        m_output = end;
    }

    // A changed run [m_output, end): its bytes, but for the long stretches of
    // one byte.
    void ChangedTo(size_t end)
    {
        size_t literalStart = m_output;
        size_t at = m_output;
        while (at < end)
        {
            size_t stretchEnd = at + 1;
            while (stretchEnd < end && m_target[stretchEnd] == m_target[at])
                ++stretchEnd;
            if (stretchEnd - at >= kShortestRepeat)
            {
                // The stretch's first byte read with the bytes before it, the
                // rest copied from one byte back.
                TargetRead(literalStart, at + 1);
                TargetCopy(at, stretchEnd - at - 1);
                literalStart = stretchEnd;
            }
            at = stretchEnd;
        }
        TargetRead(literalStart, end);
    }

    std::vector<uint8_t> Finish(ByteView source)
    {
        const uint32_t crcs[] = {Crc32(source), Crc32(m_target)};
        for (uint32_t crc : crcs)
            AppendLittleEndian32(crc);
        AppendLittleEndian32(Crc32(m_patch));
        return std::move(m_patch);
    }

private:
    void TargetRead(size_t start, size_t end)
    {
        if (start == end)
            return;
        AppendBpsNumber(m_patch, BpsActionNumber(BpsAction::TargetRead, end - start));
        m_patch.insert(m_patch.end(), m_target.data + start, m_target.data + end);
        m_output = end;
    }

    void TargetCopy(size_t from, size_t length)
    {
        AppendBpsNumber(m_patch, BpsActionNumber(BpsAction::TargetCopy, length));
        AppendBpsNumber(m_patch, BpsOffsetNumber(static_cast<int64_t>(from) - static_cast<int64_t>(m_targetCursor)));
        m_targetCursor = from + length;
        m_output += length;
    }

    void AppendLittleEndian32(uint32_t value)
    {
        for (int k = 0; k < 4; ++k)
            m_patch.push_back(static_cast<uint8_t>(value >> (8 * k)));
    }

    ByteView m_target;
    std::vector<uint8_t> m_patch;
    size_t m_output = 0;
    size_t m_targetCursor = 0;
};

} // namespace

BpsMade MakeBpsPatch(ByteView source, ByteView target)
{
    BpsMade made;
    if (target.size > kBpsMostTargetBytes)
    {
        made.code = BpsMakeCode::TargetTooLarge;
        return made;
    }
    BpsWriter writer(source, target);
    for (const ChangedRun& run : ChangedRuns(source, target))
    {
        writer.SourceReadTo(run.offset);
        writer.ChangedTo(run.End());
    }
    writer.SourceReadTo(target.size);
    made.patch = writer.Finish(source);

    // The patch is handed back only once it has been seen to give the target.
    const BpsApplied applied = ApplyBpsPatch(source, made.patch);
    if (applied.code != BpsApplyCode::Done || applied.target.size() != target.size ||
        !std::equal(applied.target.begin(), applied.target.end(), target.begin()))
    {
        made.code = BpsMakeCode::CheckFailed;
        made.patch.clear();
    }
    return made;
}
