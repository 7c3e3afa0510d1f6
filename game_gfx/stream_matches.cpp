// The match finder. The runs come from one pass from the end. The copies come
// from one suffix array over the bytes and the two strings a copy may read
// them through:
//   the bytes                       a forward copy from o reads the bytes at o
//   the bytes, each one's bits      a reversed copy from o reads them at o
//     reversed
//   the bytes back to front         a backward copy from o reads them at n-1-o
// each string ended by a separator of its own, so that no agreement runs on
// into the next string. The sources of a copy at position i are the offsets
// below i; a copy may run on into the bytes it writes itself (the decoder
// writes them before it reads them), which the strings hold as they are.
//
// Two suffixes agree on the least of the agreements of neighbours between
// their ranks, so that agreement never grows with the distance in the order:
// of a kind's sources below i, the nearest one before i's rank and the
// nearest one after it agree longest. The positions are taken in text order,
// each offset becoming a source of every kind once the position after it
// comes, so that the sources are a set of ranks to search. And when position
// i agrees on L >= 1 bytes with a source o on one side of its rank, i + 1
// agrees on L - 1 with the next source (o + 1, or o - 1 backwards), which
// lies on the same side of i + 1's rank: the nearest on that side agrees at
// least as long, so counting its agreement may start at L - 1. Counted so,
// the bytes are compared about twice a position for each kind and side.
#include "game_gfx/stream_matches.h"

#include <algorithm>
#include <array>

#include "game_gfx/rank_set.h"
#include "game_gfx/stream_format.h"
#include "game_gfx/suffix_array.h"

namespace {

constexpr std::array<uint8_t, 256> MappedBytes(bool reversed)
{
    std::array<uint8_t, 256> mapped{};
    for (int byte = 0; byte < 256; ++byte)
        mapped[byte] = reversed ? ReverseBits(static_cast<uint8_t>(byte)) : static_cast<uint8_t>(byte);
    return mapped;
}
constexpr std::array<uint8_t, 256> kSameBytes = MappedBytes(false);
constexpr std::array<uint8_t, 256> kReversedBytes = MappedBytes(true);

// The text's symbols: each byte one more than its value, the separators
// above every byte, and a 0 that ends the text and sorts first.
constexpr uint16_t kTextEnd = 0;
constexpr uint16_t kFirstSeparator = 257;
constexpr int32_t kSymbols = 260;

// How a copy of one kind reads its source at offset o: its k-th byte is
// byteOf[data[o + step * k]], and the string that holds it in that order
// starts its suffix at first + step * o in the text.
struct SourceString
{
    int32_t first;
    int32_t step;
    const uint8_t* byteOf;

    int32_t Start(int32_t offset) const { return first + step * offset; }
    int32_t Offset(int32_t start) const { return (start - first) * step; }
};

std::array<SourceString, kCopyKinds> SourceStrings(int32_t n)
{
    return {{{0, 1, kSameBytes.data()}, {n + 1, 1, kReversedBytes.data()}, {3 * n + 1, -1, kSameBytes.data()}}};
}

// How long the suffixes of the text at a and b agree, at most
// kLongHeaderLongest, given that their first `agreed` symbols do. A
// separator, found nowhere else, ends every agreement at a string's end.
int Agreement(const std::vector<uint16_t>& text, int32_t a, int32_t b, int agreed)
{
    while (agreed < kLongHeaderLongest && text[a + agreed] == text[b + agreed])
        ++agreed;
    return agreed;
}

void FindRuns(const uint8_t* data, size_t size, std::vector<PositionMatches>& matches)
{
    constexpr uint16_t kLongest = kLongHeaderLongest;
    // A word fill of n writes 2n bytes: the run of bytes equal to the one two
    // before, counted from the first, at most 2 * kLongest.
    uint16_t periodTwo = 0;
    for (size_t i = size; i-- > 0;)
    {
        PositionMatches& here = matches[i];
        if (i + 1 == size)
        {
            here.byteRun = 1;
            here.increasingRun = 1;
            periodTwo = 1;
        }
        else
        {
            const PositionMatches& next = matches[i + 1];
            here.byteRun = data[i + 1] == data[i] ? std::min<uint16_t>(next.byteRun + 1, kLongest) : 1;
            here.increasingRun = data[i + 1] == static_cast<uint8_t>(data[i] + 1)
                                     ? std::min<uint16_t>(next.increasingRun + 1, kLongest)
                                     : 1;
            periodTwo = i + 2 < size && data[i + 2] == data[i] ? std::min<uint16_t>(periodTwo + 1, 2 * kLongest) : 2;
        }
        here.wordRepeats = periodTwo / 2;
    }
}

// The longest copy of one kind at each position, exactly; of the sources
// that agree as long, the nearest before the position's rank, else the
// nearest after it. The nearest sources on both sides come first, for every
// position, where their suffixes start (-1 for none) in `nearest`, two a
// position; then their agreements, so that the searches run on without
// waiting on a comparison.
void FindCopiesOfKind(int kind, const SourceString& string, const std::vector<uint16_t>& text,
                      const std::vector<int32_t>& order, const std::vector<int32_t>& rank,
                      std::vector<int32_t>& nearest, std::vector<PositionMatches>& matches)
{
    const int32_t n = static_cast<int32_t>(matches.size());
    RankSet sources(order.size());
    for (int32_t p = 0; p < n; ++p)
    {
        if (p > 0)
            sources.Insert(rank[string.Start(p - 1)]);
        const int32_t below = sources.Below(rank[p]);
        const int32_t above = sources.Above(rank[p]);
        nearest[2 * p] = below < 0 ? -1 : order[below];
        nearest[2 * p + 1] = above < 0 ? -1 : order[above];
    }
    // What the last position agreed on with its nearest source on each side.
    int agreed[2] = {0, 0};
    for (int32_t p = 0; p < n; ++p)
    {
        for (int side = 0; side < 2; ++side)
        {
            const int32_t start = nearest[2 * p + side];
            agreed[side] = start < 0 ? 0 : Agreement(text, p, start, std::max(agreed[side] - 1, 0));
        }
        // On a tie the source below; none when neither agrees at all.
        const int side = agreed[0] >= agreed[1] ? 0 : 1;
        matches[p].copyLength[kind] = static_cast<uint16_t>(agreed[side]);
        matches[p].copyOffset[kind] =
            static_cast<uint16_t>(agreed[side] > 0 ? string.Offset(nearest[2 * p + side]) : 0);
    }
}

void FindCopies(const uint8_t* data, size_t size, std::vector<PositionMatches>& matches)
{
    const int32_t n = static_cast<int32_t>(size);
    const std::array<SourceString, kCopyKinds> strings = SourceStrings(n);
    std::vector<uint16_t> text(3 * size + 4);
    for (const SourceString& string : strings)
        for (int32_t i = 0; i < n; ++i)
            text[string.Start(i)] = static_cast<uint16_t>(string.byteOf[data[i]] + 1);
    text[n] = kFirstSeparator;
    text[2 * n + 1] = kFirstSeparator + 1;
    text[3 * n + 2] = kFirstSeparator + 2;
    text[3 * n + 3] = kTextEnd;
    const std::vector<int32_t> order = BuildSuffixArray(text, kSymbols);
    std::vector<int32_t> rank(order.size());
    for (size_t r = 0; r < order.size(); ++r)
        rank[order[r]] = static_cast<int32_t>(r);
    std::vector<int32_t> nearest(2 * size);
    for (int kind = 0; kind < kCopyKinds; ++kind)
        FindCopiesOfKind(kind, strings[kind], text, order, rank, nearest, matches);
}

} // namespace

std::vector<PositionMatches> FindStreamMatches(const uint8_t* data, size_t size)
{
    if (size > kMaxDecodedBytes)
        return {};
    std::vector<PositionMatches> matches(size);
    if (size == 0)
        return matches;
    FindRuns(data, size, matches);
    FindCopies(data, size, matches);
    return matches;
}
