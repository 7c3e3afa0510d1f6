// The ROM's table of 110 enemy pictures: the in-memory records the main
// window lists, and the reads and writes of single fields in the open ROM.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "io/byte_stream.h"
#include "rom/rom_map.h"

// Each entry of the on-disk table (rom_map.h places it) is a 4-byte
// little-endian pointer followed by a 1-byte size value.
constexpr int kSpriteDescriptionSize = 64;

// The description the table gives entry `index`, which the window lists it
// under and the folder names its file after: "Enemy pic 12". The texts name
// an entry by it (EntryName, texts/words.h).
std::string SpriteEntryDescription(int index);

// A pointer's four bytes as the table holds them, least significant first.
std::array<uint8_t, 4> PointerBytes(uint32_t pointer);

struct SpritePointerEntry
{
    int32_t offset = 0;
    uint32_t pointer = 0;
    uint8_t hasSize = 0;
    uint8_t size = 0;
    char description[kSpriteDescriptionSize] = {};

    void SetOffset(int32_t fileOffset) { offset = fileOffset; }
    int32_t GetOffset() const { return offset; }
    void SetHasSize(uint8_t flag) { hasSize = flag; }
    // Copies at most 63 characters and the terminator.
    void SetDescription(const char* text);
    // `out` holds at least kSpriteDescriptionSize bytes.
    void GetDescription(char* out) const;

    // Reads from the file; bytes past its end read as 0xFF.
    uint32_t ReadPointer(ByteStream rom);
    uint8_t ReadSize(ByteStream rom);

    // Each writes its own bytes only if all of them lie inside the file, and
    // returns true only when every byte was accepted and flushed to the file.
    bool WritePointer(ByteStream rom, uint32_t value);
    bool WriteSize(ByteStream rom, uint32_t value);
};

extern SpritePointerEntry g_spriteTable[kSpriteEntryCount];

// Fills all 110 records from the open ROM, whose map places the table.
void LoadSpriteTable(ByteStream rom, const RomMap& map);
