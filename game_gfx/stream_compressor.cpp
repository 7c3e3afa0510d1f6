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
#include <array>

#include "game_gfx/stream_matches.h"

namespace {

constexpr uint32_t kNoPath = UINT32_MAX;

// The most positions a window of one header size holds: lengths 33 to 1024.
constexpr size_t kWidestWindow = kLongHeaderLongest - kShortHeaderLongest;

// The least of the keys in a window of positions, the furthest position on a
// tie, as the window slides towards the start: at each step its nearer end
// comes one position (of its stride) lower and its further end stays or
// comes lower. The positions that may still be the least are kept, nearest
// first: a position is dropped once a nearer one with a lower key comes, as
// the nearer one stays in the window at least as long. Their keys then fall
// towards the far end, where the least is.
class LeastInSlidingWindow
{
public:
    struct Entry
    {
        uint32_t position;
        uint32_t key;
    };

    // The key of position j is cost[j], plus j when `addPosition`.
    LeastInSlidingWindow(const std::vector<uint32_t>& cost, bool addPosition)
        : cost_(cost), addPosition_(addPosition)
    {
    }

    // The window becomes first, first + stride, ..., last (none when last is
    // below first).
    void Slide(size_t first, size_t last)
    {
        if (first > last)
        {
            // Every entry kept is at or above the window's nearer end.
            end_ = nearest_;
            return;
        }
        const uint32_t key = cost_[first] + (addPosition_ ? static_cast<uint32_t>(first) : 0);
        while (nearest_ != end_ && At(nearest_).key > key)
            ++nearest_;
        At(--nearest_) = {static_cast<uint32_t>(first), key};
        while (At(end_ - 1).position > last)
            --end_;
    }

    bool Empty() const { return nearest_ == end_; }

    // The least key and its position; the window must not be empty.
    const Entry& Least() const { return At(end_ - 1); }

private:
    static constexpr size_t kCapacity = 1024;
    static_assert(kCapacity >= kWidestWindow, "a window holds up to kWidestWindow positions");

    Entry& At(size_t index) { return entries_[index % kCapacity]; }
    const Entry& At(size_t index) const { return entries_[index % kCapacity]; }

    const std::vector<uint32_t>& cost_;
    bool addPosition_;
    // A ring: the entries from nearest_ up to end_ (exclusive), counted on
    // past the ring's size; only those are ever read.
    std::array<Entry, kCapacity> entries_;
    size_t nearest_ = 0;
    size_t end_ = 0;
};

// One edge from a position: the cost to the end through it, where it ends,
// its command.
struct Choice
{
    uint32_t cost = kNoPath;
    size_t end = 0;
    StreamCommand command = CommandLiteral;
};

// The order that makes the parse the same every time: the lower cost, then
// the edge that writes more, then the lower command.
bool Better(const Choice& a, const Choice& b)
{
    if (a.cost != b.cost)
        return a.cost < b.cost;
    if (a.end != b.end)
        return a.end > b.end;
    return a.command < b.command;
}

// The command that writes `length` at a position for each kind of edge.
StreamCommand FillCommand(const PositionMatches& here, int length)
{
    // A byte fill and an increasing fill cost the same; both fit only
    // length 1.
    return length <= here.byteRun ? CommandByteFill : CommandIncreasingFill;
}

StreamCommand CopyCommand(const PositionMatches& here, int length)
{
    int kind = 0;
    while (here.copyLength[kind] < length)
        ++kind;
    return static_cast<StreamCommand>(CommandForwardCopy + kind);
}

// The step of a choice made at position i.
StreamStep StepOf(const Choice& choice, const PositionMatches& here, size_t i)
{
    const int length = static_cast<int>((choice.end - i) / OutputBytes(choice.command, 1));
    if (choice.command < CommandForwardCopy)
        return {choice.command, length, 0};
    return {choice.command, length, here.copyOffset[choice.command - CommandForwardCopy]};
}

} // namespace

StreamParse ParseShortest(const uint8_t* data, size_t size)
{
    StreamParse parse;
    if (size > kMaxDecodedBytes)
        return parse;
    const std::vector<PositionMatches> matches = FindStreamMatches(data, size);

    // cost[j]: the least the stream costs from position j on, its end byte
    // included.
    std::vector<uint32_t> cost(size + 1);
    std::vector<StreamStep> firstStep(size);
    cost[size] = 1;

    // Each kind of edge has a window of ends for the lengths with a short
    // header and one for those with a long header: in each the end with the
    // least key is the least cost, as the rest of a command's cost is the
    // same over the window. A literal's cost grows with its length, so its
    // windows look up cost[j] + j instead, which differs from its cost by the
    // same amount over the window. The windows only slide towards the start:
    // one position lower, a window's nearer end is one lower and its further
    // end no higher, as the longest literal then ends at most where it did,
    // and so do the longest fill and copy (a copy of L from o at i means one
    // of L - 1 from o + 1, or o - 1 backwards, at i + 1) and, two positions
    // lower, the longest word fill. Word fills from odd and from even
    // positions have windows of their own.
    LeastInSlidingWindow literals[2] = {{cost, true}, {cost, true}};
    LeastInSlidingWindow fills[2] = {{cost, false}, {cost, false}};
    LeastInSlidingWindow wordFills[2][2] = {{{cost, false}, {cost, false}}, {{cost, false}, {cost, false}}};
    LeastInSlidingWindow copies[2] = {{cost, false}, {cost, false}};
    for (size_t i = size; i-- > 0;)
    {
        const PositionMatches& here = matches[i];
        Choice best;
        // Lengths 1 to `longest` of one kind of edge writing `perLength` bytes
        // a length. Taking the best of each window and of each kind takes the
        // best of every edge.
        const auto consider = [&](LeastInSlidingWindow(&windows)[2], int longest, size_t perLength, auto commandFor) {
            const int lengths[2][2] = {{1, kShortHeaderLongest}, {kShortHeaderLongest + 1, kLongHeaderLongest}};
            for (int w = 0; w < 2; ++w)
            {
                const size_t first = i + perLength * lengths[w][0];
                const size_t last = i + perLength * std::min(lengths[w][1], longest);
                windows[w].Slide(first, last);
                if (windows[w].Empty())
                    continue;
                Choice choice;
                choice.end = windows[w].Least().position;
                const int length = static_cast<int>((choice.end - i) / perLength);
                choice.command = commandFor(here, length);
                choice.cost = static_cast<uint32_t>(CommandCost(choice.command, length)) + cost[choice.end];
                if (Better(choice, best))
                    best = choice;
            }
        };
        const int literalLongest = static_cast<int>(std::min<size_t>(kLongHeaderLongest, size - i));
        consider(literals, literalLongest, 1, [](const PositionMatches&, int) { return CommandLiteral; });
        consider(fills, std::max(here.byteRun, here.increasingRun), 1, FillCommand);
        consider(wordFills[i % 2], here.wordRepeats, 2, [](const PositionMatches&, int) { return CommandWordFill; });
        consider(copies, *std::max_element(here.copyLength, here.copyLength + kCopyKinds), 1, CopyCommand);

        firstStep[i] = StepOf(best, here, i);
        cost[i] = best.cost;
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
