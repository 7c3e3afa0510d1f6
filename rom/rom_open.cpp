// Opening a ROM image for the Open command.
#include "rom/rom_open.h"

namespace {

const RomRefusal kUnrecognizedRefusal = {"This is an unrecognized ROM.", "Bad ROM"};
const RomRefusal kMother2Refusal = {"This program does not work with the Mother 2 ROM.",
                                    "Mother 2 ROM Not Supported"};

RomOpenResult OpenAndIdentify(const char* path, const char* mode)
{
    FILE* stream = fopen(path, mode);
    if (stream == nullptr)
        return {nullptr, nullptr, KindUnrecognized, kCopierHeaderSize};

    const RomIdentity identity = IdentifyRomImage(stream);
    if (identity.kind == KindEarthBoundJ || identity.kind == KindEarthBound)
        return {stream, nullptr, identity.kind, identity.headerSize};

    fclose(stream);
    return {nullptr, identity.kind == KindMother2 ? &kMother2Refusal : &kUnrecognizedRefusal, identity.kind,
            identity.headerSize};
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
