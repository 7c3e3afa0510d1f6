#include "support/clean_dump_stand_in.h"

#include "rom/clean_dump.h"
#include "support/crc_forcing.h"
#include "support/game_rom.h"

const Bytes& CleanDumpStandIn()
{
    static const Bytes standIn = [] {
        Bytes contents = WithoutCopierHeader(GameRomImage());
        ForceCrc32(contents, contents.size() - 4, kCleanDumpCrc32);
        return contents;
    }();
    return standIn;
}
