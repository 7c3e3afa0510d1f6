// The README's build script (docs/build-rom.sh) run natively with the built
// vorlin-cli on a project of three pictures (two bitmaps and a PNG), in
// place, in free space and at an address, and of two enemies given them by
// name, each list's last line without its newline: its ROM holds exactly the
// bytes of the same edits made through the edit layer.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "cli/cli_process.h"
#include "edit/edit_fixture.h"
#include "edit/give_to_enemy.h"
#include "edit/picture_import.h"
#include "edit/rom_expansion.h"
#include "sprite/picture_file.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "support/png_file.h"

namespace {

struct ProjectPicture
{
    int entry;
    // As pictures.txt names the place.
    const char* place;
    Placement placement;
    uint32_t address;
    const char* file;
    int32_t width;
    int32_t height;
};

const ProjectPicture kPictures[] = {
    {15, "in-place", Placement::InPlace, 0, "boss.bmp", 64, 64},
    {40, "free", Placement::FreeSpace, 0, "ally.bmp", 128, 128},
    {41, "F80000", Placement::AtAddress, 0xF80000, "ghost.png", 32, 64},
};

struct ProjectEnemy
{
    int entry;
    int palette;
    // As enemies.txt names the enemy: two enemies are Spiteful Crow, and the
    // first of them, 40, is meant.
    const char* name;
    int number;
};

const ProjectEnemy kEnemies[] = {
    {40, 5, "Starman", 26},
    {41, 20, "Spiteful Crow", 40},
};

// A picture as a pixel editor saves it: an indexed PNG of 8 bits a pixel.
Bytes PngPicture(int32_t width, int32_t height, const std::function<uint8_t(int, int)>& pixel)
{
    PngDescription d;
    d.width = static_cast<uint32_t>(width);
    d.height = static_cast<uint32_t>(height);
    d.bitDepth = 8;
    d.pixel = [pixel](int x, int y) { return unsigned{pixel(x, y)}; };
    return MakePng(d);
}

// The original as a project keeps it: the game's 3 MiB, or already
// expanded to 4 MiB by another tool, which the script leaves as it is.
Bytes Expanded(const Bytes& image)
{
    Bytes expanded = image;
    expanded.resize(0x400000 + kCopierHeaderSize, 0);
    return expanded;
}

TEST(BuildRomScriptTest, GivesTheBytesOfTheSameEditsThroughTheEditLayer)
{
    for (const bool alreadyExpanded : {false, true})
    {
        SCOPED_TRACE(alreadyExpanded ? "original already 4 MiB" : "original 3 MiB");
        const Bytes original = alreadyExpanded ? Expanded(GameRomImage()) : GameRomImage();
        const ScratchFolder project;
        WriteWholeFile(project / "original.smc", original);
        std::string list;
        for (const ProjectPicture& picture : kPictures)
        {
            const auto pixel = [&](int x, int y) { return MixedColour(x + picture.entry, y); };
            WriteWholeFile(project / picture.file, PictureFormatOfName(picture.file) == PictureFormat::Png
                                                       ? PngPicture(picture.width, picture.height, pixel)
                                                       : MakePicture(picture.width, picture.height, pixel));
            list += std::to_string(picture.entry) + " " + picture.place + " " + picture.file + "\n";
        }
        list.pop_back(); // the last line without its newline
        WriteWholeFile(project / "pictures.txt", Bytes(list.begin(), list.end()));
        // Without enemies.txt the script gives no enemy anything.
        const bool givesEnemies = !alreadyExpanded;
        if (givesEnemies)
        {
            std::string enemies;
            for (const ProjectEnemy& enemy : kEnemies)
                enemies += std::to_string(enemy.entry) + " " + std::to_string(enemy.palette) + " " + enemy.name + "\n";
            enemies.pop_back();
            WriteWholeFile(project / "enemies.txt", Bytes(enemies.begin(), enemies.end()));
        }

        const std::string command = "cd '" + project.path() + "' && PATH='" + CliFolder() + "':\"$PATH\" sh '" +
                                    VORLIN_SOURCE_DIR + "/docs/build-rom.sh' >build.log 2>&1";
        const int status = std::system(command.c_str());
        const Bytes log = ReadWholeFile(project / "build.log");
        ASSERT_EQ(status, 0) << std::string(log.begin(), log.end());

        ScratchFile expected(".smc", GameRomImage());
        FILE* stream = fopen(expected.c_str(), "rb+");
        ASSERT_NE(stream, nullptr);
        const RomMap map(kCopierHeaderSize); // the game image carries one
        ASSERT_EQ(ExpandRom(stream, map, nullptr, SumOf(stream, map)).outcome, ExpansionOutcome::Done);
        for (const ProjectPicture& picture : kPictures)
        {
            const ImportRequest request =
                Request(picture.entry, project / picture.file, picture.placement, picture.address);
            EXPECT_EQ(ImportPicture(stream, map, request, nullptr, nullptr, SumOf(stream, map)).outcome,
                      ImportOutcome::Done)
                << picture.file;
        }
        for (const ProjectEnemy& enemy : kEnemies)
        {
            if (!givesEnemies)
                break;
            EnemyGiveRequest request;
            request.enemy = enemy.number;
            request.entry = enemy.entry;
            request.palette = enemy.palette;
            EXPECT_EQ(GiveToEnemy(stream, map, request, nullptr, SumOf(stream, map)).outcome, EnemyGiveOutcome::Done)
                << enemy.name;
        }
        fclose(stream);
        EXPECT_FILE_EQ(expected.Read(), ReadWholeFile(project / "patched.smc"));
        EXPECT_FILE_EQ(original, ReadWholeFile(project / "original.smc"));
    }
}

} // namespace

#endif
