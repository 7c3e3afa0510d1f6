// Opening a ROM image for the Open command.
#include "rom/rom_open.h"

#include <utility>

namespace {

RomOpenResult OpenAndIdentify(const std::string& path, FileAccess access)
{
    RomOpenResult result;
    FileHandle file = FileHandle::Open(path, access);
    // Only an update asks for the lock, so reading goes on while another holds it. Either failure
    // is reported by the handle itself.
    if (!file.IsOpen() || (access == FileAccess::Update && !file.LockForEditing()))
    {
        result.failure = file.Failure();
        return result;
    }

    // Cleared so that the reason fetched after a failed read is not left over from an earlier
    // call.
    ClearSystemError();
    const RomIdentity identity = IdentifyRomImage(file.Stream());
    if (identity.readFailed)
    {
        result.failure = FailureOf(FileProblem::ReadFailed, path, LastSystemReason());
        return result;
    }
    result.kind = identity.kind;
    // The limit applies to cartridge contents alone: a file of 0x800200 bytes with a copier header
    // still passes.
    result.cartridgeBytes = FileLengthOf(file.Stream()) - identity.map.HeaderSize();
    result.tooLarge = result.cartridgeBytes > kMostCartridgeBytes;
    result.refused = !IsAcceptedKind(identity.kind) || result.tooLarge;
    // A refused file stays in the local handle, which closes it on return.
    if (!result.refused)
        result.rom = OpenedRom{std::move(file), identity.map, identity.kind};
    return result;
}

} // namespace

RomOpenResult OpenRom(const std::string& path)
{
    return OpenAndIdentify(path, FileAccess::Update);
}

RomOpenResult OpenRomForReading(const std::string& path)
{
    return OpenAndIdentify(path, FileAccess::Read);
}
