// Opening a ROM image for the Open command.
#include "rom/rom_open.h"

namespace {

// Opens the path, identifies the stream and fills in kind and map before deciding, so a refusal
// still reports them; an accepted stream stays open for the caller, and the two public functions
// differ only in mode.
RomOpenResult OpenAndIdentify(const char* path, const char* mode)
{
    RomOpenResult result;
    FILE* stream = fopen(path, mode);
    if (stream == nullptr)
        return result;

    const RomIdentity identity = IdentifyRomImage(stream);
    result.kind = identity.kind;
    result.map = identity.map;
    if (IsAcceptedKind(identity.kind))
    {
        result.stream = stream;
        return result;
    }
    fclose(stream);
    result.refused = true;
    return result;
}

} // namespace

RomOpenResult OpenRom(const char* path)
{
    return OpenAndIdentify(path, "rb+");
}

RomOpenResult OpenRomForReading(const char* path)
{
    return OpenAndIdentify(path, "rb");
}
