// The reference parse: a pass from the end gives each position the least a
// stream costs from there to its end, over every edge from it (each command at
// every length the bytes allow it, the copies from every source), and the
// stream's length is the least cost of position 0. It shares with the
// compressor only what a command costs (CommandCost): it finds its edges by
// itself, with a table of how far each copy from each source agrees.
#include "support/reference_parse.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "game_gfx/stream_format.h"
#include "support/made_bytes.h"

namespace {

// The copies a decoder runs at position i from source o (any o below i, all
// written by then) read, byte k:
//   forward   data[o + k]
//   reversed  data[o + k], its bits reversed
//   backward  data[o - k], while o - k >= 0
// so that a copy of n bytes is right when the first n bytes it reads are
// data[i], data[i + 1], .... How many are, a copy's agreement A[i][o], follows
// from the one a byte further on: A[i][o] = 0 where byte 0 is wrong, else
// 1 + A[i + 1][o + 1] (forward and reversed) or 1 + A[i + 1][o - 1]
// (backward, 0 below offset 0), and A[n][o] = 0. So the table is made from the
// end, a row at a time. What the parse takes of it is the longest agreement
// of each kind at each position, over all sources: every copy of that length
// or less is an edge, and a copy costs the same from whichever source it
// reads.

// Row i of one kind's table, for the sources 0 to i - 1, from `reads` (the
// bytes the kind reads, by source) and `onward` (row i + 1, moved so that
// onward[o] is the agreement of the source one byte on); its longest
// agreement. The rule is written as a product, with no branch, so that the
// compiler runs the loop over whole vector registers.
uint16_t TableRow(const uint16_t* reads, uint16_t here, const uint16_t* onward, uint16_t* row, size_t i)
{
    uint16_t longest = 0;
    for (size_t o = 0; o < i; ++o)
    {
        row[o] = static_cast<uint16_t>((reads[o] == here) * (1 + onward[o]));
        longest = std::max(longest, row[o]);
    }
    return longest;
}

std::array<std::vector<uint16_t>, 3> LongestCopies(const uint8_t* data, size_t n)
{
    // The bytes as forward and backward copies read them and as reversed
    // copies do, as wide as the table's entries. An agreement is at most
    // n - i, and i is at least 1 where there is a source: 16 bits hold it.
    const std::vector<uint16_t> bytes(data, data + n);
    std::vector<uint16_t> mirrored(n);
    for (size_t o = 0; o < n; ++o)
        mirrored[o] = Mirrored(data[o]);
    const uint16_t* const reads[3] = {bytes.data(), mirrored.data(), bytes.data()};
    // Where a kind's next source lies: one byte on, or one back.
    const ptrdiff_t onward[3] = {1, 1, -1};

    // Rows i + 1 and i of each kind's table, by source, each with a 0 before
    // it that stands for the sources below offset 0.
    std::array<std::vector<uint16_t>, 3> nextStore;
    std::array<std::vector<uint16_t>, 3> rowStore;
    std::array<std::vector<uint16_t>, 3> longest;
    for (int kind = 0; kind < 3; ++kind)
    {
        nextStore[kind].assign(n + 2, 0);
        rowStore[kind].assign(n + 2, 0);
        longest[kind].assign(n, 0);
    }
    for (size_t i = n; i-- > 1;)
    {
        for (int kind = 0; kind < 3; ++kind)
        {
            const uint16_t* const next = nextStore[kind].data() + 1;
            longest[kind][i] = TableRow(reads[kind], bytes[i], next + onward[kind], rowStore[kind].data() + 1, i);
        }
        std::swap(rowStore, nextStore);
    }
    return longest;
}

// The most n up to `limit` for which holds(k) for every k below n.
template <typename Holds>
size_t LongestWhile(size_t limit, Holds holds)
{
    size_t n = 0;
    while (n < limit && holds(n))
        ++n;
    return n;
}

} // namespace

size_t ReferenceStreamBytes(const uint8_t* data, size_t n)
{
    const std::array<std::vector<uint16_t>, 3> copies = LongestCopies(data, n);
    const size_t most = kLongHeaderLongest;
    // cost[c][length]: what command c of that length costs, looked up so that
    // the loops over the lengths below run over vector registers too.
    static const auto cost = [] {
        std::array<std::array<uint32_t, kLongHeaderLongest + 1>, CommandBackwardCopy + 1> table{};
        for (int c = CommandLiteral; c <= CommandBackwardCopy; ++c)
            for (int length = 1; length <= kLongHeaderLongest; ++length)
                table[c][length] = CommandCost(static_cast<StreamCommand>(c), length);
        return table;
    }();

    // least[i]: the least a stream costs from position i on; at n only the end
    // byte is left. A literal of one byte is an edge from every position, so
    // every least[i] is found.
    std::vector<uint32_t> least(n + 1);
    least[n] = 1;
    for (size_t i = n; i-- > 0;)
    {
        const size_t left = n - i;
        const uint8_t first = data[i];
        const auto byteFill = [&](size_t k) { return data[i + k] == first; };
        const auto increasingFill = [&](size_t k) { return data[i + k] == static_cast<uint8_t>(first + k); };
        const auto wordFill = [&](size_t k) { return data[i + 2 * k] == first && data[i + 2 * k + 1] == data[i + 1]; };
        // Each command, its longest length from here, and the bytes a length
        // of 1 writes.
        const struct
        {
            StreamCommand command;
            size_t longest;
            size_t bytesEach;
        } commands[] = {
            {CommandLiteral, std::min(most, left), 1},
            {CommandByteFill, LongestWhile(std::min(most, left), byteFill), 1},
            {CommandWordFill, LongestWhile(std::min(most, left / 2), wordFill), 2},
            {CommandIncreasingFill, LongestWhile(std::min(most, left), increasingFill), 1},
            {CommandForwardCopy, std::min<size_t>(most, copies[0][i]), 1},
            {CommandReversedCopy, std::min<size_t>(most, copies[1][i]), 1},
            {CommandBackwardCopy, std::min<size_t>(most, copies[2][i]), 1},
        };
        uint32_t best = UINT32_MAX;
        for (const auto& c : commands)
        {
            for (size_t length = 1; length <= c.longest; ++length)
                best = std::min(best, cost[c.command][length] + least[i + c.bytesEach * length]);
        }
        least[i] = best;
    }
    return least[0];
}
