// What the user reads of the internal checksum: its pair as stored and as
// computed, info's line, and the fix's line or why there is none.
#pragma once

#include <cstdint>
#include <string>

#include "edit/checksum_fix.h"

// What each plan of Vorlin's own that writes the pair says of it.
extern const char kChecksumUpdated[];

// "; checksum updated" behind a plan's line when it writes the pair; empty
// when it does not.
std::string ChecksumUpdatedText(bool updated);

// A word of the pair: "$4048".
std::string ChecksumWordText(uint16_t word);

// The checksum command's four lines, each ended by a line break:
// "stored: $4048", "complement: $BFB7", "computed: $4048", "the pair is
// right" (or "wrong"). For contents of another length than 3 or 4 MiB,
// "computed: none (an image of 6291456 bytes)" and "the pair is not checked:
// the checksum is kept only for 3 and 4 MiB images"; a pair the contents
// end before is "none".
std::string ChecksumStateText(const ChecksumState& state);

// info's line: "checksum: $4048 stored, $4048 computed", or "checksum: $4048
// stored, not computed (an image of 6291456 bytes)".
std::string ChecksumInfoText(const ChecksumState& state);

// What the fix does or why it does nothing: "writes checksum $4048 and
// complement $BFB7 at $C0FFDC to $C0FFDF", "nothing to write: the pair is
// right", "not fixed: the checksum is kept only for 3 and 4 MiB images", or
// the ROM's read or write failure.
std::string ChecksumFixText(const ChecksumFixPlan& plan);
