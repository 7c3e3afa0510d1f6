/*
 * Checks a BPS patch and its source first, and only then rebuilds the target in memory.
 * ApplyBpsPatch sets `code` to a check's refusal before making that check, so an early return
 * already carries the right answer. RunActions then carries out the actions with one output
 * position and two copy cursors, which keep their places from one action to the next; MoveCursor
 * shifts a cursor by the signed offset in the patch. The target is handed over only when its own
 * CRC-32 matches, so a refused patch leaves it empty.
 */
#include "patch/bps_apply.h"

#include <cstring>
#include <utility>

#include "io/crc32.h"
#include "patch/bps_format.h"

namespace {

// Put together byte by byte, so neither the machine's byte order nor the address's alignment
// matters: 78 56 34 12 gives 0x12345678.
uint32_t LittleEndian32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

BpsApplyCode CodeOf(BpsNumberRead read)
{
    return read == BpsNumberRead::TooLarge ? BpsApplyCode::NumberTooLarge : BpsApplyCode::Truncated;
}

// Reads a copy's offset number and moves its cursor by it; the cursor may
// end anywhere from 0 to `limit`, else `before` or `past` is the refusal.
BpsApplyCode MoveCursor(ByteView patch, size_t actionsEnd, size_t& at, uint64_t& cursor, uint64_t limit,
                        BpsApplyCode before, BpsApplyCode past)
{
    uint64_t number = 0;
    const BpsNumberRead read = ReadBpsNumber(patch, actionsEnd, at, number);
    if (read != BpsNumberRead::Done)
        return CodeOf(read);
    // The low bit is the direction and the rest the distance: 7 moves back by 3, 6 moves on by 3.
    const uint64_t size = number >> 1;
    if (number & 1)
    {
        if (size > cursor)
            return before;
        cursor -= size;
    }
    else
    {
        // Compared by subtraction, as cursor + size could wrap around. The cursor is never above
        // `limit` on entry, so the difference cannot wrap.
        if (size > limit - cursor)
            return past;
        cursor += size;
    }
    return BpsApplyCode::Done;
}

// The actions from `at` to the footer, written into `target` (already of
// its declared size).
BpsApplyCode RunActions(ByteView source, ByteView patch, size_t at, size_t actionsEnd, std::vector<uint8_t>& target)
{
    uint64_t output = 0;
    uint64_t sourceCursor = 0;
    uint64_t targetCursor = 0;
    const uint64_t targetSize = target.size();
    while (at < actionsEnd)
    {
        uint64_t number = 0;
        const BpsNumberRead read = ReadBpsNumber(patch, actionsEnd, at, number);
        if (read != BpsNumberRead::Done)
            return CodeOf(read);
        const BpsAction action = static_cast<BpsAction>(number & 3);
        // Number 14 is kind 2 with length 3 + 1 = 4. The length is at least 1, so each action
        // moves the output on.
        const uint64_t length = (number >> 2) + 1;
        // Once this holds, output + length is at most the target's size, so the sums and copies
        // below can neither overflow nor write past the target.
        if (length > targetSize - output)
            return BpsApplyCode::OutputPastEnd;
        uint8_t* out = target.data() + output;
        switch (action)
        {
        case BpsAction::SourceRead:
            if (output + length > source.size)
                return BpsApplyCode::SourceReadPastEnd;
            std::memcpy(out, source.data + output, length);
            break;
        case BpsAction::TargetRead:
            if (length > actionsEnd - at)
                return BpsApplyCode::TargetReadPastEnd;
            std::memcpy(out, patch.data + at, length);
            at += length;
            break;
        case BpsAction::SourceCopy:
        {
            const BpsApplyCode moved = MoveCursor(patch, actionsEnd, at, sourceCursor, source.size,
                                                  BpsApplyCode::SourceCopyBeforeStart, BpsApplyCode::SourceCopyPastEnd);
            if (moved != BpsApplyCode::Done)
                return moved;
            // MoveCursor allows a cursor right at the source's end; no byte can be read from
            // there, so any length is refused here.
            if (length > source.size - sourceCursor)
                return BpsApplyCode::SourceCopyPastEnd;
            std::memcpy(out, source.data + sourceCursor, length);
            sourceCursor += length;
            break;
        }
        case BpsAction::TargetCopy:
        {
            const BpsApplyCode moved =
                MoveCursor(patch, actionsEnd, at, targetCursor, targetSize, BpsApplyCode::TargetCopyBeforeStart,
                           BpsApplyCode::TargetCopyUnwritten);
            if (moved != BpsApplyCode::Done)
                return moved;
            // The cursor runs as far behind the output as it starts: every
            // byte it reads is written by then.
            if (targetCursor >= output)
                return BpsApplyCode::TargetCopyUnwritten;
            const uint8_t* from = target.data() + targetCursor;
            const uint64_t distance = output - targetCursor;
            // memcpy needs ranges that do not overlap, so it serves only when the copy ends at or
            // before the output. Otherwise the bytes just written are read again: with "ab" behind
            // the output, distance 2 and length 5 write "ababa".
            if (distance >= length)
                std::memcpy(out, from, length);
            else if (distance == 1)
                std::memset(out, *from, length); // a run of one byte
            else
                for (uint64_t i = 0; i < length; ++i)
                    out[i] = from[i];
            targetCursor += length;
            break;
        }
        }
        output += length;
    }
    // No action can pass the target's size, so a difference here means too few bytes.
    return output == targetSize ? BpsApplyCode::Done : BpsApplyCode::TargetIncomplete;
}

} // namespace

BpsApplied ApplyBpsPatch(ByteView source, ByteView patch)
{
    BpsApplied applied;
    // The size is tested first, so that memcmp never reads past a shorter patch. `code` is still
    // NotBps from its initialiser.
    if (patch.size < kBpsSignatureBytes || std::memcmp(patch.data, kBpsSignature, kBpsSignatureBytes) != 0)
        return applied;
    // The signature, three numbers of a byte at least, the footer.
    applied.code = BpsApplyCode::Truncated;
    if (patch.size < kBpsSignatureBytes + 3 + kBpsFooterBytes)
        return applied;
    const size_t actionsEnd = patch.size - kBpsFooterBytes;
    const uint8_t* footer = patch.data + actionsEnd;
    // The patch's own CRC first: a damaged patch says nothing true of
    // anything else.
    applied.code = BpsApplyCode::PatchChecksumWrong;
    // The patch's CRC covers everything but its own last 4 bytes, the footer's third number.
    if (Crc32(patch.Part(0, patch.size - 4)) != LittleEndian32(footer + 8))
        return applied;

    size_t at = kBpsSignatureBytes;
    uint64_t metadataSize = 0;
    // Reading stops at `actionsEnd`, so a header number cannot run on into the footer.
    for (uint64_t* number : {&applied.sourceSize, &applied.targetSize, &metadataSize})
    {
        const BpsNumberRead read = ReadBpsNumber(patch, actionsEnd, at, *number);
        if (read != BpsNumberRead::Done)
        {
            applied.code = CodeOf(read);
            return applied;
        }
    }
    applied.code = BpsApplyCode::Truncated;
    // The metadata is skipped unread. Comparing with what is left keeps a huge size from wrapping
    // `at` around.
    if (metadataSize > actionsEnd - at)
        return applied;
    at += metadataSize;
    applied.code = BpsApplyCode::TargetTooLarge;
    if (applied.targetSize > kBpsMostTargetBytes)
        return applied;

    // Both CRCs are filled in before the size is compared, so a source of the wrong size is
    // reported with them too.
    applied.expectedSourceCrc = LittleEndian32(footer);
    applied.sourceCrc = Crc32(source);
    applied.code = BpsApplyCode::SourceSizeWrong;
    if (applied.sourceSize != source.size)
        return applied;
    applied.code = BpsApplyCode::SourceChecksumWrong;
    if (applied.sourceCrc != applied.expectedSourceCrc)
        return applied;

    std::vector<uint8_t> target(static_cast<size_t>(applied.targetSize));
    applied.code = RunActions(source, patch, at, actionsEnd, target);
    if (applied.code != BpsApplyCode::Done)
        return applied;
    // The footer's second CRC is the target's.
    if (Crc32(target) != LittleEndian32(footer + 4))
    {
        applied.code = BpsApplyCode::TargetChecksumWrong;
        return applied;
    }
    applied.target = std::move(target);
    return applied;
}
