// The write faults that write_faults.sh, the native script the fault tests
// run under, makes for them: folders on a small tmpfs and on a filesystem
// that takes the immutable flag, and requests it carries out on Linux.
#pragma once

#include <string>

// The folder named by the environment variable (a Z:\ path), or empty when
// the test does not run under the script or the fault cannot be made here.
std::string FaultFolder(const char* variable);

// The small tmpfs (VORLIN_FAULT_FULL) and the folder whose files can be made
// immutable (VORLIN_FAULT_IMMUTABLE).
inline std::string FullDiskFolder()
{
    return FaultFolder("VORLIN_FAULT_FULL");
}
inline std::string ImmutableFolder()
{
    return FaultFolder("VORLIN_FAULT_IMMUTABLE");
}

// One folder seen two ways (VORLIN_FAULT_WRITABLE and VORLIN_FAULT_READONLY):
// what is written through the first is read through the second, which
// takes no write.
inline std::string WritableViewFolder()
{
    return FaultFolder("VORLIN_FAULT_WRITABLE");
}
inline std::string ReadOnlyViewFolder()
{
    return FaultFolder("VORLIN_FAULT_READONLY");
}

// Has the script carry out one request and waits for its answer:
//   "fill": fills the tmpfs until not one page is left;
//   "punch NAME OFFSET LENGTH": deallocates those bytes of NAME on the tmpfs;
//   "immutable NAME", "mutable NAME": sets or clears chattr +i on NAME in the
//   immutable folder.
// Empty when it was done, otherwise what went wrong.
std::string RequestFault(const std::string& request);
