// The texts of the internal checksum.
#include "texts/checksum_texts.h"

#include <cstdio>

#include "texts/rom_texts.h"
#include "texts/words.h"

namespace {

// Shared by the state text and the fix's refusal, so both give the same reason in the same words.
const char kNotKeptText[] = "the checksum is kept only for 3 and 4 MiB images";

// The contents' length as info's length line gives the file's: a script
// compares the numbers.
std::string ImageOfText(const ChecksumState& state)
{
    return "(an image of " + std::to_string(state.contentsLength) + " bytes)";
}

// `stored` may be empty, so it is tested before either word is read; both words then come out as
// "none" together.
std::string StoredWordText(const ChecksumState& state, bool complement)
{
    if (!state.stored)
        return "none";
    return ChecksumWordText(complement ? state.stored->complement : state.stored->checksum);
}

} // namespace

const char kChecksumUpdated[] = "checksum updated";

std::string ChecksumUpdatedText(bool updated)
{
    return updated ? std::string("; ") + kChecksumUpdated : std::string();
}

std::string ChecksumWordText(uint16_t word)
{
    // The longest result is "$FFFF", five characters and the terminating null, so eight bytes hold
    // it. The precision of 4 keeps leading zeros: 0x4A gives "$004A".
    char text[8];
    snprintf(text, sizeof text, "$%.4X", static_cast<unsigned>(word));
    return text;
}

std::string ChecksumStateText(const ChecksumState& state)
{
    std::string text =
        "stored: " + StoredWordText(state, false) + "\ncomplement: " + StoredWordText(state, true) + "\ncomputed: ";
    // Returning here keeps `*state.computed` below from being read when no checksum was computed.
    // The image's length takes the place of the number.
    if (!state.Computed())
        return text + "none " + ImageOfText(state) + "\nthe pair is not checked: " + kNotKeptText + "\n";
    return text + ChecksumWordText(*state.computed) +
           (state.Right() ? "\nthe pair is right\n" : "\nthe pair is wrong\n");
}

std::string ChecksumInfoText(const ChecksumState& state)
{
    const std::string stored = StoredWordText(state, false) + " stored, ";
    if (!state.Computed())
        return "checksum: " + stored + "not computed " + ImageOfText(state);
    return "checksum: " + stored + ChecksumWordText(*state.computed) + " computed";
}

std::string ChecksumFixText(const ChecksumFixPlan& plan)
{
    // The write's failure comes before the outcome, so a plan whose write failed never reads as
    // "writes checksum ...".
    if (plan.written.Failed())
        return WriteResultText(plan.written);
    switch (plan.outcome)
    {
    case ChecksumFixOutcome::Done:
    {
        // Only the checksum is taken from the plan; the complement is derived from it by flipping
        // all 16 bits. `~` works on an int, so the cast cuts the result back to a word: $4048
        // gives $BFB7.
        const uint16_t checksum = *plan.state.computed;
        // The address of the pair's first byte. The range in the text is inclusive, hence the - 1
        // on its end: four bytes from $C0FFDC end at $C0FFDF.
        const uint32_t first = kFirstBankAddress + kChecksumComplementCartridgeOffset;
        return "writes checksum " + ChecksumWordText(checksum) + " and complement " +
               ChecksumWordText(static_cast<uint16_t>(~checksum)) + " at " + Address(first) + " to " +
               Address(first + kChecksumPairBytes - 1);
    }
    case ChecksumFixOutcome::AlreadyRight:
        return "nothing to write: the pair is right";
    case ChecksumFixOutcome::NotKept:
        return std::string("not fixed: ") + kNotKeptText;
    default:
        return std::string();
    }
}
