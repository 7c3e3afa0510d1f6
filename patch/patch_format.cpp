#include "patch/patch_format.h"

#include <cstring>

#include "patch/bps_format.h"
#include "patch/ips_format.h"

PatchFormat FormatOfPatch(ByteView patch)
{
    if (patch.size >= kBpsSignatureBytes && std::memcmp(patch.data, kBpsSignature, kBpsSignatureBytes) == 0)
        return PatchFormat::Bps;
    if (patch.size >= kIpsSignatureBytes && std::memcmp(patch.data, kIpsSignature, kIpsSignatureBytes) == 0)
        return PatchFormat::Ips;
    return PatchFormat::Unknown;
}
