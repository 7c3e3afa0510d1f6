// The texts of the expansion.
#include "texts/expansion_texts.h"

#include "texts/checksum_texts.h"
#include "texts/rom_texts.h"
#include "texts/words.h"

std::string ExpansionQuestion(const ExpansionPlan& plan)
{
    return "Expand the ROM to 4 MiB? This adds " + GroupedDigits(plan.bytesAdded) +
           " zero bytes to the end of the file.";
}

std::string ExpansionResultText(const ExpansionPlan& plan)
{
    // The write's failure comes first, so that the line of a done expansion is not shown for it.
    if (plan.written.Failed())
        return WriteResultText(plan.written);
    switch (plan.outcome)
    {
    case ExpansionOutcome::Done:
        // Both addresses are inclusive and come from the plan, as does the count: $F00000 to
        // $FFFFFF is 0x100000, or 1,048,576 bytes. The checksum's part adds its own "; " and is
        // empty when the pair is not written.
        return "expands the ROM to 4 MiB: " + GroupedDigits(plan.bytesAdded) + " zero bytes, " +
               Address(plan.firstAddress) + " to " + Address(plan.lastAddress) +
               ChecksumUpdatedText(plan.checksumUpdated);
    case ExpansionOutcome::CutShort:
        return CutShortText(plan.cutShort);
    case ExpansionOutcome::AlreadyExpanded:
        return "The ROM is already 4 MiB long or longer: there is nothing to expand.";
    default:
        return std::string();
    }
}
