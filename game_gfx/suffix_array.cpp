// The suffix array by induced sorting (SA-IS), in linear time.
//
// A suffix is S-type when it is smaller than the suffix after it and L-type
// when it is larger; an S-type suffix after an L-type one is a leftmost S
// (LMS). Once the LMS suffixes stand in their order at the ends of their
// first symbol's buckets, one pass from the left puts every L-type suffix in
// its place (each after the suffix one position later, which sorts before
// it) and one pass from the right every S-type suffix. The LMS suffixes are
// ordered by the same passes run on their LMS substrings (from one LMS
// position to the next, both included): equal substrings get one name, and
// when two are equal, the names in text order form a text of at most half
// the length whose suffix array orders them, by the same method.
#include "game_gfx/suffix_array.h"

#include <algorithm>

namespace {

constexpr int32_t kEmpty = -1;

// What the passes share over one text: each symbol with its suffix's type
// in its two low bits, so that a pass reads both at once and two LMS
// substrings compare by one value a position.
template <typename Symbol>
class InducedSort
{
public:
    InducedSort(const Symbol* text, int32_t size, int32_t alphabet)
        : size_(size), typed_(static_cast<size_t>(size)), bucketStart_(static_cast<size_t>(alphabet) + 1),
          next_(static_cast<size_t>(alphabet))
    {
        // The last symbol, the unique least, is S-type; the one before it L.
        typed_[size - 1] = Typed(text[size - 1], kLeftmostSmaller);
        for (int32_t i = size - 2; i >= 0; --i)
        {
            const bool smaller = (text[i] < text[i + 1]) | ((text[i] == text[i + 1]) & IsSmaller(i + 1));
            typed_[i] = Typed(text[i], smaller ? kSmaller : kLarger);
            // An S-type suffix after this L-type one is leftmost.
            typed_[i + 1] = static_cast<Symbol>(typed_[i + 1] | (!smaller & IsSmaller(i + 1)) << 1);
        }
        for (int32_t i = 0; i < size; ++i)
            ++bucketStart_[text[i] + 1];
        for (size_t c = 1; c < bucketStart_.size(); ++c)
            bucketStart_[c] += bucketStart_[c - 1];
    }

    bool IsSmaller(int32_t i) const { return (typed_[i] & kSmaller) != 0; }
    bool IsLms(int32_t i) const { return (typed_[i] & kLeftmostSmaller) == kLeftmostSmaller; }

    // Each LMS position of `lms`, taken from the last, at the end of its bucket.
    void PlaceLms(const int32_t* lms, int32_t count, int32_t* order)
    {
        std::fill(order, order + size_, kEmpty);
        std::copy(bucketStart_.begin() + 1, bucketStart_.end(), next_.begin());
        for (int32_t k = count - 1; k >= 0; --k)
            order[--next_[SymbolAt(lms[k])]] = lms[k];
    }

    // The L-type suffixes from the left, then the S-type ones from the right.
    void Induce(int32_t* order)
    {
        std::copy(bucketStart_.begin(), bucketStart_.end() - 1, next_.begin());
        for (int32_t r = 0; r < size_; ++r)
        {
            const int32_t j = order[r] - 1;
            if (j >= 0 && !IsSmaller(j))
                order[next_[SymbolAt(j)]++] = j;
        }
        std::copy(bucketStart_.begin() + 1, bucketStart_.end(), next_.begin());
        for (int32_t r = size_ - 1; r >= 0; --r)
        {
            const int32_t j = order[r] - 1;
            if (j >= 0 && IsSmaller(j))
                order[--next_[SymbolAt(j)]] = j;
        }
    }

    // Whether the LMS substrings at a and b are equal, symbols and types.
    bool SameLmsSubstring(int32_t a, int32_t b) const
    {
        for (int32_t d = 0;; ++d)
        {
            if (typed_[a + d] != typed_[b + d])
                return false;
            if (d > 0 && IsLms(a + d))
                return true;
        }
    }

private:
    // An L-type suffix, an S-type one, and an S-type one after an L-type
    // one: bit 0 says S, bit 1 leftmost.
    enum Type
    {
        kLarger = 0,
        kSmaller = 1,
        kLeftmostSmaller = 3,
    };

    static Symbol Typed(Symbol symbol, Type type) { return static_cast<Symbol>(symbol << 2 | type); }
    int32_t SymbolAt(int32_t i) const { return static_cast<int32_t>(typed_[i] >> 2); }

    int32_t size_;
    std::vector<Symbol> typed_;
    // bucketStart_[c]: where the suffixes starting with c begin in the order;
    // bucketStart_[c + 1] is where they end.
    std::vector<int32_t> bucketStart_;
    // The next free place in each bucket during a pass.
    std::vector<int32_t> next_;
};

template <typename Symbol>
void SortSuffixes(const Symbol* text, int32_t size, int32_t alphabet, int32_t* order)
{
    if (size == 1)
    {
        order[0] = 0;
        return;
    }
    InducedSort<Symbol> sorter(text, size, alphabet);
    // Each position written, the count moved on past the LMS ones only.
    std::vector<int32_t> lms(static_cast<size_t>(size) / 2 + 1);
    int32_t lmsCount = 0;
    for (int32_t i = 1; i < size; ++i)
    {
        lms[lmsCount] = i;
        lmsCount += sorter.IsLms(i);
    }
    lms.resize(static_cast<size_t>(lmsCount));

    // The LMS substrings in their order, then named in text order.
    sorter.PlaceLms(lms.data(), lmsCount, order);
    sorter.Induce(order);
    std::vector<int32_t> sortedLms(lms.size() + 1);
    for (int32_t r = 0, k = 0; r < size; ++r)
    {
        sortedLms[k] = order[r];
        k += sorter.IsLms(order[r]);
    }
    // nameAt[i / 2]: the name of the LMS substring at i; LMS positions are at
    // least two apart.
    std::vector<int32_t> nameAt(static_cast<size_t>(size) / 2 + 1, kEmpty);
    int32_t names = 0;
    for (int32_t k = 0; k < lmsCount; ++k)
    {
        if (k == 0 || !sorter.SameLmsSubstring(sortedLms[k - 1], sortedLms[k]))
            ++names;
        nameAt[sortedLms[k] / 2] = names - 1;
    }

    // The LMS suffixes in their order: by the names alone when each is its
    // own, else by the suffix array of the names.
    if (names < lmsCount)
    {
        std::vector<int32_t> reduced(lms.size());
        for (int32_t k = 0; k < lmsCount; ++k)
            reduced[k] = nameAt[lms[k] / 2];
        std::vector<int32_t> reducedOrder(lms.size());
        SortSuffixes(reduced.data(), lmsCount, names, reducedOrder.data());
        for (int32_t k = 0; k < lmsCount; ++k)
            sortedLms[k] = lms[reducedOrder[k]];
    }
    sorter.PlaceLms(sortedLms.data(), lmsCount, order);
    sorter.Induce(order);
}

} // namespace

std::vector<int32_t> BuildSuffixArray(const std::vector<uint16_t>& text, int32_t alphabet)
{
    std::vector<int32_t> order(text.size());
    if (!text.empty())
        SortSuffixes(text.data(), static_cast<int32_t>(text.size()), alphabet, order.data());
    return order;
}
