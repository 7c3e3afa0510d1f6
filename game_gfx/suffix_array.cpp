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
//
// A suffix i placed by a pass carries in the order the type of suffix
// i - 1, the one a later pass places from it: it is stored as ~i when that
// one is S-type. A pass so decides from the value it reads in sequence, and
// looks up the text only for the suffixes it places, one value holding the
// symbol and both types. The first pass from the right also marks the LMS
// suffixes it places (S-type, after an L-type one), so that it hands them
// over in their order as it meets them, without a look-up for each place.
// The names of a reduced text are 16-bit symbols whenever they fit (as for
// a picture of 8,192 bytes), which halves what its passes read.
#include "game_gfx/suffix_array.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int32_t kEmpty = -1;
// Marks an LMS suffix placed by the pass from the right; positions are
// below it.
constexpr int32_t kLmsMark = int32_t{1} << 30;

// The most names a text of uint16_t symbols holds with their two type bits,
// the symbol before the text, one past them, included.
constexpr int32_t kMaxNarrowAlphabet = (1 << 14) - 1;

// Room for `count` values that are all written before they are read, left
// unset.
template <typename T>
std::unique_ptr<T[]> Uninitialised(int32_t count)
{
    return std::unique_ptr<T[]>(new T[static_cast<size_t>(count)]);
}

// What the passes share over one text: each symbol with its suffix's type
// and the type of the suffix before it in its two low bits, so that a pass
// reads all it needs to place a suffix at once and two LMS substrings
// compare by one value a position.
template <typename Symbol>
class InducedSort
{
public:
    // `order` has size + 1 places: the last is for the suffix "before" the
    // first, which the pass from the right places from suffix 0 when that
    // one is S-type, so that no test for it is needed.
    InducedSort(const Symbol* text, int32_t size, int32_t alphabet, int32_t* order)
        : size_(size), order_(order), typedStore_(Uninitialised<Symbol>(size + 1)), typed_(typedStore_.get() + 1),
          bucketStart_(static_cast<size_t>(alphabet) + 2), next_(static_cast<size_t>(alphabet) + 1),
          lmsStore_(Uninitialised<int32_t>(size / 2 + 2))
    {
        // The symbol before the text: S-type, after an S-type one, alone in a
        // bucket past every symbol's whose one place is order[size].
        typed_[-1] = Typed(static_cast<Symbol>(alphabet), kSmaller | kAfterSmaller);
        bucketStart_[alphabet + 1] = size + 1;

        // The symbols counted in two tallies, in turn, so that a run of one
        // symbol does not wait on its own count.
        std::vector<int32_t> counts(2 * static_cast<size_t>(alphabet));
        int32_t* const oddCounts = counts.data() + alphabet;
        for (int32_t i = 0; i + 1 < size; i += 2)
        {
            ++counts[text[i]];
            ++oddCounts[text[i + 1]];
        }
        if (size % 2 != 0)
            ++counts[text[size - 1]];
        for (int32_t c = 0; c < alphabet; ++c)
            bucketStart_[c + 1] = bucketStart_[c] + counts[c] + oddCounts[c];

        // From the end, the type of the suffix after i carried along: the
        // last symbol, the unique least, is S-type. The LMS positions are
        // listed from the back.
        int32_t* lms = lmsStore_.get() + size / 2 + 2;
        Symbol after = text[size - 1];
        bool afterSmaller = true;
        for (int32_t i = size - 2; i >= 0; --i)
        {
            const Symbol symbol = text[i];
            const bool smaller = (symbol < after) | ((symbol == after) & afterSmaller);
            typed_[i + 1] = Typed(after, afterSmaller * kSmaller | smaller * kAfterSmaller);
            lms[-1] = i + 1;
            lms -= afterSmaller & !smaller;
            after = symbol;
            afterSmaller = smaller;
        }
        typed_[0] = Typed(after, afterSmaller * kSmaller | kAfterSmaller);
        lms_ = lms;
        lmsCount_ = static_cast<int32_t>(lmsStore_.get() + size / 2 + 2 - lms);
    }

    // The LMS positions in text order.
    const int32_t* Lms() const { return lms_; }
    int32_t LmsCount() const { return lmsCount_; }

    // Each LMS position of `lms`, taken from the last, at the end of its bucket.
    void PlaceLms(const int32_t* lms)
    {
        std::fill(order_, order_ + size_, kEmpty);
        std::copy(bucketStart_.begin() + 1, bucketStart_.end() - 1, next_.begin());
        for (int32_t k = lmsCount_ - 1; k >= 0; --k)
            order_[--next_[SymbolAt(lms[k])]] = lms[k];
    }

    // The L-type suffixes from the left, then the S-type ones from the
    // right. The first passes, over the LMS substrings, write the LMS
    // positions in the order they find to `sortedLms` (LmsCount() places);
    // the last pass, over the suffixes, leaves the order plain.
    template <bool kLast>
    void Induce(int32_t* sortedLms)
    {
        int32_t* const order = order_;
        int32_t* const next = next_.data();
        std::copy(bucketStart_.begin(), bucketStart_.end() - 2, next);
        for (int32_t r = 0; r < size_; ++r)
        {
            const int32_t placed = order[r];
            // Suffix 0 and an empty place read as -1.
            if (placed > 0)
            {
                const int32_t i = placed - 1;
                const Symbol typed = typed_[i];
                order[next[typed >> 2]++] = (typed & kAfterSmaller) != 0 ? ~i : i;
            }
        }
        std::copy(bucketStart_.begin() + 1, bucketStart_.end(), next);
        // The suffix of the last symbol alone stays first, placed by no
        // pass; the other LMS suffixes are met from the greatest down.
        constexpr int32_t lmsMark = kLast ? 0 : kLmsMark;
        int32_t k = lmsCount_ - 1;
        for (int32_t r = size_ - 1; r >= 0; --r)
        {
            const int32_t placed = order[r];
            if constexpr (!kLast)
            {
                sortedLms[k] = placed & ~kLmsMark;
                k -= (placed >> 30) == 1;
            }
            if (placed < 0)
            {
                const int32_t i = ~placed - 1;
                if constexpr (kLast)
                    order[r] = ~placed;
                const Symbol typed = typed_[i];
                order[--next[typed >> 2]] = (typed & kAfterSmaller) != 0 ? ~i : (i | lmsMark);
            }
        }
        if constexpr (!kLast)
            sortedLms[0] = size_ - 1;
    }

    // Whether the LMS substrings at a and b are equal, symbols and types.
    bool SameLmsSubstring(int32_t a, int32_t b) const
    {
        for (int32_t d = 0;; ++d)
        {
            if (typed_[a + d] != typed_[b + d])
                return false;
            // An LMS position: S-type after an L-type one.
            if (d > 0 && (typed_[a + d] & (kSmaller | kAfterSmaller)) == kSmaller)
                return true;
        }
    }

private:
    // Bit 0: the suffix is S-type; bit 1: the suffix before it is.
    static constexpr int kSmaller = 1;
    static constexpr int kAfterSmaller = 2;

    static Symbol Typed(Symbol symbol, int types) { return static_cast<Symbol>(symbol << 2 | types); }
    int32_t SymbolAt(int32_t i) const { return static_cast<int32_t>(typed_[i] >> 2); }

    int32_t size_;
    int32_t* order_;
    std::unique_ptr<Symbol[]> typedStore_;
    // typed_[-1] stands before the text.
    Symbol* typed_;
    // bucketStart_[c]: where the suffixes starting with c begin in the order;
    // bucketStart_[c + 1] is where they end.
    std::vector<int32_t> bucketStart_;
    // The next free place in each bucket during a pass.
    std::vector<int32_t> next_;
    std::unique_ptr<int32_t[]> lmsStore_;
    const int32_t* lms_;
    int32_t lmsCount_;
};

template <typename Symbol>
void SortSuffixes(const Symbol* text, int32_t size, int32_t alphabet, int32_t* order);

// The names of the LMS substrings in text order, as a text of Name symbols,
// and its suffix array.
template <typename Name>
void SortNames(const int32_t* lms, int32_t lmsCount, const int32_t* nameAt, int32_t names, int32_t* order)
{
    const std::unique_ptr<Name[]> reduced = Uninitialised<Name>(lmsCount);
    for (int32_t k = 0; k < lmsCount; ++k)
        reduced[k] = static_cast<Name>(nameAt[lms[k] / 2]);
    SortSuffixes(reduced.get(), lmsCount, names, order);
}

// `order` has size + 1 places; the last is scratch.
template <typename Symbol>
void SortSuffixes(const Symbol* text, int32_t size, int32_t alphabet, int32_t* order)
{
    if (size == 1)
    {
        order[0] = 0;
        return;
    }
    InducedSort<Symbol> sorter(text, size, alphabet, order);
    const int32_t* const lms = sorter.Lms();
    const int32_t lmsCount = sorter.LmsCount();

    // The LMS substrings in their order, then named in text order.
    sorter.PlaceLms(lms);
    const std::unique_ptr<int32_t[]> sortedLms = Uninitialised<int32_t>(lmsCount);
    sorter.template Induce<false>(sortedLms.get());
    // nameAt[i / 2]: the name of the LMS substring at i; LMS positions are at
    // least two apart.
    const std::unique_ptr<int32_t[]> nameAt = Uninitialised<int32_t>(size / 2 + 1);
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
        const std::unique_ptr<int32_t[]> reducedOrder = Uninitialised<int32_t>(lmsCount + 1);
        if (names <= kMaxNarrowAlphabet)
            SortNames<uint16_t>(lms, lmsCount, nameAt.get(), names, reducedOrder.get());
        else
            SortNames<int32_t>(lms, lmsCount, nameAt.get(), names, reducedOrder.get());
        for (int32_t k = 0; k < lmsCount; ++k)
            sortedLms[k] = lms[reducedOrder[k]];
    }
    sorter.PlaceLms(sortedLms.get());
    sorter.template Induce<true>(nullptr);
}

} // namespace

std::vector<int32_t> BuildSuffixArray(const std::vector<uint16_t>& text, int32_t alphabet)
{
    std::vector<int32_t> order(text.size() + 1);
    if (!text.empty())
        SortSuffixes(text.data(), static_cast<int32_t>(text.size()), alphabet, order.data());
    order.pop_back();
    return order;
}
