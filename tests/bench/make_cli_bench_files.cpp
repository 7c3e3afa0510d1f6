// Writes the files of the command-line benchmarks into the folder it is given:
// rom.smc, a ROM image of the game's real size (3 MiB behind the 512-byte
// copier header), picture.bmp, a 256 x 256 bitmap in the tests' colours,
// game.smc, the game-like fixture ROM with the vectors' pictures,
// clean.sfc, the stand-in for the clean dump (no copier header), and
// hack.smc, a 4 MiB hack of it with its copier header.
#include <cstdio>
#include <string>

#include "support/bmp_file.h"
#include "support/clean_dump_stand_in.h"
#include "support/game_rom.h"
#include "support/made_hack.h"
#include "support/rom_image.h"

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: make_cli_bench_files FOLDER\n");
        return 1;
    }
    const std::string folder = argv[1];
    WriteWholeFile(folder + "/rom.smc", MakeRomImage("EARTH BOUND    ", 0x300200));
    BmpDescription picture;
    picture.width = 256;
    picture.height = 256;
    picture.pixel = MixedColour;
    WriteWholeFile(folder + "/picture.bmp", MakeBmp(picture));
    WriteWholeFile(folder + "/game.smc", GameRomImage());
    WriteWholeFile(folder + "/clean.sfc", CleanDumpStandIn());
    Bytes hack(GameRomImage().begin(), GameRomImage().begin() + kCopierHeaderSize);
    const Bytes contents = MadeExpandedHack(CleanDumpStandIn());
    hack.insert(hack.end(), contents.begin(), contents.end());
    WriteWholeFile(folder + "/hack.smc", hack);
    return 0;
}
