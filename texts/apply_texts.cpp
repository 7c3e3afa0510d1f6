// The texts of Apply.
#include "texts/apply_texts.h"

#include "texts/rom_texts.h"
#include "texts/words.h"

std::string ApplyFailureText(const ApplyPlan& plan)
{
    // A failed write is told first, whatever the outcome says; the empty string at the end covers
    // the remaining outcomes.
    if (plan.written.Failed())
        return WriteResultText(plan.written);
    if (plan.outcome == ApplyOutcome::OutsideFile)
        return "The table's entry of " + EntryName(plan.entry) + " lies past the end of the ROM file.";
    return std::string();
}
