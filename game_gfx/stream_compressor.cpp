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
// header.
#include "game_gfx/stream_compressor.h"

#include <algorithm>

#include "game_gfx/stream_matches.h"

namespace {

constexpr uint32_t kNoPath = UINT32_MAX;

// The least of the keys at positions first, first + stride, ..., last, the
// furthest position on a tie, in constant time; a window holds at most
// kLongHeaderLongest positions. Positions are added from the end down, each
// after every later position of its stride: a run of 2^k positions from j is
// then the better of two runs of 2^(k-1) already known.
class LeastInWindow
{
public:
    LeastInWindow(const std::vector<uint32_t>& key, size_t stride) : key_(key), stride_(stride)
    {
        const size_t widest = std::min<size_t>(kLongHeaderLongest, key.size());
        while ((size_t{2} << (levels_ - 1)) <= widest)
            ++levels_;
        best_.resize(levels_ * key.size());
    }

    void Add(size_t j)
    {
        const size_t positions = key_.size();
        best_[j] = static_cast<uint32_t>(j);
        for (size_t k = 1; k < levels_; ++k)
        {
            const size_t later = j + (stride_ << (k - 1));
            const uint32_t first = best_[(k - 1) * positions + j];
            best_[k * positions + j] = later < positions ? Better(first, best_[(k - 1) * positions + later]) : first;
        }
    }

    size_t Least(size_t first, size_t last) const
    {
        const size_t count = (last - first) / stride_ + 1;
        size_t k = 0;
        while ((size_t{2} << k) <= count)
            ++k;
        const uint32_t* level = &best_[k * key_.size()];
        return Better(level[first], level[last - stride_ * ((size_t{1} << k) - 1)]);
    }

private:
    uint32_t Better(uint32_t a, uint32_t b) const
    {
        return key_[a] < key_[b] || (key_[a] == key_[b] && a > b) ? a : b;
    }

    const std::vector<uint32_t>& key_;
    size_t stride_;
    size_t levels_ = 1;
    // best_[k * positions + j]: the best of the 2^k positions of the stride
    // from j (fewer at the end).
    std::vector<uint32_t> best_;
};

// One edge from a position: the cost to the end through it, where it ends.
struct Choice
{
    uint32_t cost = kNoPath;
    size_t end = 0;
    StreamStep step;
};

// The order that makes the parse the same every time: the lower cost, then
// the edge that writes more, then the lower command.
bool Better(const Choice& a, const Choice& b)
{
    if (a.cost != b.cost)
        return a.cost < b.cost;
    if (a.end != b.end)
        return a.end > b.end;
    return a.step.command < b.step.command;
}

// The command that writes `length` at a position for each kind of edge.
StreamStep FillStep(const PositionMatches& here, int length)
{
    // A byte fill and an increasing fill cost the same; both fit only
    // length 1.
    return {length <= here.byteRun ? CommandByteFill : CommandIncreasingFill, length, 0};
}

StreamStep CopyStep(const PositionMatches& here, int length)
{
    int kind = 0;
    while (here.copyLength[kind] < length)
        ++kind;
    return {static_cast<StreamCommand>(CommandForwardCopy + kind), length, here.copyOffset[kind]};
}

} // namespace

StreamParse ParseShortest(const uint8_t* data, size_t size)
{
    StreamParse parse;
    if (size > kMaxDecodedBytes)
        return parse;
    const std::vector<PositionMatches> matches = FindStreamMatches(data, size);

    // cost[j]: the least the stream costs from position j on, its end byte
    // included. A literal's cost grows with its length, so literals look up
    // cost[j] + j instead, which differs from theirs by the same amount over
    // a window of lengths with one header size.
    std::vector<uint32_t> cost(size + 1);
    std::vector<uint32_t> literalKey(size + 1);
    std::vector<StreamStep> firstStep(size);
    LeastInWindow byCost(cost, 1);
    LeastInWindow byLiteralKey(literalKey, 1);
    LeastInWindow byCostTwoApart(cost, 2);
    const auto settle = [&](size_t j, uint32_t costFromJ) {
        cost[j] = costFromJ;
        literalKey[j] = costFromJ + static_cast<uint32_t>(j);
        byCost.Add(j);
        byLiteralKey.Add(j);
        byCostTwoApart.Add(j);
    };
    settle(size, 1);

    for (size_t i = size; i-- > 0;)
    {
        const PositionMatches& here = matches[i];
        Choice best;
        // Lengths 1 to `longest` of one kind of edge writing `perLength` bytes
        // a length: in each window of one header size, the end with the least
        // key is the least cost, as the rest of a command's cost is the same
        // over the window. Taking the best of each window and of each kind
        // takes the best of every edge.
        const auto consider = [&](const LeastInWindow& window, int longest, size_t perLength,
                                  StreamStep (*stepFor)(const PositionMatches&, int)) {
            const int windows[2][2] = {{1, kShortHeaderLongest}, {kShortHeaderLongest + 1, kLongHeaderLongest}};
            for (const auto& lengths : windows)
            {
                const int shortest = lengths[0];
                const int longestHere = std::min(lengths[1], longest);
                if (longestHere < shortest)
                    continue;
                Choice choice;
                choice.end = window.Least(i + perLength * shortest, i + perLength * longestHere);
                choice.step = stepFor(here, static_cast<int>((choice.end - i) / perLength));
                choice.cost =
                    static_cast<uint32_t>(CommandCost(choice.step.command, choice.step.length)) + cost[choice.end];
                if (Better(choice, best))
                    best = choice;
            }
        };
        const int literalLongest = static_cast<int>(std::min<size_t>(kLongHeaderLongest, size - i));
        consider(byLiteralKey, literalLongest, 1, [](const PositionMatches&, int length) {
            return StreamStep{CommandLiteral, length, 0};
        });
        consider(byCost, std::max(here.byteRun, here.increasingRun), 1, FillStep);
        consider(byCostTwoApart, here.wordRepeats, 2, [](const PositionMatches&, int length) {
            return StreamStep{CommandWordFill, length, 0};
        });
        consider(byCost, *std::max_element(here.copyLength, here.copyLength + kCopyKinds), 1, CopyStep);

        firstStep[i] = best.step;
        settle(i, best.cost);
    }

    parse.streamBytes = cost[0];
    for (size_t i = 0; i < size; i += OutputBytes(firstStep[i].command, firstStep[i].length))
        parse.steps.push_back(firstStep[i]);
    return parse;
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
