// What the user reads when Apply (the command line's set) writes nothing: the
// entry that lies past the end of the file, or the write that failed.
#pragma once

#include <string>

#include "edit/apply_entry.h"

// Empty when it was done.
std::string ApplyFailureText(const ApplyPlan& plan);
