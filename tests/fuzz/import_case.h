// What one input of the import fuzz target describes, and how its bytes say
// it: the form of a game-like ROM image, the streams in it, its pointer
// table, enemies and palettes, the import request and the picture. The
// target reads inputs with ReadImportCase; the seed maker writes its seeds
// with WriteImportCase, so that both agree on the layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kCaseEntries = 110;
constexpr size_t kCaseMostStreams = 6;
constexpr size_t kCaseMostRawBytes = 64;
constexpr size_t kCaseMostExpansionBytes = 8;
constexpr size_t kCaseMostEnemies = 12;

// A stream placed in the image, by its kind (the value modulo 4).
enum CaseStreamKind : uint8_t
{
    // One of the fixed pictures compressed: `length` modulo 3 chooses 32 x 32,
    // 64 x 64 or 128 x 128.
    StreamOfPicture = 0,
    // Literal commands of `length` modulo 4096, plus 1, bytes.
    StreamOfLiterals = 1,
    // The raw bytes as they are: seldom a stream that decodes.
    StreamOfRawBytes = 2,
    // A picture's stream (as StreamOfPicture) without its end byte, so that
    // it runs on into what follows it.
    StreamWithoutEnd = 3,
};

// Where a stream is placed (the value modulo 4), at `where` modulo the room
// there; a stream that does not fit is left out.
enum CaseRegion : uint8_t
{
    // Banks C0 to CD, from $C10000 up to the pointer table.
    RegionCode = 0,
    // Between the palettes and the enemy table.
    RegionBetweenTables = 1,
    // Behind the enemy table, up to the end of the game's bytes.
    RegionBehindTables = 2,
    // The expansion from $F00000 up (RegionBehindTables in an image without one).
    RegionExpansion = 3,
};

struct CaseStream
{
    uint8_t kind = StreamOfPicture;
    uint8_t region = RegionCode;
    uint32_t where = 0;
    uint16_t length = 0;
    // For StreamOfRawBytes: at most kCaseMostRawBytes.
    std::vector<uint8_t> raw;
};

// An entry's byte: its low three bits say what it shows (CaseEntryKind), the
// five above them are a number n.
enum CaseEntryKind : uint8_t
{
    // Pointer 0, size value 0.
    EntryWithNothing = 0,
    // Stream n modulo the streams' count, with its own size value.
    EntryOfStream = 1,
    // Stream (n & 3) modulo the count, with size value n >> 2.
    EntryOfStreamSized = 2,
    // The n-th of a table of odd pointers (outside the banks, past the end,
    // into the game's bytes, the internal header, a fourth byte not 0), size value 1.
    EntryOddPointer = 3,
    // Stream 0's address plus n + 1: inside a stream. Size value 1.
    EntryInsideStream = 4,
    // 5 to 7 as EntryOfStream.
};

constexpr uint8_t CaseEntry(CaseEntryKind kind, int n)
{
    return static_cast<uint8_t>(kind | n << 3);
}

// A byte of the expansion that is not zero, at `where` modulo its length.
struct CaseExpansionByte
{
    uint32_t where = 0;
    uint8_t value = 0;
};

// An enemy's entry: the picture it shows and its palette.
struct CaseEnemy
{
    uint8_t number = 0;
    uint16_t picture = 0;
    uint8_t palette = 0;
};

// How the request's address is chosen (the value modulo 5) from `address`.
enum CaseAddressChoice : uint8_t
{
    // $C00000 plus the address modulo the banks the file holds.
    AddressAnywhere = 0,
    // Stream (address >> 24) modulo the count's address, plus the low byte as
    // a signed number.
    AddressNearStream = 1,
    // Table (address >> 24) modulo 4 (pointer table, palettes, enemy table,
    // internal header): its first address less 2 KiB plus the low 12 bits.
    AddressNearTable = 2,
    // The address of the file's end, less 2 KiB, plus the low 12 bits.
    AddressNearEnd = 3,
    // $F00000 plus the address modulo the expansion's length and 2 KiB more,
    // in an image with the expansion; AddressNearEnd in one without.
    AddressInExpansion = 4,
};

// The picture's size (the value modulo 4): 32 x 32, 64 x 32, 32 x 64, and
// 24 x 32, which is none of the game's.
constexpr int kCasePictureSizes = 4;

struct ImportCase
{
    bool copierHeader = false;
    // Whether the image reaches past $F00000, and by how many bytes
    // (expansionLength modulo 32,769, times 4).
    bool expanded = false;
    uint16_t expansionLength = 0;
    uint8_t paletteSeed = 0;
    std::vector<CaseStream> streams;
    std::vector<CaseExpansionByte> expansionBytes;
    std::array<uint8_t, kCaseEntries> entries{};
    std::vector<CaseEnemy> enemies;

    // The request: the entry modulo 110, the placement modulo 3 (in place, at
    // an address, free space), the palette (0 to 31; 32, which no front end
    // offers; above 32 none).
    uint8_t entry = 0;
    uint8_t placement = 0;
    uint8_t addressChoice = AddressAnywhere;
    uint32_t address = 0;
    uint8_t palette = 0xFF;
    // One byte: bit 0 the word to overwrite, bit 1 to expand the ROM first.
    // Only an image with the expansion's start (3 MiB and more, as the
    // game's own ROM is) is expanded: growing the short one by its 2.6 MiB
    // of zeros for every such input would cost most of a run.
    bool overwrite = false;
    bool expand = false;

    // The picture: its size, a seed of its 16 colours, and its pixels two a
    // byte, high nibble first, row by row from the top; zeros past the end.
    uint8_t pictureSize = 0;
    uint8_t colourSeed = 0;
    std::vector<uint8_t> pixels;
};

// The case the bytes describe; bytes past the end read as zero, so that any
// input is a case.
ImportCase ReadImportCase(const uint8_t* data, size_t size);

// The bytes that ReadImportCase reads as `importCase` (counts and lengths
// cut to their limits).
std::vector<uint8_t> WriteImportCase(const ImportCase& importCase);
