// What vorlin-cli's exit status tells a script.
#pragma once

enum ExitCode
{
    ExitDone = 0,
    // The command line itself: an unknown command or option, a missing argument.
    ExitUsage = 1,
    // A value refused: the ROM, the bitmap, an address, an entry, a number.
    ExitRefused = 2,
    // A write to the ROM or to the bitmap file failed.
    ExitWriteFailed = 3,
};
