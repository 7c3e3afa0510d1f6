// Applying a patch file to the clean ROM.
#include "edit/patch_applying.h"

#include <utility>

#include "io/crc32.h"
#include "io/whole_file.h"
#include "rom/cartridge_contents.h"

// Turns the clean ROM and a patch file into a new ROM file, in steps that each return early with
// their own outcome when they fail. The output path is checked before the patch and the clean ROM
// are read whole into memory, and the patch is applied to the contents alone. The result is put
// together and identified in memory too, so the single write comes last, once those checks have
// passed.
PatchApplied ApplyPatchFile(ByteStream clean, const RomMap& cleanMap, const std::string& patchPath,
                            const std::string& outPath, std::vector<InputFile> inputs)
{
    PatchApplied applied;
    // Adding the patch here makes both the check below and the final write guard it as they guard
    // the ROM.
    inputs.push_back({patchPath, IdentityOfPath(patchPath)});
    applied.file = CheckOutputFile(outPath, inputs);
    if (applied.file.Failed())
    {
        applied.outcome = PatchApplyOutcome::OutputRefused;
        return applied;
    }
    std::vector<uint8_t> patch;
    applied.file = ReadFileWhole(patchPath, kMostPatchFileBytes, patch);
    // The outcome still has its initial value, PatchUnread, which is the right report here.
    if (applied.file.Failed())
        return applied;
    applied.format = FormatOfPatch(patch);
    if (applied.format == PatchFormat::Unknown)
    {
        applied.outcome = PatchApplyOutcome::NotAPatch;
        return applied;
    }

    std::vector<uint8_t> file;
    ClearSystemError();
    if (!ReadWholeStream(clean, file))
    {
        applied.outcome = PatchApplyOutcome::CleanReadFailed;
        applied.reason = LastSystemReason();
        return applied;
    }
    const ByteView contents = CartridgeContents(file, cleanMap);
    applied.baseBytes = contents.size;
    applied.baseCrc = Crc32(contents);
    std::vector<uint8_t> target;
    if (applied.format == PatchFormat::Bps)
    {
        applied.bps = ApplyBpsPatch(contents, patch);
        // Moved out before the code is tested, so a refusal carries no target either.
        target = std::move(applied.bps.target);
        if (applied.bps.code != BpsApplyCode::Done)
        {
            applied.outcome = PatchApplyOutcome::BpsRefused;
            return applied;
        }
    }
    else
    {
        IpsApplied ips = ApplyIpsPatch(contents, patch);
        applied.ipsCode = ips.code;
        target = std::move(ips.target);
        if (ips.code != IpsApplyCode::Done)
        {
            applied.outcome = PatchApplyOutcome::IpsRefused;
            return applied;
        }
    }
    applied.resultBytes = target.size();
    applied.resultCrc = Crc32(target);
    applied.headerSize = cleanMap.HeaderSize();

    // The clean ROM's copier header, then the patched contents: the file is
    // recognised as every ROM is opened, and in the same form as the clean one.
    MemoryFile result;
    // Whatever precedes the contents is kept: a file of 1,000,512 bytes with 1,000,000 of contents
    // gives its first 512.
    result.bytes.assign(file.begin(), file.begin() + static_cast<long>(file.size() - contents.size));
    result.bytes.insert(result.bytes.end(), target.begin(), target.end());
    // Frees the second copy of the contents; its length and CRC-32 were taken above.
    target = std::vector<uint8_t>();
    const RomIdentity identity = IdentifyRomImage(result);
    // A result recognised with another header size than the clean ROM's counts as unrecognised,
    // whatever its kind.
    applied.resultKind = identity.map.HeaderSize() == cleanMap.HeaderSize() ? identity.kind : KindUnrecognized;
    applied.resultTooLarge = applied.resultBytes > static_cast<size_t>(kMostCartridgeBytes);
    if (!IsAcceptedKind(applied.resultKind) || applied.resultTooLarge)
    {
        applied.outcome = PatchApplyOutcome::ResultRefused;
        return applied;
    }
    applied.file = WriteFileWhole(outPath, result.bytes, inputs);
    if (applied.file.Failed())
        applied.outcome = IsRefusal(applied.file) ? PatchApplyOutcome::OutputRefused : PatchApplyOutcome::WriteFailed;
    else
        applied.outcome = PatchApplyOutcome::Done;
    return applied;
}
