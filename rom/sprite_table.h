// The ROM's table of 110 enemy pictures: the in-memory records the main
// window lists, and the reads and writes of single fields in the open ROM.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The on-disk table at cartridge offset 0xE62EE (file offset 0xE64EE behind
// a copier header). Each entry is a 4-byte little-endian pointer followed by
// a 1-byte size value.
constexpr uint32_t kSpriteTableCartridgeStart = 0xE62EE;
constexpr int kSpriteEntrySize = 5;
constexpr int kSpriteEntryCount = 110;
constexpr uint32_t kSpriteTableBytes = kSpriteEntrySize * kSpriteEntryCount;

// The table's first byte and the byte after it, in the open ROM's file.
int64_t SpriteTableStart();
int64_t SpriteTableEnd();
constexpr int kSpriteDescriptionSize = 64;

// The name the window lists entry `index` under, and every text names it by:
// "Enemy pic 12".
std::string EntryName(int index);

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
    uint32_t ReadPointer(FILE* rom);
    uint8_t ReadSize(FILE* rom);

    // Each writes its own bytes only if all of them lie inside the file, and
    // returns true only when every byte was accepted and flushed to the file.
    bool WritePointer(FILE* rom, uint32_t value);
    bool WriteSize(FILE* rom, uint32_t value);
};

extern SpritePointerEntry g_spriteTable[kSpriteEntryCount];

// Fills all 110 records from the open ROM.
void LoadSpriteTable(FILE* rom);
