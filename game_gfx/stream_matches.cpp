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
//
// The agreements are counted on the three strings as bytes, eight at a time,
// with the bytes left in each string in place of its separator. The three
// kinds go through the positions together, so that the searches and
// comparisons of one kind run while another's wait on memory.
#include "game_gfx/stream_matches.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "game_gfx/bit_scan.h"
#include "game_gfx/rank_set.h"
#include "game_gfx/stream_format.h"
#include "game_gfx/suffix_array.h"

namespace {

constexpr std::array<uint8_t, 256> ReversedBytes()
{
    std::array<uint8_t, 256> reversed{};
    for (int byte = 0; byte < 256; ++byte)
        reversed[byte] = ReverseBits(static_cast<uint8_t>(byte));
    return reversed;
}
constexpr std::array<uint8_t, 256> kReversedBytes = ReversedBytes();

// The text's symbols: each byte one more than its value, the separators
// above every byte, and a 0 that ends the text and sorts first.
constexpr uint16_t kTextEnd = 0;
constexpr uint16_t kFirstSeparator = 257;
constexpr int32_t kSymbols = 260;

// Eight bytes from `at`, the first in the lowest bits on any machine (which
// compilers make one load).
inline uint64_t EightBytes(const uint8_t* at)
{
    return uint64_t{at[0]} | uint64_t{at[1]} << 8 | uint64_t{at[2]} << 16 | uint64_t{at[3]} << 24 |
           uint64_t{at[4]} << 32 | uint64_t{at[5]} << 40 | uint64_t{at[6]} << 48 | uint64_t{at[7]} << 56;
}

// The bytes Agreement reads from each side for a `longest`: words of eight
// bytes, the first at once and the last starting before `longest`.
constexpr int AgreementReads(int longest)
{
    return std::max(8, longest + 7);
}

// Whether those reads from `at` stay inside the `size` bytes from `bytes`.
[[maybe_unused]] bool ReadsInside(const uint8_t* at, int longest, const uint8_t* bytes, size_t size)
{
    return at >= bytes && static_cast<size_t>(at - bytes) + AgreementReads(longest) <= size;
}

// How long the bytes at a and b agree, at most `longest`, given that their
// first `agreed` do; AgreementReads(longest) bytes are read from each. Most
// agreements end in the first eight bytes, which are compared first: then
// the count does not wait on the last position's.
int Agreement(const uint8_t* a, const uint8_t* b, int agreed, int longest)
{
    const uint64_t firstDiffer = EightBytes(a) ^ EightBytes(b);
    if (firstDiffer != 0)
        return std::min(LowestBit(firstDiffer) / 8, longest);
    agreed = std::max(agreed, 8);
    while (agreed < longest)
    {
        const uint64_t differ = EightBytes(a + agreed) ^ EightBytes(b + agreed);
        if (differ != 0)
            return std::min(agreed + LowestBit(differ) / 8, longest);
        agreed += 8;
    }
    return longest;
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

// The search of one kind of copy, whose sources are read backwards or not
// (a step of -1 or 1): its source at offset o starts its suffix at rank
// rankOf[step * o], its offset is step * (start - firstStart) for a suffix
// that starts at `start`, and its k-th byte is bytesOf[step * o + k] with
// end - step * o bytes left in its string.
struct KindSearch
{
    RankSet sources;
    const int32_t* rankOf;
    int32_t firstStart;
    const uint8_t* bytesOf;
    int32_t end;
    // What the last position agreed on with its nearest source on each side.
    int agreed[2];
};

// The longest copy of one kind at position p, whose suffix has rank `here`
// and which has `longestHere` bytes to write at most, exactly; of the sources
// that agree as long, the nearest before the position's rank, else the
// nearest after it. The kind is a constant so that each kind's code is its
// own, with no choice between the kinds left in the loop.
template <CopyKind kind>
void FindCopyAt(KindSearch& search, int32_t p, uint32_t here, int longestHere, const uint8_t* bytes,
                [[maybe_unused]] size_t byteCount, const std::vector<int32_t>& order, PositionMatches& match)
{
    constexpr int32_t step = kind == CopyBackward ? -1 : 1;
    if (p > 0)
        search.sources.Insert(static_cast<uint32_t>(search.rankOf[step * (p - 1)]));
    const int32_t nearest[2] = {search.sources.Below(here), search.sources.Above(here)};
    int32_t offsets[2];
    for (int side = 0; side < 2; ++side)
    {
        const int32_t found = nearest[side];
        const int32_t o = found < 0 ? 0 : step * (order[found] - search.firstStart);
        offsets[side] = o;
        const int longest = std::min(longestHere, search.end - step * o);
        const uint8_t* const position = bytes + p;
        const uint8_t* const source = search.bytesOf + step * o;
        assert(found < 0 ||
               (ReadsInside(position, longest, bytes, byteCount) && ReadsInside(source, longest, bytes, byteCount)));
        search.agreed[side] =
            found < 0 ? 0 : Agreement(position, source, std::max(search.agreed[side] - 1, 0), longest);
    }
    // On a tie the source below; none when neither agrees at all.
    const int side = search.agreed[0] >= search.agreed[1] ? 0 : 1;
    match.copyLength[kind] = static_cast<uint16_t>(search.agreed[side]);
    match.copyOffset[kind] = static_cast<uint16_t>(search.agreed[side] > 0 ? offsets[side] : 0);
}

void FindCopies(const uint8_t* data, size_t size, std::vector<PositionMatches>& matches)
{
    const int32_t n = static_cast<int32_t>(size);
    // The three strings as bytes, one after another (then room for
    // Agreement's reads past the last), and as the suffix array's text.
    std::vector<uint8_t> bytes(3 * size + 8);
    std::vector<uint16_t> text(3 * size + 4);
    for (int32_t i = 0; i < n; ++i)
    {
        const uint8_t byte = data[i];
        const uint8_t reversed = kReversedBytes[byte];
        bytes[i] = byte;
        bytes[n + i] = reversed;
        bytes[3 * n - 1 - i] = byte;
        text[i] = static_cast<uint16_t>(byte + 1);
        text[n + 1 + i] = static_cast<uint16_t>(reversed + 1);
        text[3 * n + 1 - i] = static_cast<uint16_t>(byte + 1);
    }
    for (int kind = 0; kind < kCopyKinds; ++kind)
        text[kind * (n + 1) + n] = static_cast<uint16_t>(kFirstSeparator + kind);
    text[3 * n + 3] = kTextEnd;
    const std::vector<int32_t> order = BuildSuffixArray(text, kSymbols);
    std::vector<int32_t> rank(order.size());
    for (size_t r = 0; r < order.size(); ++r)
        rank[order[r]] = static_cast<int32_t>(r);

    KindSearch forward{RankSet(order.size()), rank.data(), 0, bytes.data(), n, {0, 0}};
    KindSearch reversed{RankSet(order.size()), rank.data() + n + 1, n + 1, bytes.data() + n, n, {0, 0}};
    KindSearch backward{RankSet(order.size()), rank.data() + 3 * n + 1, 3 * n + 1, bytes.data() + 3 * n - 1, 1, {0, 0}};
    for (int32_t p = 0; p < n; ++p)
    {
        const uint32_t here = static_cast<uint32_t>(rank[p]);
        const int longestHere = std::min(kLongHeaderLongest, n - p);
        FindCopyAt<CopyForward>(forward, p, here, longestHere, bytes.data(), bytes.size(), order, matches[p]);
        FindCopyAt<CopyReversed>(reversed, p, here, longestHere, bytes.data(), bytes.size(), order, matches[p]);
        FindCopyAt<CopyBackward>(backward, p, here, longestHere, bytes.data(), bytes.size(), order, matches[p]);
    }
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
