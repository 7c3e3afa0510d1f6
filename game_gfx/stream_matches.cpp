// The match finder. The runs come from one pass from the end. The copies come
// from one suffix array over the bytes and the two strings a copy may read
// them through, so that every copy is a common prefix of two of its suffixes:
//   the bytes                       a forward copy from o reads the bytes at o
//   the bytes, each one's bits      a reversed copy from o reads them at o
//     reversed
//   the bytes back to front         a backward copy from o reads them at n-1-o
// each string ended by a separator of its own, so that no agreement runs on
// into the next string. The sources of a copy at position i are the offsets
// below i; a copy may run on into the bytes it writes itself (the decoder
// writes them before it reads them), which the strings hold as they are.
#include "game_gfx/stream_matches.h"

#include <algorithm>

#include "game_gfx/stream_format.h"
#include "game_gfx/suffix_array.h"

namespace {

constexpr int32_t kFirstSeparator = 256;
constexpr int32_t kSymbols = 259;

// The copy source that a suffix of the text is, or -1 for a suffix that
// starts on a separator; a suffix in the first string is also where a copy
// would write.
struct Source
{
    CopyKind kind;
    int32_t offset;
};

Source SourceAt(int32_t p, int32_t n)
{
    if (p < n)
        return {CopyForward, p};
    if (p > n && p <= 2 * n)
        return {CopyReversed, p - (n + 1)};
    if (p > 2 * n + 1 && p <= 3 * n + 1)
        return {CopyBackward, n - 1 - (p - (2 * n + 2))};
    return {CopyForward, -1};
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

// The longest copy of each kind at each position, exactly. The agreement of
// two suffixes is the smallest of the common prefixes between their ranks,
// so it never grows with the distance in the order: of a kind's sources
// below position i, the nearest before i's rank or the nearest after it
// agrees longest. A scan through the order in each direction finds both,
// keeping each kind's sources on a stack: a source is dropped once a nearer
// one with a lower offset comes, as every position the farther one may
// serve, the nearer one serves too, agreeing at least as long. The offsets
// then rise towards the top, and the nearest source below i is the last one
// below i, found by a binary search.
void FindCopies(const uint8_t* data, size_t size, std::vector<PositionMatches>& matches)
{
    const int32_t n = static_cast<int32_t>(size);
    std::vector<int32_t> text(3 * size + 3);
    for (int32_t i = 0; i < n; ++i)
    {
        text[i] = data[i];
        text[n + 1 + i] = ReverseBits(data[i]);
        text[2 * n + 2 + i] = data[n - 1 - i];
    }
    text[n] = kFirstSeparator;
    text[2 * n + 1] = kFirstSeparator + 1;
    text[3 * n + 2] = kFirstSeparator + 2;
    const SuffixArray suffixes = BuildSuffixArray(text, kSymbols, kLongHeaderLongest);
    const CommonPrefixMinimum agreement(suffixes.common);

    struct Entry
    {
        int32_t rank;
        int32_t offset;
    };
    std::vector<Entry> stacks[kCopyKinds];
    const int32_t ranks = static_cast<int32_t>(text.size());
    // The scan upwards first: on a tie the source before the position stays.
    for (const int32_t step : {1, -1})
    {
        for (std::vector<Entry>& stack : stacks)
            stack.clear();
        for (int32_t r = step > 0 ? 0 : ranks - 1; r >= 0 && r < ranks; r += step)
        {
            const int32_t p = suffixes.order[r];
            if (p < n)
            {
                for (int kind = 0; kind < kCopyKinds; ++kind)
                {
                    const std::vector<Entry>& stack = stacks[kind];
                    const auto firstNotBelow =
                        std::lower_bound(stack.begin(), stack.end(), p,
                                         [](const Entry& entry, int32_t position) { return entry.offset < position; });
                    if (firstNotBelow == stack.begin())
                        continue;
                    const Entry& source = *(firstNotBelow - 1);
                    const uint16_t length = agreement.Agreement(source.rank, r);
                    if (length > matches[p].copyLength[kind])
                    {
                        matches[p].copyLength[kind] = length;
                        matches[p].copyOffset[kind] = static_cast<uint16_t>(source.offset);
                    }
                }
            }
            const Source source = SourceAt(p, n);
            if (source.offset < 0)
                continue;
            std::vector<Entry>& stack = stacks[source.kind];
            while (!stack.empty() && stack.back().offset >= source.offset)
                stack.pop_back();
            stack.push_back({r, source.offset});
        }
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
