// libFuzzer target: any input as the actions of a BPS patch (behind "BPS1"
// and before a footer with the source's CRC-32 and the patch's own, so that
// every action is reached) and as the records of an IPS patch (behind
// "PATCH"), applied to a source of 64 bytes: each either refused or giving
// a target within its bounds. And the input split in two as a source and a
// target, from which both makers must make a patch that they have checked.
#include <cstdint>
#include <vector>

#include "canvas_check.h"
#include "io/crc32.h"
#include "patch/bps_apply.h"
#include "patch/bps_format.h"
#include "patch/bps_make.h"
#include "patch/ips_apply.h"
#include "patch/ips_format.h"
#include "patch/ips_make.h"

namespace {

void AppendLittleEndian32(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

void Apply(const std::vector<uint8_t>& source, const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bps(kBpsSignature, kBpsSignature + kBpsSignatureBytes);
    bps.insert(bps.end(), data, data + size);
    AppendLittleEndian32(bps, Crc32(source));
    AppendLittleEndian32(bps, 0);
    AppendLittleEndian32(bps, Crc32(bps));
    const BpsApplied fromBps = ApplyBpsPatch(source, bps);
    Require(fromBps.code == BpsApplyCode::Done || fromBps.target.empty(), "a refused BPS patch gave a target");
    Require(fromBps.code != BpsApplyCode::Done || fromBps.target.size() == fromBps.targetSize,
            "a BPS target is not of its declared size");

    std::vector<uint8_t> ips(kIpsSignature, kIpsSignature + kIpsSignatureBytes);
    ips.insert(ips.end(), data, data + size);
    const IpsApplied fromIps = ApplyIpsPatch(source, ips);
    Require(fromIps.code == IpsApplyCode::Done || fromIps.target.empty(), "a refused IPS patch gave a target");
    Require(fromIps.code != IpsApplyCode::Done ||
                (fromIps.target.size() >= source.size() && fromIps.target.size() <= kIpsMostResultBytes),
            "an IPS result is shorter than its source or too long");
}

void Make(const uint8_t* data, size_t size)
{
    // The first byte says where the source ends and the target starts.
    if (size == 0)
        return;
    const size_t split = 1 + (size - 1) * data[0] / 255;
    const std::vector<uint8_t> source(data + 1, data + split);
    const std::vector<uint8_t> target(data + split, data + size);
    Require(MakeBpsPatch(source, target).code == BpsMakeCode::Done, "no BPS patch made");
    const IpsMakeCode ips = MakeIpsPatch(source, target).code;
    Require(ips == (target.size() < source.size() ? IpsMakeCode::TargetShorter : IpsMakeCode::Done),
            "no IPS patch made");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> source(64);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<uint8_t>(i * 37 + 11);
    Apply(source, data, size);
    Make(data, size);
    return 0;
}
