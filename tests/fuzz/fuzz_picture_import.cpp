// libFuzzer target: an import into a game-like ROM image of the game's 3 MiB
// held in memory, everything about it from the input (import_case.h): the
// image's form, its streams, entries, enemies and palettes, the request and
// a small picture, which goes to the import as the picture value read from
// a bitmap's bytes in memory. Each form's
// image is made once and put back after each input through the runs the
// input wrote into it. A refused import writes
// nothing; a done one writes its stream where no table, no internal header,
// no other entry's graphics and (unless the request says to overwrite) no
// byte that is not free lies, changes nothing but its own runs, leaves a
// stream that decodes to the picture, and is taken back byte for byte by
// Undo and made again by Redo. An import that expands the ROM first is
// checked against the image grown with the expansion's zeros.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "canvas_check.h"
#include "edit/edit_journal.h"
#include "edit/picture_import.h"
#include "edit/rom_expansion.h"
#include "game_gfx/picture_layout.h"
#include "game_gfx/stream_compressor.h"
#include "game_gfx/stream_decoder.h"
#include "game_gfx/stream_format.h"
#include "import_case.h"
#include "io/byte_stream.h"
#include "rom/enemy_table.h"
#include "rom/rom_file.h"
#include "rom/rom_map.h"
#include "sprite/picture_reader.h"
#include "support/bmp_file.h"

namespace {

// Cartridge offsets of the image's parts: the game's 3 MiB of bytes, and
// behind them in an image with an expansion its first bytes, from $F00000.
constexpr uint32_t kGameBytes = 0x300000;
constexpr uint32_t kExpansionStart = kGameBytes;
constexpr uint32_t kCodeStart = 0x10000;
constexpr uint32_t kMostExpansionBytes = 0x20000;

constexpr uint32_t kTablesEnd = kEnemyTableCartridgeStart + kEnemyTableBytes;
constexpr uint32_t kPalettesEnd = kPaletteTableCartridgeStart + kPaletteTableBytes;

// The game's bytes: no zero run long enough to pass for free space, and a
// stream read from them faults or ends soon enough.
uint8_t Filler(size_t at)
{
    return static_cast<uint8_t>(at * 7 + 3 + (at >> 9));
}

// What every image of the case starts from: the game's bytes, the title
// that identifies it, and an enemy table in which enemy n, named "Foe n" in
// the game's text code, shows entry n in palette n modulo 32 (enemies 110
// up show none).
Bytes BaseImage(bool copierHeader)
{
    const uint32_t header = copierHeader ? kCopierHeaderSize : 0;
    Bytes image(header + size_t{kGameBytes}, 0);
    for (size_t at = 0; at < kGameBytes; ++at)
        image[header + at] = Filler(at);
    const char title[] = "EARTH BOUND    ";
    std::copy(title, title + kRomTitleLength, image.begin() + header + kCartridgeTitleOffset);
    for (int enemy = 0; enemy < kEnemyCount; ++enemy)
    {
        const size_t at = header + kEnemyTableCartridgeStart + size_t{kEnemyEntryBytes} * enemy;
        const uint16_t picture = enemy < kSpriteEntryCount ? static_cast<uint16_t>(enemy + 1) : 0;
        image[at + kEnemyPictureField] = static_cast<uint8_t>(picture);
        image[at + kEnemyPictureField + 1] = static_cast<uint8_t>(picture >> 8);
        image[at + kEnemyPaletteField] = static_cast<uint8_t>(enemy % kPaletteCount);
        const std::string name = "Foe " + std::to_string(enemy);
        for (size_t k = 0; k < name.size(); ++k)
            image[at + kEnemyNameField + k] = static_cast<uint8_t>(name[k] + 0x30);
        image[at + kEnemyNameField + name.size()] = 0x00;
    }
    return image;
}

// The streams of StreamOfPicture: 32 x 32, 64 x 64 and 128 x 128 pictures
// of some pattern, compressed once.
struct FixedPicture
{
    Bytes stream;
    uint8_t sizeValue;
};

FixedPicture CompressedPicture(size_t decodedBytes, uint8_t sizeValue)
{
    Bytes tiles(decodedBytes);
    for (size_t i = 0; i < decodedBytes; ++i)
        tiles[i] = static_cast<uint8_t>(i % 32 < 8 ? 0 : (i * i) >> 5);
    return {CompressStream(tiles.data(), tiles.size()), sizeValue};
}

// The process's fixed parts: the pictures' streams.
struct Fixtures
{
    std::array<FixedPicture, 3> pictures;

    Fixtures() : pictures{CompressedPicture(512, 1), CompressedPicture(2048, 4), CompressedPicture(8192, 6)} {}
};

// A stream of literal commands writing `count` bytes of a pattern.
Bytes LiteralStream(size_t count, uint32_t pattern)
{
    Bytes stream;
    for (size_t done = 0; done < count;)
    {
        const int length = static_cast<int>(std::min<size_t>(count - done, kLongHeaderLongest));
        if (length <= kShortHeaderLongest)
        {
            stream.push_back(ShortHeader(CommandLiteral, length));
        }
        else
        {
            stream.push_back(LongHeaderFirst(CommandLiteral, length));
            stream.push_back(LongHeaderSecond(length));
        }
        for (int i = 0; i < length; ++i)
            stream.push_back(static_cast<uint8_t>(pattern + (done + static_cast<size_t>(i)) * 13));
        done += static_cast<size_t>(length);
    }
    stream.push_back(kStreamEnd);
    return stream;
}

// A case's stream and the size value an entry showing it has.
struct SlotStream
{
    Bytes bytes;
    uint8_t sizeValue = 1;
};

SlotStream StreamOf(const CaseStream& stream, const Fixtures& fixtures)
{
    const FixedPicture& picture = fixtures.pictures[stream.length % 3];
    switch (stream.kind % 4)
    {
    case StreamOfPicture:
        return {picture.stream, picture.sizeValue};
    case StreamOfLiterals:
    {
        const size_t count = stream.length % 4096 + size_t{1};
        uint8_t sizeValue = 1;
        for (uint8_t value = 1; value <= 6; ++value)
            if (ShapeOfSizeValue(value)->decodedBytes == count)
                sizeValue = value;
        return {LiteralStream(count, stream.where), sizeValue};
    }
    case StreamOfRawBytes:
        return {stream.raw, 1};
    default:
        return {Bytes(picture.stream.begin(), picture.stream.end() - 1), picture.sizeValue};
    }
}

// The cartridge offsets [first, end) of a region.
struct Region
{
    uint32_t first;
    uint32_t end;
};

Region RegionOf(uint8_t region, uint32_t expansionBytes)
{
    switch (region % 4)
    {
    case RegionCode:
        return {kCodeStart, kSpriteTableCartridgeStart};
    case RegionBetweenTables:
        return {kPalettesEnd, kEnemyTableCartridgeStart};
    case RegionExpansion:
        if (expansionBytes > 0)
            return {kExpansionStart, kExpansionStart + expansionBytes};
        return {kTablesEnd, kGameBytes};
    default:
        return {kTablesEnd, kGameBytes};
    }
}

// Pointers of EntryOddPointer: outside the banks, a fourth byte not 0, the
// internal header and its title, the tables, past a short image's end, the
// last bank's end, the expansion's first banks.
constexpr uint32_t kOddPointers[16] = {
    0x123456, 0x01C10000, 0xC0FFB0, 0xC0FFC0, 0xCE62EE, 0xCE6514, 0xD59589, 0xD60000,
    0xF00000, 0xFFFFFF,   0xF0FFF0, 0xF10000, 0xC20000, 0xC35555, 0xBFFFFF, 0xC00000,
};

// One form's image (with a copier header or without), made once; a case's
// writes into it are recorded and put back after the case, the same in the
// image the import runs on, `rom`, which holds the same bytes.
struct Image
{
    Bytes file;
    MemoryFile rom;
    size_t baseLength = 0;
    // What each write of the case found there, in the order written.
    std::vector<std::pair<size_t, Bytes>> changed;
    RomMap map{kCopierHeaderSize};
    // The addresses of the streams that were placed, in the case's order.
    std::vector<uint32_t> streams;
    std::vector<uint8_t> sizeValues;
};

void Put(Image& image, int64_t at, const uint8_t* bytes, size_t count)
{
    const auto from = image.file.begin() + static_cast<std::ptrdiff_t>(at);
    image.changed.emplace_back(static_cast<size_t>(at), Bytes(from, from + static_cast<std::ptrdiff_t>(count)));
    std::copy(bytes, bytes + count, from);
}

void PutLittleEndian(Image& image, int64_t at, uint32_t value, int count)
{
    uint8_t bytes[4];
    for (int k = 0; k < count; ++k)
        bytes[k] = static_cast<uint8_t>(value >> (8 * k));
    Put(image, at, bytes, static_cast<size_t>(count));
}

void PutLittleEndian(Bytes& file, int64_t at, uint32_t value, int count)
{
    for (int k = 0; k < count; ++k)
        file[static_cast<size_t>(at + k)] = static_cast<uint8_t>(value >> (8 * k));
}

// The case's image in `rom` too: its length, and every run the case wrote.
void CopyIntoRom(Image& image)
{
    image.rom.bytes.resize(image.file.size(), 0);
    for (const auto& [at, old] : image.changed)
        std::copy(image.file.begin() + static_cast<std::ptrdiff_t>(at),
                  image.file.begin() + static_cast<std::ptrdiff_t>(at + old.size()),
                  image.rom.bytes.begin() + static_cast<std::ptrdiff_t>(at));
    image.rom.position = 0;
    image.rom.error = false;
}

// The form's image as it was made, in both: the case's runs put back, the
// newest first, and the length.
void PutBack(Image& image)
{
    for (auto run = image.changed.rbegin(); run != image.changed.rend(); ++run)
    {
        std::copy(run->second.begin(), run->second.end(), image.file.begin() + static_cast<std::ptrdiff_t>(run->first));
        std::copy(run->second.begin(), run->second.end(),
                  image.rom.bytes.begin() + static_cast<std::ptrdiff_t>(run->first));
    }
    image.changed.clear();
    image.file.resize(image.baseLength);
    image.rom.bytes.resize(image.baseLength);
}

uint32_t PaletteWord(uint8_t seed, int number, int index)
{
    const uint32_t red = (seed + number * 5 + index * 3) & 31u;
    const uint32_t green = ((seed ^ number) + index) & 31u;
    const uint32_t blue = (number * index + seed * 3) & 31u;
    return red | green << 5 | blue << 10;
}

// Writes the case into its form's image, whose buffers are kept from input
// to input: an image of megabytes copied afresh each time would cost more
// than the import itself.
void BuildImage(const ImportCase& c, const Fixtures& fixtures, Image& image)
{
    const uint32_t header = c.copierHeader ? kCopierHeaderSize : 0;
    const uint32_t expansionBytes = c.expanded ? c.expansionLength % (kMostExpansionBytes / 4 + 1) * 4 : 0;
    image.file.resize(image.baseLength + expansionBytes, 0);
    image.streams.clear();
    image.sizeValues.clear();
    image.map = RomMap(header);
    const RomMap& map = image.map;

    for (const CaseExpansionByte& byte : c.expansionBytes)
        if (expansionBytes > 0)
            Put(image, map.FileOffsetOf(kExpansionStart + byte.where % expansionBytes), &byte.value, 1);

    for (const CaseStream& stream : c.streams)
    {
        const SlotStream slot = StreamOf(stream, fixtures);
        const Region region = RegionOf(stream.region, expansionBytes);
        const uint32_t room = region.end - region.first;
        if (slot.bytes.empty() || slot.bytes.size() > room)
            continue;
        const uint32_t at = region.first + stream.where % (room - static_cast<uint32_t>(slot.bytes.size()) + 1);
        Put(image, map.FileOffsetOf(at), slot.bytes.data(), slot.bytes.size());
        image.streams.push_back(kFirstBankAddress + at);
        image.sizeValues.push_back(slot.sizeValue);
    }

    const size_t placed = image.streams.size();
    for (int entry = 0; entry < kCaseEntries; ++entry)
    {
        const uint8_t choice = c.entries[static_cast<size_t>(entry)];
        const int n = choice >> 3;
        uint32_t pointer = 0;
        uint8_t sizeValue = 0;
        switch (choice & 7)
        {
        case EntryWithNothing:
            break;
        case EntryOddPointer:
            pointer = kOddPointers[n % 16];
            sizeValue = 1;
            break;
        case EntryInsideStream:
            if (placed > 0)
            {
                pointer = image.streams[0] + static_cast<uint32_t>(n) + 1;
                sizeValue = 1;
            }
            break;
        case EntryOfStreamSized:
            if (placed > 0)
            {
                pointer = image.streams[static_cast<size_t>(n & 3) % placed];
                sizeValue = static_cast<uint8_t>(n >> 2);
            }
            break;
        default:
            if (placed > 0)
            {
                pointer = image.streams[static_cast<size_t>(n) % placed];
                sizeValue = image.sizeValues[static_cast<size_t>(n) % placed];
            }
            break;
        }
        PutLittleEndian(image, map.EntryOffset(entry), pointer, 4);
        Put(image, map.EntryOffset(entry) + 4, &sizeValue, 1);
    }

    for (const CaseEnemy& enemy : c.enemies)
    {
        const int64_t at = map.EnemyOffset(enemy.number % kEnemyCount);
        PutLittleEndian(image, at + kEnemyPictureField, enemy.picture, 2);
        Put(image, at + kEnemyPaletteField, &enemy.palette, 1);
    }
    for (int number = 0; number < kPaletteCount; ++number)
        for (int index = 0; index < 16; ++index)
            PutLittleEndian(image, map.PaletteOffset(number) + 2 * index, PaletteWord(c.paletteSeed, number, index), 2);
}

// The case's picture.
struct CasePicture
{
    int width = 32;
    int height = 32;
    const ImportCase* c = nullptr;

    uint8_t Pixel(int x, int y) const
    {
        const size_t index = static_cast<size_t>(y * width + x);
        const uint8_t pair = index / 2 < c->pixels.size() ? c->pixels[index / 2] : 0;
        return index % 2 == 0 ? pair >> 4 : pair & 0x0F;
    }
    // Colour i as 0x00RRGGBB: low bits that 8 -> 5 bits drops included.
    uint32_t Colour(int i) const
    {
        const uint32_t seed = c->colourSeed;
        const uint32_t red = (seed * 7 + static_cast<uint32_t>(i) * 17 + 3) & 0xFF;
        const uint32_t green = (seed * 3 + static_cast<uint32_t>(i) * 29 + 5) & 0xFF;
        const uint32_t blue = (static_cast<uint32_t>(i * i) * 11 + seed) & 0xFF;
        return red << 16 | green << 8 | blue;
    }
};

CasePicture PictureOf(const ImportCase& c)
{
    static const int sizes[kCasePictureSizes][2] = {{32, 32}, {64, 32}, {32, 64}, {24, 32}};
    const int* size = sizes[c.pictureSize % kCasePictureSizes];
    return {size[0], size[1], &c};
}

// The case's picture as a front end hands it in: read from a bitmap's bytes.
void ReadAsBitmap(const CasePicture& picture, Picture& value)
{
    BmpDescription description;
    description.width = picture.width;
    description.height = picture.height;
    description.pixel = [&picture](int x, int y) { return picture.Pixel(x, y); };
    description.colour = [&picture](int i) { return picture.Colour(i); };
    const Bytes bytes = MakeBmp(description);
    Require(ReadPictureBytes(bytes.data(), bytes.size(), "case.bmp", value).code == PictureReadCode::Ok,
            "the case's bitmap was not read");
}

uint32_t RequestAddress(const ImportCase& c, const Image& image)
{
    const uint32_t a = c.address;
    const RomMap& map = image.map;
    const int64_t length = static_cast<int64_t>(image.file.size());
    const uint32_t anywhere = kFirstBankAddress + a % static_cast<uint32_t>(length - map.HeaderSize());
    // At most 2 KiB before or after the end: a stream that reaches past it,
    // or one behind a gap of zeros, which a longer one would make cost more
    // than all the rest of an input.
    const uint32_t nearEnd =
        map.FileOffsetToSnes(length) + static_cast<uint32_t>(static_cast<int32_t>(a & 0xFFF) - 0x800);
    const size_t placed = image.streams.size();
    switch (c.addressChoice % 5)
    {
    case AddressNearStream:
        if (placed == 0)
            return anywhere;
        return image.streams[(a >> 24) % placed] + static_cast<uint32_t>(static_cast<int8_t>(a & 0xFF));
    case AddressNearTable:
    {
        const FileRange tables[4] = {map.SpriteTable(), map.PaletteTable(), map.EnemyTable(), map.InternalHeader()};
        return map.FileOffsetToSnes(tables[(a >> 24) % 4].start) - 0x800 + (a & 0xFFF);
    }
    case AddressNearEnd:
        return nearEnd;
    case AddressInExpansion:
        if (!c.expanded)
            return nearEnd;
        return kFreeSpaceStart + a % static_cast<uint32_t>(length - map.FileOffsetOf(kExpansionStart) + 0x800);
    default:
        return anywhere;
    }
}

int RequestPalette(const ImportCase& c)
{
    return c.palette <= kPaletteCount ? c.palette : -1;
}

// The bytes the graphics of each entry take in `file`, as the format has it:
// a size value not 0, a pointer $00C00000 to $00FFFFFF inside the file, a
// stream there that decodes without a fault; empty otherwise.
std::vector<FileRange> GraphicsOfEntries(const Bytes& file, const RomMap& map)
{
    std::vector<FileRange> graphics(kSpriteEntryCount);
    for (int entry = 0; entry < kSpriteEntryCount; ++entry)
    {
        const int64_t at = map.EntryOffset(entry);
        uint32_t pointer = 0;
        for (int k = 0; k < 4; ++k)
            pointer |= uint32_t{file[static_cast<size_t>(at + k)]} << (8 * k);
        if (file[static_cast<size_t>(at + 4)] == 0 || pointer < kFirstBankAddress || pointer > kLastBankAddress)
            continue;
        const int64_t offset = map.SnesToFileOffset(pointer);
        if (offset >= static_cast<int64_t>(file.size()))
            continue;
        const DecodedStream measured = MeasureStream(file.data(), file.size(), static_cast<size_t>(offset));
        if (measured.fault == StreamFault::None)
            graphics[static_cast<size_t>(entry)] = {offset, offset + static_cast<int64_t>(measured.streamBytes)};
    }
    return graphics;
}

uint32_t PointerOf(const Bytes& file, const RomMap& map, int entry)
{
    uint32_t pointer = 0;
    for (int k = 0; k < 4; ++k)
        pointer |= uint32_t{file[static_cast<size_t>(map.EntryOffset(entry) + k)]} << (8 * k);
    return pointer;
}

// The outcomes a request of this case may have before its place is looked at.
void CheckOutcomeFitsRequest(const ImportPlan& plan, const CasePicture& picture, int palette)
{
    const ImportOutcome outcome = plan.outcome;
    if (palette == kPaletteCount)
    {
        Require(outcome == ImportOutcome::BadPalette, "palette 32 was not refused");
        return;
    }
    Require(outcome != ImportOutcome::BadPalette && outcome != ImportOutcome::BitmapRefused,
            "a good palette or bitmap was refused");
    Require((outcome == ImportOutcome::WrongSize) == (picture.width == 24), "a picture's size judged wrongly");
    Require(!plan.written.Failed(), "an import failed to read or write a file in memory");
    Require(outcome != ImportOutcome::CutShort, "an image of the game's length was taken for one cut short");
}

// Where a done import put its stream: inside the banks, over no table, no
// internal header and no other entry's graphics, and where the placement
// allows.
void CheckPlace(const ImportPlan& plan, const Image& image, const ImportRequest& request, const FileRange& run,
                const std::vector<int>& sharing)
{
    const RomMap& map = image.map;
    const Bytes& file = image.file;
    Require(plan.firstAddress >= kFirstBankAddress &&
                int64_t{plan.firstAddress} + run.end - run.start - 1 <= kLastBankAddress &&
                plan.lastAddress == plan.firstAddress + (run.end - run.start) - 1,
            "the stream lies outside banks C0 to FF");
    for (const FileRange& table : {map.SpriteTable(), map.PaletteTable(), map.EnemyTable(), map.InternalHeader()})
        Require(!table.Overlaps(run), "the stream was written over a table or the internal header");

    const std::vector<FileRange> graphics = GraphicsOfEntries(file, map);
    const bool inPlace = request.placement == Placement::InPlace;
    for (int entry = 0; entry < kSpriteEntryCount; ++entry)
    {
        const bool shares = std::find(sharing.begin(), sharing.end(), entry) != sharing.end();
        if (entry != request.entry && !(inPlace && shares))
            Require(!graphics[static_cast<size_t>(entry)].Overlaps(run),
                    "the stream was written over another entry's graphics");
    }

    const FileRange own = sharing.empty() ? graphics[static_cast<size_t>(request.entry)] : FileRange{};
    const int64_t expansion = map.FileOffsetOf(kExpansionStart);
    const auto isFree = [&](int64_t at) {
        return at >= static_cast<int64_t>(file.size()) || (at >= expansion && file[static_cast<size_t>(at)] == 0) ||
               (own.start <= at && at < own.end);
    };
    switch (request.placement)
    {
    case Placement::InPlace:
    {
        const FileRange old = graphics[static_cast<size_t>(request.entry)];
        Require(plan.firstAddress == PointerOf(file, map, request.entry) && old.start == run.start &&
                    run.end <= old.end,
                "in place, but not over the entry's own stream");
        break;
    }
    case Placement::AtAddress:
        Require(plan.firstAddress == request.address, "not at the address asked for");
        if (!request.overwrite)
            for (int64_t at = run.start; at < run.end; ++at)
                Require(isFree(at), "a byte that is not free was written over without the word to");
        break;
    case Placement::FreeSpace:
        Require(run.start >= expansion && run.end <= static_cast<int64_t>(file.size()) &&
                    plan.firstAddress / kBankBytes == plan.lastAddress / kBankBytes,
                "free space outside the expansion, past the file or across a bank");
        for (int64_t at = run.start; at < run.end; ++at)
            Require(file[static_cast<size_t>(at)] == 0, "free space over a byte that is not zero");
        break;
    }
}

// What the file holds after a done import outside its stream: the image as
// it was, grown with zeros to the stream's end, with the entry's pointer
// and size value, in place those of the entries that share it, and the
// palette asked for.
void MakeExpectedFile(const Image& image, const Bytes& after, const FileRange& run, const ImportPlan& plan,
                      const ImportRequest& request, const std::vector<int>& sharing, const CasePicture& picture,
                      Bytes& expected)
{
    const RomMap& map = image.map;
    expected.assign(image.file.begin(), image.file.end());
    expected.resize(std::max(expected.size(), static_cast<size_t>(run.end)), 0);
    if (static_cast<int64_t>(after.size()) >= run.end)
        std::copy(after.begin() + run.start, after.begin() + run.end, expected.begin() + run.start);
    const uint8_t sizeValue = picture.width == 32 && picture.height == 32 ? 1 : picture.width == 64 ? 2 : 3;
    PutLittleEndian(expected, map.EntryOffset(request.entry), plan.firstAddress & 0xFFFFFF, 4);
    expected[static_cast<size_t>(map.EntryOffset(request.entry) + 4)] = sizeValue;
    if (request.placement == Placement::InPlace)
        for (int entry : sharing)
            expected[static_cast<size_t>(map.EntryOffset(entry) + 4)] = sizeValue;
    if (request.palette >= 0)
        for (int i = 0; i < 16; ++i)
        {
            const uint32_t colour = picture.Colour(i);
            const uint32_t word = (colour >> 19 & 31) | (colour >> 11 & 31) << 5 | (colour >> 3 & 31) << 10;
            PutLittleEndian(expected, map.PaletteOffset(request.palette) + 2 * i, word, 2);
        }
}

// Names the part of the image a stray byte lies in.
const char* WhereItLies(const Image& image, int64_t at, const std::vector<FileRange>& graphics)
{
    const RomMap& map = image.map;
    const auto inside = [at](const FileRange& range) { return range.start <= at && at < range.end; };
    if (inside(map.SpriteTable()))
        return "the import changed the pointer table outside its entries";
    if (inside(map.PaletteTable()))
        return "the import changed a palette it was not asked to write";
    if (inside(map.EnemyTable()))
        return "the import changed the enemy table";
    if (inside(map.InternalHeader()))
        return "the import changed the internal header";
    for (const FileRange& range : graphics)
        if (inside(range))
            return "the import changed another entry's stream";
    return "the import changed a byte outside its runs";
}

void CheckWrittenFile(const Image& image, const Bytes& after, const Bytes& expected)
{
    Require(after.size() == expected.size(), "the file's length is not the stream's end or its old length");
    if (after == expected)
        return;
    const auto differs = std::mismatch(after.begin(), after.end(), expected.begin());
    Require(false, WhereItLies(image, differs.first - after.begin(), GraphicsOfEntries(image.file, image.map)));
}

// The stream decodes, with the one decoder, to the picture's tiles: 32-byte
// planar tiles in 32 x 32 blocks, blocks and the tiles in them left to right,
// then top to bottom.
void CheckStream(const Bytes& after, const FileRange& run, const CasePicture& picture)
{
    const DecodedStream decoded = DecompressStream(after.data(), after.size(), static_cast<size_t>(run.start));
    Require(decoded.fault == StreamFault::None && static_cast<int64_t>(decoded.streamBytes) == run.end - run.start,
            "the written stream does not decode to its own length");
    Require(decoded.output.size() == static_cast<size_t>(picture.width * picture.height / 2),
            "the written stream decodes to a length other than the picture's");
    const int blocksAcross = picture.width / 32;
    for (size_t tile = 0; tile < decoded.output.size() / 32; ++tile)
    {
        const int block = static_cast<int>(tile / 16);
        const int inBlock = static_cast<int>(tile % 16);
        const int left = (block % blocksAcross) * 32 + (inBlock % 4) * 8;
        const int top = (block / blocksAcross) * 32 + (inBlock / 4) * 8;
        const uint8_t* planes = decoded.output.data() + 32 * tile;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
            {
                const int bit = 7 - c;
                const int index = (planes[2 * r] >> bit & 1) | (planes[2 * r + 1] >> bit & 1) << 1 |
                                  (planes[16 + 2 * r] >> bit & 1) << 2 | (planes[17 + 2 * r] >> bit & 1) << 3;
                Require(index == picture.Pixel(left + c, top + r), "the written stream shows another picture");
            }
    }
}

void CheckUndoAndRedo(EditJournal& journal, MemoryFile& rom, const Bytes& before, const Bytes& after)
{
    Require(journal.CanUndo(), "a done import is not in the journal");
    Require(journal.Undo(rom).outcome == JournalOutcome::Done, "Undo failed");
    Require(rom.bytes == before, "Undo did not give back the file as it was");
    Require(journal.Redo(rom).outcome == JournalOutcome::Done, "Redo failed");
    Require(rom.bytes == after, "Redo did not make the import's file again");
}

// The import of one case on its form's image; whatever it wrote is in `rom`.
void ImportCaseInto(const ImportCase& c, Image& image, EditJournal& journal)
{
    // Kept from input to input, as the images are.
    static Bytes expected;
    static Image grown;

    MemoryFile& rom = image.rom;
    const CasePicture picture = PictureOf(c);
    const RomIdentity identity = IdentifyRomImage(rom);
    Require(identity.kind == KindEarthBound && identity.map.HeaderSize() == image.map.HeaderSize() &&
                rom.bytes.size() == image.file.size(),
            "the image was not recognised with its copier header or without it");

    ImportRequest request;
    request.entry = c.entry % kSpriteEntryCount;
    ReadAsBitmap(picture, request.picture);
    request.placement = static_cast<Placement>(c.placement % 3);
    request.address = RequestAddress(c, image);
    request.palette = RequestPalette(c);
    request.overwrite = c.overwrite;
    request.expand = c.expand;
    const ImportPlan plan = ImportPicture(rom, identity.map, request, &journal);
    CheckOutcomeFitsRequest(plan, picture, request.palette);
    if (plan.outcome != ImportOutcome::Done)
    {
        Require(rom.bytes == image.file, "a refused import changed the file");
        Require(!journal.CanUndo(), "a refused import is in the journal");
        return;
    }

    // What the import planned on: the image, or the image grown to 4 MiB.
    const int64_t added = request.expand ? ExpansionBytes(image.map, static_cast<int64_t>(image.file.size())) : 0;
    Require(plan.expandedBy == added, "the import expanded by other than the expansion's bytes");
    const Image* before = &image;
    if (added > 0)
    {
        grown.file.assign(image.file.begin(), image.file.end());
        grown.file.resize(image.file.size() + static_cast<size_t>(added), 0);
        grown.map = image.map;
        before = &grown;
    }

    const int64_t start = before->map.SnesToFileOffset(plan.firstAddress);
    const FileRange run{start, start + static_cast<int64_t>(plan.streamBytes)};
    std::vector<int> sharing;
    const uint32_t pointer = PointerOf(before->file, before->map, request.entry);
    for (int entry = 0; entry < kSpriteEntryCount; ++entry)
        if (entry != request.entry && PointerOf(before->file, before->map, entry) == pointer)
            sharing.push_back(entry);

    CheckPlace(plan, *before, request, run, sharing);
    MakeExpectedFile(*before, rom.bytes, run, plan, request, sharing, picture, expected);
    CheckWrittenFile(*before, rom.bytes, expected);
    CheckStream(rom.bytes, run, picture);
    CheckUndoAndRedo(journal, rom, image.file, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Fixtures fixtures;
    // Each form's image, made once, with and without a copier header.
    static Image forms[2];
    const ImportCase c = ReadImportCase(data, size);
    Image& image = forms[c.copierHeader ? 1 : 0];
    if (image.baseLength == 0)
    {
        image.file = BaseImage(c.copierHeader);
        image.baseLength = image.file.size();
        image.rom.bytes = image.file;
    }

    BuildImage(c, fixtures, image);
    CopyIntoRom(image);
    EditJournal journal;
    ImportCaseInto(c, image, journal);
    // A done import's own runs taken back first; then the case's.
    if (journal.CanUndo())
        Require(journal.Undo(image.rom).outcome == JournalOutcome::Done, "Undo failed");
    PutBack(image);
    return 0;
}
