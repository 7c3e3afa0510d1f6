// The suffix array by prefix doubling with counting sorts (each round orders
// the suffixes by twice as many leading symbols as the last, in linear time),
// the common prefixes by Kasai's walk in text order, and a sparse table.
#include "game_gfx/suffix_array.h"

#include <algorithm>

namespace {

// Counts of each key, turned into the end of each key's slot in the order.
void CountSlotEnds(const std::vector<int32_t>& keys, int32_t keyCount, std::vector<int32_t>& slotEnd)
{
    slotEnd.assign(static_cast<size_t>(keyCount), 0);
    for (const int32_t key : keys)
        ++slotEnd[key];
    for (size_t k = 1; k < slotEnd.size(); ++k)
        slotEnd[k] += slotEnd[k - 1];
}

// The ranks of `order` after a sort: a new rank wherever `same` says that a
// suffix differs from the one before it. Returns how many ranks there are.
template <typename Same>
int32_t RankInOrder(const std::vector<int32_t>& order, Same same, std::vector<int32_t>& rank)
{
    if (order.empty())
        return 0;
    rank[order[0]] = 0;
    for (size_t r = 1; r < order.size(); ++r)
        rank[order[r]] = rank[order[r - 1]] + (same(order[r - 1], order[r]) ? 0 : 1);
    return rank[order.back()] + 1;
}

} // namespace

SuffixArray BuildSuffixArray(const std::vector<int32_t>& text, int32_t alphabet, uint16_t commonCap)
{
    const int32_t n = static_cast<int32_t>(text.size());
    SuffixArray result;
    std::vector<int32_t>& order = result.order;
    std::vector<int32_t>& rank = result.rank;
    order.resize(text.size());
    rank.resize(text.size());
    std::vector<int32_t> slotEnd;
    std::vector<int32_t> bySecondKey(text.size());
    std::vector<int32_t> nextRank(text.size());

    // By the first symbol. Filling each slot from its end keeps a sort stable.
    CountSlotEnds(text, alphabet, slotEnd);
    for (int32_t p = n - 1; p >= 0; --p)
        order[--slotEnd[text[p]]] = p;
    int32_t classes = RankInOrder(order, [&](int32_t a, int32_t b) { return text[a] == text[b]; }, rank);

    // Ordered by the first `span` symbols, each round sorts by (rank[p],
    // rank[p + span]), a suffix with nothing at p + span first. It ends when
    // every suffix has a rank of its own.
    for (int32_t span = 1; classes < n; span *= 2)
    {
        size_t next = 0;
        for (int32_t p = n - span; p < n; ++p)
            bySecondKey[next++] = p;
        for (const int32_t p : order)
            if (p >= span)
                bySecondKey[next++] = p - span;

        CountSlotEnds(rank, classes, slotEnd);
        for (int32_t i = n - 1; i >= 0; --i)
            order[--slotEnd[rank[bySecondKey[i]]]] = bySecondKey[i];

        const auto second = [&](int32_t p) { return p + span < n ? rank[p + span] : -1; };
        classes = RankInOrder(
            order, [&](int32_t a, int32_t b) { return rank[a] == rank[b] && second(a) == second(b); }, nextRank);
        rank.swap(nextRank);
    }

    // Kasai: the suffix after p in the text agrees with its predecessor in
    // the order on at least one symbol fewer than p did.
    result.common.assign(text.size(), 0);
    int32_t agreed = 0;
    for (int32_t p = 0; p < n; ++p)
    {
        const int32_t r = rank[p];
        if (r == 0)
        {
            agreed = 0;
            continue;
        }
        const int32_t before = order[r - 1];
        while (p + agreed < n && before + agreed < n && text[p + agreed] == text[before + agreed])
            ++agreed;
        result.common[r] = static_cast<uint16_t>(std::min<int32_t>(agreed, commonCap));
        if (agreed > 0)
            --agreed;
    }
    return result;
}

CommonPrefixMinimum::CommonPrefixMinimum(const std::vector<uint16_t>& common)
    : size_(common.size()), floorLog2_(common.size() + 1, 0)
{
    for (size_t count = 2; count < floorLog2_.size(); ++count)
        floorLog2_[count] = static_cast<uint8_t>(floorLog2_[count / 2] + 1);
    const int levels = size_ > 0 ? floorLog2_[size_] + 1 : 0;
    minima_.resize(static_cast<size_t>(levels) * size_);
    std::copy(common.begin(), common.end(), minima_.begin());
    for (int k = 1; k < levels; ++k)
    {
        const size_t half = size_t{1} << (k - 1);
        const uint16_t* below = &minima_[(k - 1) * size_];
        uint16_t* level = &minima_[k * size_];
        for (size_t r = 0; r + 2 * half <= size_; ++r)
            level[r] = std::min(below[r], below[r + half]);
    }
}

uint16_t CommonPrefixMinimum::Agreement(int32_t a, int32_t b) const
{
    // Ranks a < b agree on the smallest of common[a + 1 .. b].
    const size_t first = static_cast<size_t>(std::min(a, b)) + 1;
    const size_t last = static_cast<size_t>(std::max(a, b));
    const int k = floorLog2_[last - first + 1];
    const uint16_t* level = &minima_[k * size_];
    return std::min(level[first], level[last + 1 - (size_t{1} << k)]);
}
