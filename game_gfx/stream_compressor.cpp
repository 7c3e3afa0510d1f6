// The compressor: the match finder (stream_matches.h), then the parse, a pass
// from the end giving each position its least cost to the end of the stream
// and the first step of a path that costs it, then the emitter.
//
// The parse is exact. After any prefix of the bytes the decoder holds that
// prefix and nothing else, so the shortest stream is a shortest path over
// the positions 0 to n, an edge being one command of one length. From a
// position every length of a command up to the longest the match finder
// found is an edge (a shorter copy reads from the same source), and no other
// edge is needed: a long header where a short one fits, or command 7, only
// costs more than the same output by commands 0 to 6 with the shortest
// header. Nor is an edge needed that another edge to the same end beats
// (costs less, or as much with a lower command): leaving such edges out
// leaves the best edge and every tie-break as they were, and empties most
// windows (below) at most positions. So the parse takes no fill of one byte,
// word fill of one word or copy of one or two bytes (a literal as long costs
// as much or less and comes first), no word fill that a byte fill writes
// (that costs as much or less and comes first) and no copy that a fill
// writes (that costs less).
#include "game_gfx/stream_compressor.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "game_gfx/stream_matches.h"

namespace {

// A monotone queue: the least of the keys in a window of positions, the
// furthest position on a tie, as the window slides towards the start: at each
// step neither of its ends comes higher. The queue keeps the positions that
// may still be the least, nearest first, their keys falling towards the far
// end, where the least is: a position leaves from the near end once a nearer
// one with a lower key comes, as the nearer one stays in the window at least
// as long, and from the far end once it lies above the window, never to come
// back, as the far end only comes lower. The key of position j is cost[j],
// plus j when `kAddPosition`; the window holds the positions of one
// remainder modulo `kStride`. `kCapacity`, a power of two, is more than the
// most positions a window holds: a step adds its position before the far
// end drops those above it.
template <uint32_t kCapacity, uint32_t kStride, bool kAddPosition>
class MonotoneQueue
{
public:
    struct Entry
    {
        uint32_t position;
        uint32_t key;
    };

    explicit MonotoneQueue(const uint32_t* cost) : cost_(cost) {}

    // The window becomes first, first + kStride, ..., last (none when last
    // is below first), its nearer end one stride below the one before.
    // Whether the window holds a position.
    bool Step(uint32_t first, uint32_t last)
    {
        if (first > last)
        {
            // Every entry kept is at or above the window's nearer end.
            Clear();
            return false;
        }
        TakeIn(first, last);
        return true;
    }

    // As Step, the nearer end any number of strides lower or where it was:
    // the positions below those seen before come in. A window either always
    // steps or always slides.
    bool Slide(uint32_t first, uint32_t last)
    {
        if (first > last)
        {
            Clear();
            return false;
        }
        // Below the positions seen so far. None is kept only after a step
        // with no window, whose nearer end was above this far end.
        const uint32_t before = Empty() ? last + kStride : first_;
        first_ = first;
        if (before == first + kStride)
        {
            // The usual step: one position comes in.
            TakeIn(first, last);
            return true;
        }
        // The far end first, so that the ring holds the positions added.
        while (!Empty() && Furthest().position > last)
            DropFurthest();
        for (uint32_t position = std::min(before, last + kStride); position > first;)
        {
            position -= kStride;
            Add(position);
        }
        return true;
    }

    bool Empty() const { return nearest_ == end_; }

    // The least key and its position; the window must not be empty.
    const Entry& Least() const { return Furthest(); }

private:
    static_assert((kCapacity & (kCapacity - 1)) == 0, "a ring of a power of two");

    // A position nearer than every one kept.
    void Add(uint32_t position)
    {
        const uint32_t key = cost_[position] + (kAddPosition ? position : 0);
        while (!Empty() && Nearest().key > key)
            DropNearest();
        entries_[Slot(--nearest_)] = {position, key};
        // No entry kept has been written over.
        assert(end_ - nearest_ <= kCapacity);
    }

    // `first`, the window's new nearer end, comes in and the positions past
    // its far end leave; the window then holds `first`, where the search
    // for the far end stops.
    void TakeIn(uint32_t first, uint32_t last)
    {
        Add(first);
        while (Furthest().position > last)
            DropFurthest();
    }

    const Entry& Nearest() const { return entries_[Slot(nearest_)]; }
    const Entry& Furthest() const { return entries_[Slot(end_ - 1)]; }
    void DropNearest() { ++nearest_; }
    void DropFurthest() { --end_; }
    void Clear() { end_ = nearest_; }

    // The entries kept are those counted from nearest_ up to end_
    // (exclusive), each in the slot of its count modulo kCapacity. The near
    // end counts down from 0, where an unsigned count wraps around by the
    // size of its range, a power of two that kCapacity divides: so the slots
    // still follow each other around the ring.
    static size_t Slot(size_t count) { return count & (kCapacity - 1); }

    const uint32_t* cost_;
    // The nearer end of the window before: the positions from there up
    // have come in, or been passed over as they lie above the far end.
    uint32_t first_ = 0;
    std::array<Entry, kCapacity> entries_;
    // Counted in a type other than the entries', so that writing an entry
    // is not taken as changing them.
    size_t nearest_ = 0;
    size_t end_ = 0;
};

// The windows of one kind of edge: the lengths with a short header, and
// those with a long one, at most 32 and 992 positions.
template <uint32_t kStride, bool kAddPosition>
struct HeaderWindows
{
    explicit HeaderWindows(const uint32_t* cost) : shortHeader(cost), longHeader(cost) {}

    bool Empty() const { return shortHeader.Empty() && longHeader.Empty(); }

    MonotoneQueue<2 * kShortHeaderLongest, kStride, kAddPosition> shortHeader;
    MonotoneQueue<kLongHeaderLongest, kStride, kAddPosition> longHeader;
};

// An edge from a position, ranked so that the lesser rank is the better
// edge: the lower cost, then the edge that writes more, then the lower
// command. Its low bits are the step: the bytes it writes and its command.
// A fill is ranked as a byte fill and a copy as a forward copy: of the
// edges the parse takes, none has a fill's cost and end (a literal or copy
// as long costs more, and a word fill ends beyond the byte fill, where an
// increasing fill of four bytes or more leaves no two words alike), and only
// a word fill can have a copy's, which comes first whichever copy it is.
using Rank = uint64_t;
constexpr int kCommandBits = 3;
constexpr int kStepBits = 15;
constexpr uint32_t kMostWritten = 2 * kLongHeaderLongest;
static_assert(kMostWritten << kCommandBits < 1u << kStepBits, "a step fits its bits");

constexpr Rank RankOf(uint32_t cost, size_t written, StreamCommand command)
{
    return Rank{cost} << kStepBits | (kMostWritten - written) << kCommandBits | command;
}

constexpr uint32_t CostOf(Rank rank)
{
    return static_cast<uint32_t>(rank >> kStepBits);
}

using PackedStep = uint16_t;

constexpr PackedStep StepOf(Rank rank)
{
    return static_cast<PackedStep>(rank & ((1u << kStepBits) - 1));
}

constexpr StreamCommand CommandOf(PackedStep step)
{
    return static_cast<StreamCommand>(step & ((1u << kCommandBits) - 1));
}

constexpr size_t WrittenOf(PackedStep step)
{
    return kMostWritten - (step >> kCommandBits);
}

// The step a packed step stands for at a position: a byte fill where one
// reaches, and of the copies that reach, the lowest command.
StreamStep UnpackedStep(PackedStep packed, const PositionMatches& here)
{
    const StreamCommand command = CommandOf(packed);
    const int written = static_cast<int>(WrittenOf(packed));
    if (command == CommandWordFill)
        return {command, written / 2, 0};
    if (command == CommandByteFill)
        return {written <= here.byteRun ? CommandByteFill : CommandIncreasingFill, written, 0};
    if (command < CommandForwardCopy)
        return {command, written, 0};
    int kind = 0;
    while (here.copyLength[kind] < written)
        ++kind;
    return {static_cast<StreamCommand>(CommandForwardCopy + kind), written, here.copyOffset[kind]};
}

// The parse over the matches of `size` bytes.
StreamParse ParseOfMatches(const std::vector<PositionMatches>& matches, size_t size)
{
    StreamParse parse;
    // cost[j]: the least the stream costs from position j on, its end byte
    // included.
    std::vector<uint32_t> cost(size + 1);
    std::vector<PackedStep> firstStep(size);
    cost[size] = 1;

    // Each kind of edge has a window of ends for the lengths with a short
    // header and one for those with a long header: in each the end with the
    // least key is the least cost, as the rest of a command's cost is the
    // same over the window. A literal's cost grows with its length, so its
    // windows look up cost[j] + j instead, which differs from its cost by the
    // same amount over the window. The windows only slide towards the start:
    // one position lower, a window's further end is no higher, as the longest
    // literal then ends at most where it did, and so do the longest fill and
    // copy (a copy of L from o at i means one of L - 1 from o + 1, or o - 1
    // backwards, at i + 1) and, two positions lower, the longest word fill.
    // Nor does a nearer end come higher, as a fill or a byte run one
    // position lower is at most one longer. Word fills from odd and from
    // even positions have windows of their own.
    HeaderWindows<1, true> literals(cost.data());
    HeaderWindows<1, false> fills(cost.data());
    HeaderWindows<2, false> wordFills[2] = {HeaderWindows<2, false>(cost.data()), HeaderWindows<2, false>(cost.data())};
    HeaderWindows<1, false> copies(cost.data());
    constexpr uint32_t kShort = kShortHeaderLongest;
    constexpr uint32_t kLong = kLongHeaderLongest;
    for (uint32_t i = static_cast<uint32_t>(size); i-- > 0;)
    {
        const PositionMatches& here = matches[i];
        // The best edge of a window that holds a position.
        const auto consider = [&](Rank& best, const auto& window, uint32_t extraCost, StreamCommand command) {
            const auto& least = window.Least();
            best = std::min(best, RankOf(least.key + extraCost, least.position - i, command));
        };
        const uint32_t rest = static_cast<uint32_t>(size) - i;
        const uint32_t byteRun = here.byteRun;
        const uint32_t fillLongest = std::max(here.byteRun, here.increasingRun);
        const uint32_t copyLongest = std::max({here.copyLength[0], here.copyLength[1], here.copyLength[2]});

        Rank best = UINT64_MAX;
        const uint32_t literalLongest = std::min(kLong, rest);
        literals.shortHeader.Step(i + 1, i + std::min(kShort, literalLongest));
        consider(best, literals.shortHeader, 1 - i, CommandLiteral);
        if (literals.longHeader.Step(i + kShort + 1, i + literalLongest))
            consider(best, literals.longHeader, 2 - i, CommandLiteral);

        // The windows of a kind that reaches none of their lengths: empty, and
        // left so when they are already.
        if (fillLongest >= 2 || !fills.Empty())
        {
            if (fills.shortHeader.Step(i + 2, i + std::min(kShort, fillLongest)))
                consider(best, fills.shortHeader, 2, CommandByteFill);
            if (fills.longHeader.Step(i + kShort + 1, i + fillLongest))
                consider(best, fills.longHeader, 3, CommandByteFill);
        }

        auto& words = wordFills[i % 2];
        const uint32_t wordShortest = std::max(2u, byteRun / 2 + 1);
        const uint32_t wordLongest = here.wordRepeats;
        if (wordLongest >= wordShortest || !words.Empty())
        {
            if (words.shortHeader.Slide(i + 2 * wordShortest, i + 2 * std::min(kShort, wordLongest)))
                consider(best, words.shortHeader, 3, CommandWordFill);
            if (words.longHeader.Slide(i + 2 * std::max(kShort + 1, wordShortest), i + 2 * wordLongest))
                consider(best, words.longHeader, 4, CommandWordFill);
        }

        const uint32_t copyShortest = std::max(3u, fillLongest + 1);
        if (copyLongest >= copyShortest || !copies.Empty())
        {
            if (copies.shortHeader.Slide(i + copyShortest, i + std::min(kShort, copyLongest)))
                consider(best, copies.shortHeader, 3, CommandForwardCopy);
            if (copies.longHeader.Slide(i + std::max(kShort + 1, copyShortest), i + copyLongest))
                consider(best, copies.longHeader, 4, CommandForwardCopy);
        }

        firstStep[i] = StepOf(best);
        cost[i] = CostOf(best);
    }

    parse.streamBytes = cost[0];
    for (size_t i = 0; i < size; i += WrittenOf(firstStep[i]))
        parse.steps.push_back(UnpackedStep(firstStep[i], matches[i]));
    return parse;
}

} // namespace

StreamParse ParseShortest(const uint8_t* data, size_t size)
{
    if (size > kMaxDecodedBytes)
        return {};
    return ParseOfMatches(FindStreamMatches(data, size), size);
}

std::vector<uint8_t> EmitStream(const StreamParse& parse, const uint8_t* data, size_t size)
{
    std::vector<uint8_t> stream;
    stream.reserve(parse.streamBytes);
    size_t at = 0;
    for (const StreamStep& step : parse.steps)
    {
        if (step.command > CommandBackwardCopy || step.length < 1 || step.length > kLongHeaderLongest)
            return {};
        const size_t written = static_cast<size_t>(OutputBytes(step.command, step.length));
        if (written > size - at)
            return {};
        if (HeaderBytes(step.length) == 1)
        {
            stream.push_back(ShortHeader(step.command, step.length));
        }
        else
        {
            stream.push_back(LongHeaderFirst(step.command, step.length));
            stream.push_back(LongHeaderSecond(step.length));
        }
        switch (step.command)
        {
        case CommandLiteral:
            stream.insert(stream.end(), data + at, data + at + written);
            break;
        case CommandByteFill:
        case CommandIncreasingFill:
            stream.push_back(data[at]);
            break;
        case CommandWordFill:
            stream.push_back(data[at]);
            stream.push_back(data[at + 1]);
            break;
        default:
            stream.push_back(static_cast<uint8_t>(step.offset >> 8));
            stream.push_back(static_cast<uint8_t>(step.offset & 0xFF));
            break;
        }
        at += written;
    }
    if (at != size)
        return {};
    stream.push_back(kStreamEnd);
    return stream;
}

std::vector<uint8_t> CompressStream(const uint8_t* data, size_t size)
{
    if (size > kMaxDecodedBytes)
        return {};
    return EmitStream(ParseShortest(data, size), data, size);
}

size_t LiteralStreamBytes(size_t size)
{
    const size_t rest = size % kLongHeaderLongest;
    return size / kLongHeaderLongest * CommandCost(CommandLiteral, kLongHeaderLongest) +
           (rest > 0 ? CommandCost(CommandLiteral, static_cast<int>(rest)) : 0) + 1;
}
