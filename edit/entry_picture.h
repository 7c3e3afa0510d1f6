// Reading an entry's picture as the game shows it: the pointer followed, the
// stream decoded, the tiles arranged, and the palette and the enemies that
// show it found. The main window's picture, show and export ask this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game_gfx/colour.h"
#include "game_gfx/stream_decoder.h"
#include "io/byte_stream.h"
#include "io/file_image.h"
#include "rom/rom_map.h"
#include "sprite/sprite_canvas.h"

// Why a picture cannot be shown, checked in this order.
enum class PictureProblem
{
    None,
    // The size value is 0.
    NoPicture,
    // The pointer is not $00C00000 to $00FFFFFF, or maps past the end of the file.
    PointerOutsideRom,
    // The stream does not decode: `fault` and `faultAddress` say why and where.
    StreamFault,
    // The stream decodes to another length than the size value takes.
    WrongLength,
    // The ROM file could not be read.
    ReadFailed,
};

struct EntryPicture
{
    PictureProblem problem = PictureProblem::NoPicture;
    int entry = 0;
    uint32_t pointer = 0;
    uint8_t sizeValue = 0;
    // The size the game draws: 32 x 32 for size values 7 to 255; 0 x 0 for 0.
    int width = 0;
    int height = 0;
    // With no problem, and with WrongLength: the stream's length with its end
    // byte, and the addresses of its first and last byte.
    size_t streamBytes = 0;
    uint32_t firstAddress = 0;
    uint32_t lastAddress = 0;
    // With StreamFault: the SNES address of the header of the command that
    // faults, or of where the data ran out.
    StreamFault fault = StreamFault::None;
    uint32_t faultAddress = 0;
    // With WrongLength: what the stream decodes to and what the size value takes.
    size_t decodedBytes = 0;
    size_t expectedBytes = 0;
    // With no problem: width x height colour indices, row 0 at the top.
    std::vector<uint8_t> pixels;
    // With ReadFailed: the system's words for it; empty when it gave none.
    std::string readReason;

    // Whatever the problem: every enemy that shows the picture (picture
    // number entry + 1), by enemy number, with their names (as
    // rom/enemy_table.h reads them) in the same order; the palette of the
    // lowest-numbered of them that has one (a palette byte up to 31), or 0
    // when none has (`paletteFromEnemy` false); and that palette's colours
    // as the ROM holds them (black where it lies outside the file).
    std::vector<int> enemies;
    std::vector<std::string> enemyNames;
    // Each of them's palette byte, in the same order (over 31: none).
    std::vector<int> enemyPalettes;
    int palette = 0;
    bool paletteFromEnemy = false;
    Palette colours{};
};

// Entry `entry` (0 to 109) of the ROM whose whole file is `file`, placed by `map`.
EntryPicture ReadEntryPictureIn(const FileImage& file, const RomMap& map, int entry);

// The same from the open stream, which is read whole; ReadFailed when it
// cannot be.
EntryPicture ReadEntryPicture(ByteStream rom, const RomMap& map, int entry);

// Palette `number` (0 to 31) of `file`'s colours; false (black) when it lies
// outside the file.
bool PaletteColoursIn(const FileImage& file, const RomMap& map, int number, Palette& colours);

// The entry shows the top-left `width` x `height` pixels of `canvas` as they
// are: it can be shown, at that size, with those indices.
bool EntryShowsCanvas(const EntryPicture& shown, const SpriteCanvas& canvas, int width, int height);

// `shown`'s pixels at the top left of `canvas`, every other pixel colour 0:
// the picture as the writers of picture files take it.
void PutOnCanvas(const EntryPicture& shown, SpriteCanvas& canvas);
