// A ROM image of the game's real size holding the game's own kinds of data:
// compressed pictures of every size (the shared vectors' streams, made by an
// independent compressor), the palettes and an enemy table, with entries
// that cannot be shown for each reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/scratch_file.h"
#include "support/stream_vectors.h"

// The folder of the stream vectors (tests/game_gfx/vectors).
std::string VectorsDirectory();

// The 33 vector pictures, in name order.
const std::vector<VectorPicture>& VectorPictures();

// What the fixture image holds for one pointer-table entry.
struct GameRomEntry
{
    uint32_t pointer = 0;
    uint8_t sizeValue = 0;
    // The vector picture the entry shows; -1 when it cannot be shown.
    int picture = -1;
    // Where its stream lies in the file with the copier header, and its
    // length; 0 when it has none.
    size_t streamOffset = 0;
    size_t streamBytes = 0;
};

// Entries of the fixture image that cannot be shown, or are special:
constexpr int kSharesEntry0 = 33;        // the pointer and size of entry 0
constexpr int kNoPicture = 34;           // size value 0
constexpr int kPointerOutsideBanks = 35; // $123456
constexpr int kPointerPastEnd = 36;      // $F00000, past the end of the 3 MiB image
constexpr int kDamagedStream = 37;       // a copy of a byte not written yet, its header the stream's fourth byte
constexpr int kWrongLength = 38;         // a 32 x 32 stream with size value 4
constexpr int kSizeValue7 = 39;          // a 32 x 32 stream with size value 7
constexpr int kShownByNoEnemy = 109;
// Entry 108 is shown by enemy 108, whose palette byte (0x40) means none, and
// by enemy 130 in palette 9.
constexpr int kFirstEnemyWithoutPalette = 108;

// Enemies of the fixture whose names are special (GameRomEnemyName):
constexpr int kStarman = 26;            // "Starman", shows entry 26; 27 "Starman Super", 28 "Starman DX"
constexpr int kLongName = 1;            // 25 characters, no end byte
constexpr int kEmptyNameShown = 130;    // first byte 0x00; shows entry 108
constexpr int kEmptyNameNotShown = 200; // first byte 0x00; shows no picture
constexpr int kNameWithLeader = 100;    // "|'s Nightmare": 0xAC, the party leader's name
constexpr int kOtherBytes = 101;        // "Glitch[01][52][6C][8B][AB][FF]"
constexpr int kBytesAfterEnd = 102;     // "Null Bug", its end byte followed by the filler
constexpr int kLowerCaseName = 41;      // "cute Li'l UFO"
// "Spiteful Crow" twice: enemy 40 (shows entry 40) and enemy 140 (no picture).
constexpr int kSpitefulCrow = 40;
constexpr int kSpitefulCrowAgain = 140;

// The image with its 512-byte copier header: 0x300200 bytes, title
// "EARTH BOUND    ". Entries 0 to 32 show the vector pictures in order, from
// file offset 0xD0200 without a gap; entries 40 to 109 show copies of them
// (entry 40 + k shows picture k % 33), from 0x200200. Enemy n (0 to 109)
// shows entry n in palette (5n + 3) % 32, but enemy 109 shows none; enemies
// 110 to 129 show entries 0 to 19 again, in palette (k + 11) % 32; enemy 130
// shows entry 108 in palette 9. Every enemy has a name (GameRomEnemyName).
const Bytes& GameRomImage();
const std::vector<GameRomEntry>& GameRomEntries();

// The enemy numbers that show entry `index`, in order, and the palette the
// program should find for it.
std::vector<int> GameRomEnemiesOf(int index);
int GameRomPaletteOf(int index);

// Enemy `enemy`'s name field (25 bytes) as the fixture writes it, and the
// name the game's text code reads from it. Enemies without a special name
// are "Angry Moth", "Bashful Moth", ...: an adjective by n % 16, a noun by
// n / 16, none twice.
std::vector<uint8_t> GameRomEnemyNameBytes(int enemy);
std::string GameRomEnemyName(int enemy);

// Palette `number`'s colour `index` as the fixture writes it (BGR555).
uint16_t GameRomColour(int number, int index);

// The same image without its copier header.
Bytes WithoutCopierHeader(const Bytes& image);
