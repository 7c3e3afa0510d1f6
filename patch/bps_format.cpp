/*
 * Writes and reads the numbers of a BPS patch; ReadBpsNumber undoes AppendBpsNumber, and the two
 * packing functions make the values that applying a patch takes apart again.
 */
#include "patch/bps_format.h"

#include <limits>

// 127 is the single byte FF; 128 is 00 80, as the 1 left after the first byte is taken off.
void AppendBpsNumber(std::vector<uint8_t>& patch, uint64_t value)
{
    while (true)
    {
        const uint8_t group = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
        if (value == 0)
        {
            patch.push_back(static_cast<uint8_t>(0x80 | group));
            return;
        }
        patch.push_back(group);
        --value;
    }
}

uint64_t BpsActionNumber(BpsAction action, uint64_t length)
{
    // `length` must be at least 1, since 0 would wrap around.
    return (length - 1) << 2 | static_cast<uint64_t>(action);
}

uint64_t BpsOffsetNumber(int64_t move)
{
    const uint64_t size = move < 0 ? 0 - static_cast<uint64_t>(move) : static_cast<uint64_t>(move);
    return size << 1 | (move < 0 ? 1 : 0);
}

BpsNumberRead ReadBpsNumber(ByteView patch, size_t end, size_t& at, uint64_t& value)
{
    constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();
    value = 0;
    uint64_t shift = 1;
    while (true)
    {
        if (at >= end)
            return BpsNumberRead::Truncated;
        const uint8_t byte = patch[at++];
        const uint64_t group = byte & 0x7F;
        // Tested by division, before the product or the sum can overflow.
        if (group != 0 && group > (kMost - value) / shift)
            return BpsNumberRead::TooLarge;
        value += group * shift;
        if (byte & 0x80)
            return BpsNumberRead::Done;
        if (shift > kMost >> 7)
            return BpsNumberRead::TooLarge;
        shift <<= 7;
        if (value > kMost - shift)
            return BpsNumberRead::TooLarge;
        // Gives back the 1 taken off in writing: 00 80 reads as 0 + 128 + 0.
        value += shift;
    }
}
