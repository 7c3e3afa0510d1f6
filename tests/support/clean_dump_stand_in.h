// What stands for the clean dump in the tests, which may not hold it: the
// game-like ROM's 3 MiB of contents, without a copier header, its last four
// bytes set so that its CRC-32 is the clean dump's.
#pragma once

#include "support/scratch_file.h"

const Bytes& CleanDumpStandIn();
