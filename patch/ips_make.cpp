#include "patch/ips_make.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "patch/changed_runs.h"
#include "patch/ips_apply.h"
#include "patch/ips_format.h"

namespace {

// A stretch of one byte shorter than this is never worth a run record: a
// literal record of it alone costs no more than the run's 8 bytes.
constexpr size_t kShortestRunRecord = 4;

// A part of a changed run: a stretch of one byte long enough to be a run
// record, or the bytes between such stretches.
struct Piece
{
    size_t start = 0;
    size_t end = 0;
    bool canRun = false;
    // Chosen: written as run records rather than as part of a literal one.
    bool asRun = false;
};

size_t RecordsFor(size_t bytes)
{
    return (bytes + kIpsMostRecordBytes - 1) / kIpsMostRecordBytes;
}

// Chooses for each piece whether it is a run, so that the run's records are
// as short as they can be: a run record costs 8 bytes, a literal record 5
// and its bytes, and consecutive literal pieces share a record.
void ChooseRuns(std::vector<Piece>& pieces)
{
    constexpr uint64_t kNone = std::numeric_limits<uint64_t>::max() / 2;
    // The least cost of the pieces so far with the last one literal or a run,
    // and for each piece and state whether the piece before it was literal.
    uint64_t literalCost = kNone;
    uint64_t runCost = 0;
    std::vector<uint8_t> literalAfterLiteral(pieces.size());
    std::vector<uint8_t> runAfterLiteral(pieces.size());
    for (size_t k = 0; k < pieces.size(); ++k)
    {
        const uint64_t length = pieces[k].end - pieces[k].start;
        const uint64_t continued = literalCost + length;
        const uint64_t opened = runCost + kIpsRecordHeaderBytes + length;
        uint64_t nextLiteral = std::min(continued, opened);
        literalAfterLiteral[k] = continued <= opened;
        uint64_t nextRun = kNone;
        if (pieces[k].canRun)
        {
            nextRun = std::min(literalCost, runCost) + kIpsRunRecordBytes * RecordsFor(length);
            runAfterLiteral[k] = literalCost <= runCost;
        }
        literalCost = nextLiteral;
        runCost = nextRun;
    }
    bool asRun = runCost < literalCost;
    for (size_t k = pieces.size(); k-- > 0;)
    {
        pieces[k].asRun = asRun;
        asRun = !(asRun ? runAfterLiteral[k] : literalAfterLiteral[k]);
    }
}

class IpsWriter
{
public:
    explicit IpsWriter(ByteView target) : m_target(target), m_patch(kIpsSignature, kIpsSignature + kIpsSignatureBytes)
    {
    }

    void ChangedRun(const ChangedRun& run)
    {
        std::vector<Piece> pieces;
        for (size_t at = run.offset; at < run.End();)
        {
            size_t end = at + 1;
            while (end < run.End() && m_target[end] == m_target[at])
                ++end;
            if (end - at >= kShortestRunRecord)
                pieces.push_back({at, end, true, false});
            else if (!pieces.empty() && !pieces.back().canRun)
                pieces.back().end = end;
            else
                pieces.push_back({at, end, false, false});
            at = end;
        }
        ChooseRuns(pieces);
        size_t literalStart = run.offset;
        for (const Piece& piece : pieces)
        {
            if (!piece.asRun)
                continue;
            Literal(literalStart, piece.start);
            Run(piece.start, piece.end);
            literalStart = piece.end;
        }
        Literal(literalStart, run.End());
    }

    std::vector<uint8_t> Finish()
    {
        m_patch.insert(m_patch.end(), kIpsEnd, kIpsEnd + kIpsEndBytes);
        return std::move(m_patch);
    }

private:
    // The target's bytes [start, end) as literal records.
    void Literal(size_t start, size_t end)
    {
        while (start < end)
        {
            if (start == kIpsEndAsOffset)
                --start;
            const size_t size = std::min(end - start, kIpsMostRecordBytes);
            Header(start, size);
            m_patch.insert(m_patch.end(), m_target.data + start, m_target.data + start + size);
            start += size;
        }
    }

    // [start, end), one byte throughout, as run records.
    void Run(size_t start, size_t end)
    {
        const uint8_t byte = m_target[start];
        while (start < end)
        {
            if (start == kIpsEndAsOffset)
            {
                if (m_target[start - 1] != byte)
                {
                    // The byte before is another: it and the first of the run
                    // as a literal record.
                    Literal(start - 1, start + 1);
                    ++start;
                    continue;
                }
                --start;
            }
            const size_t count = std::min(end - start, kIpsMostRecordBytes);
            Header(start, 0);
            m_patch.push_back(static_cast<uint8_t>(count >> 8));
            m_patch.push_back(static_cast<uint8_t>(count));
            m_patch.push_back(byte);
            start += count;
        }
    }

    void Header(size_t offset, size_t size)
    {
        const uint8_t header[kIpsRecordHeaderBytes] = {static_cast<uint8_t>(offset >> 16),
                                                       static_cast<uint8_t>(offset >> 8), static_cast<uint8_t>(offset),
                                                       static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)};
        m_patch.insert(m_patch.end(), header, header + kIpsRecordHeaderBytes);
    }

    ByteView m_target;
    std::vector<uint8_t> m_patch;
};

} // namespace

IpsMade MakeIpsPatch(ByteView source, ByteView target)
{
    IpsMade made;
    if (target.size < source.size)
    {
        made.code = IpsMakeCode::TargetShorter;
        return made;
    }
    if (target.size > kIpsMostTargetBytes)
    {
        made.code = IpsMakeCode::TargetTooLarge;
        return made;
    }
    IpsWriter writer(target);
    for (const ChangedRun& run : ChangedRuns(source, target))
        writer.ChangedRun(run);
    made.patch = writer.Finish();

    // The patch is handed back only once it has been seen to give the target.
    const IpsApplied applied = ApplyIpsPatch(source, made.patch);
    if (applied.code != IpsApplyCode::Done || applied.target.size() != target.size ||
        !std::equal(applied.target.begin(), applied.target.end(), target.begin()))
    {
        made.code = IpsMakeCode::CheckFailed;
        made.patch.clear();
    }
    return made;
}
