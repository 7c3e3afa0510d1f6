// The game-like fixture ROM.
#include "support/game_rom.h"

#include <algorithm>
#include <stdexcept>

#include "rom/enemy_table.h"
#include "rom/palette_table.h"
#include "rom/rom_file.h"
#include "rom/sprite_table.h"

namespace {

// Bytes in front of the cartridge's data. The cartridge offsets of the tables need this added to
// index the image, while the stream offsets below already include it.
constexpr size_t kHeader = 0x200;
constexpr size_t kImageLength = 0x300000 + kHeader;
constexpr size_t kFirstStreams = 0xD0200;
constexpr size_t kMoreStreams = 0x200200;
// VectorPictures throws unless it finds exactly this many, so a picture added to or taken from the
// directory needs this number changed too.
constexpr int kVectorEntries = 33;

// An entry is the pointer in four bytes, lowest first, then the size value. Only the image changes
// here; the matching GameRomEntry is the caller's business.
void PutEntry(Bytes& image, int index, uint32_t pointer, uint8_t sizeValue)
{
    const size_t at = kSpriteTableCartridgeStart + kHeader + size_t{kSpriteEntrySize} * index;
    for (int k = 0; k < 4; ++k)
        image[at + k] = static_cast<uint8_t>(pointer >> (8 * k));
    image[at + 4] = sizeValue;
}

// The cartridge's first byte has address 0xC00000, so file offset 0xD0200 becomes 0xCD0000. The
// offset must not lie inside the header.
uint32_t PointerOf(size_t fileOffset)
{
    return static_cast<uint32_t>(fileOffset - kHeader + 0xC00000);
}

// The image and what the tests should find in it. The two must agree entry by entry: PlaceStream
// updates both, and code that calls PutEntry directly has to set `entries` itself.
struct Fixture
{
    Bytes image;
    std::vector<GameRomEntry> entries;
};

// Places `stream` at `at`, for entry `index` showing `picture`.
void PlaceStream(Fixture& fixture, int index, const Bytes& stream, size_t at, uint8_t sizeValue, int picture)
{
    // The copy checks no bounds, so the whole stream must fit between `at` and the end of the
    // image.
    std::copy(stream.begin(), stream.end(), fixture.image.begin() + static_cast<long>(at));
    GameRomEntry& entry = fixture.entries[static_cast<size_t>(index)];
    entry = {PointerOf(at), sizeValue, picture, at, stream.size()};
    PutEntry(fixture.image, index, entry.pointer, sizeValue);
}

// Writes just the picture number, low byte first, and the palette number; the rest of the enemy's
// record keeps what the image already held.
void PutEnemy(Bytes& image, int enemy, uint16_t picture, uint8_t palette)
{
    const size_t at = kEnemyTableCartridgeStart + kHeader + size_t{kEnemyEntryBytes} * enemy;
    image[at + kEnemyPictureField] = static_cast<uint8_t>(picture & 0xFF);
    image[at + kEnemyPictureField + 1] = static_cast<uint8_t>(picture >> 8);
    image[at + kEnemyPaletteField] = palette;
}

// A name in the game's text code: each character of the table moved up by
// 0x30, '|' the party leader's name; the rest of the field 0x00.
std::vector<uint8_t> NameField(const std::string& name, std::vector<uint8_t> rawTail = {})
{
    std::vector<uint8_t> field;
    for (char c : name)
        field.push_back(c == '|' ? uint8_t{0xAC} : static_cast<uint8_t>(c + 0x30));
    field.insert(field.end(), rawTail.begin(), rawTail.end());
    // Pads a short name with zeros and would cut a longer one to the field's size. 'A', 0x41, is
    // stored as 0x71.
    field.resize(kEnemyNameBytes, 0x00);
    return field;
}

// Pairs the bytes put into the image with the text expected from them, so the expectation does not
// rest on decoding the field.
struct SpecialName
{
    int enemy;
    std::vector<uint8_t> field;
    const char* name;
};

// The list is built on the first call and never changes, so the pointers SpecialNameOf returns
// into it stay valid.
const std::vector<SpecialName>& SpecialNames()
{
    static const std::vector<SpecialName> names = {
        {kStarman, NameField("Starman"), "Starman"},
        {kStarman + 1, NameField("Starman Super"), "Starman Super"},
        {kStarman + 2, NameField("Starman DX"), "Starman DX"},
        {kLongName, NameField("Extraordinarily Long Name"), "Extraordinarily Long Name"},
        {kEmptyNameShown, NameField(""), ""},
        {kEmptyNameNotShown, NameField(""), ""},
        {kNameWithLeader, NameField("|'s Nightmare"), "|'s Nightmare"},
        {kOtherBytes, NameField("Glitch", {0x01, 0x52, 0x6C, 0x8B, 0xAB, 0xFF}), "Glitch[01][52][6C][8B][AB][FF]"},
        // Filled in with the filler's bytes behind the end byte below.
        {kBytesAfterEnd, NameField("Null Bug"), "Null Bug"},
        {kLowerCaseName, NameField("cute Li'l UFO"), "cute Li'l UFO"},
        {kSpitefulCrow, NameField("Spiteful Crow"), "Spiteful Crow"},
        {kSpitefulCrowAgain, NameField("Spiteful Crow"), "Spiteful Crow"},
    };
    return names;
}

// Null means that the enemy has an ordinary name; WrittenNameField and GameRomEnemyName both
// branch on that, which keeps the bytes and the expected text in step.
const SpecialName* SpecialNameOf(int enemy)
{
    for (const SpecialName& special : SpecialNames())
        if (special.enemy == enemy)
            return &special;
    return nullptr;
}

std::string OrdinaryName(int enemy)
{
    static const char* const adjectives[] = {"Angry",  "Bashful", "Cranky", "Dizzy", "Eerie", "Feisty",
                                             "Grumpy", "Hungry",  "Itchy",  "Jolly", "Kooky", "Lazy",
                                             "Moody",  "Nosy",    "Odd",    "Perky"};
    static const char* const nouns[] = {"Moth", "Robot", "Slime", "Crab",  "Cactus", "Hippie", "Sprout", "Gnat",
                                        "Tank", "Mole",  "Owl",   "Golem", "Wisp",   "Yeti",   "Bat",    "Clam"};
    // The adjective changes with every enemy and the noun after every sixteen, so numbers 0 to 255
    // give different names: 17 is "Bashful Robot".
    return std::string(adjectives[enemy % 16]) + " " + nouns[enemy / 16 % 16];
}

// The name field as written, before kBytesAfterEnd's filler.
std::vector<uint8_t> WrittenNameField(int enemy)
{
    const SpecialName* special = SpecialNameOf(enemy);
    return special != nullptr ? special->field : NameField(OrdinaryName(enemy));
}

size_t NameFieldOffset(int enemy)
{
    return kEnemyTableCartridgeStart + kHeader + size_t{kEnemyEntryBytes} * enemy + kEnemyNameField;
}

void PutEnemyName(Bytes& image, int enemy)
{
    const size_t at = NameFieldOffset(enemy);
    std::vector<uint8_t> field = WrittenNameField(enemy);
    if (enemy == kBytesAfterEnd)
    {
        // Past the end byte the field keeps the image's filler.
        const size_t end = std::string("Null Bug").size() + 1;
        std::copy(image.begin() + static_cast<long>(at + end), image.begin() + static_cast<long>(at + kEnemyNameBytes),
                  field.begin() + static_cast<long>(end));
    }
    std::copy(field.begin(), field.end(), image.begin() + static_cast<long>(at));
}

// Later steps overwrite earlier ones, so their order matters: filler first, then the streams and
// tables, and the exceptions among the enemies after the general rule they depart from.
Fixture MakeFixture()
{
    Fixture fixture;
    fixture.image.resize(kImageLength);
    // Neighbouring bytes differ by 7 and the pattern repeats only after 256 bytes, so data read
    // from a wrong place is unlikely to pass for zeros or for a constant fill.
    for (size_t i = 0; i < kImageLength; ++i)
        fixture.image[i] = static_cast<uint8_t>(i * 7 + 3);
    const char title[] = "EARTH BOUND    ";
    std::copy(title, title + kRomTitleLength, fixture.image.begin() + kRomTitleOffset);
    fixture.entries.resize(kSpriteEntryCount);

    const std::vector<VectorPicture>& pictures = VectorPictures();
    size_t at = kFirstStreams;
    // Entry k shows picture k, and the streams lie back to back without a gap.
    for (int k = 0; k < kVectorEntries; ++k)
    {
        const VectorPicture& picture = pictures[static_cast<size_t>(k)];
        PlaceStream(fixture, k, picture.optimal, at, static_cast<uint8_t>(picture.sizeValue), k);
        at += picture.optimal.size();
    }
    // The special entries' streams follow the first ones.
    fixture.entries[kSharesEntry0] = fixture.entries[0];
    PutEntry(fixture.image, kSharesEntry0, fixture.entries[0].pointer, fixture.entries[0].sizeValue);
    // A valid pointer with size value 0: the size alone decides that there is nothing to show.
    PutEntry(fixture.image, kNoPicture, fixture.entries[1].pointer, 0);
    fixture.entries[kNoPicture].pointer = fixture.entries[1].pointer;
    // The address lies below 0xC00000, where PointerOf puts the cartridge's first byte. The
    // picture number -1 marks an entry from which no picture is expected.
    PutEntry(fixture.image, kPointerOutsideBanks, 0x123456, 1);
    fixture.entries[kPointerOutsideBanks] = {0x123456, 1, -1, 0, 0};
    // 0xF00000 - 0xC00000 is 0x300000, the cartridge's length, so this is the first address past
    // its end.
    PutEntry(fixture.image, kPointerPastEnd, 0xF00000, 1);
    fixture.entries[kPointerPastEnd] = {0xF00000, 1, -1, 0, 0};
    const Bytes damaged = {0x01, 0xAA, 0xBB, 0x81, 0x00, 0x05, 0xFF};
    PlaceStream(fixture, kDamagedStream, damaged, at, 1, -1);
    // PlaceStream has just stored the 7 bytes placed, but a damaged stream has no length to
    // expect.
    fixture.entries[kDamagedStream].streamBytes = 0;
    at += damaged.size();
    const Bytes& small = pictures[0].optimal; // 32 x 32
    // The stream itself is intact and unpacks to a 32 x 32 picture; what makes the entry wrong is
    // the size value 4 beside it.
    PlaceStream(fixture, kWrongLength, small, at, 4, -1);
    fixture.entries[kWrongLength].streamBytes = small.size();
    at += small.size();
    PlaceStream(fixture, kSizeValue7, small, at, 7, 0);
    at += small.size();
    // Streams that ran on into the pointer table would overwrite entries written above, and the
    // tests would then fail for reasons hard to trace.
    if (at > kSpriteTableCartridgeStart + kHeader)
        throw std::runtime_error("the fixture's streams reach the pointer table");

    at = kMoreStreams;
    for (int index = 40; index < kSpriteEntryCount; ++index)
    {
        // The pictures repeat after 33 entries, each time with a stream of its own: entries 40 and
        // 73 both show picture 0 from different offsets.
        const int k = (index - 40) % kVectorEntries;
        const VectorPicture& picture = pictures[static_cast<size_t>(k)];
        PlaceStream(fixture, index, picture.optimal, at, static_cast<uint8_t>(picture.sizeValue), k);
        at += picture.optimal.size();
    }

    for (int number = 0; number < kPaletteCount; ++number)
        for (int index = 0; index < 16; ++index)
        {
            // Each palette takes 32 bytes, 16 colours of two bytes: colour 3 of palette 2 lies 64
            // + 6 = 70 bytes into the table.
            const size_t offset = kPaletteTableCartridgeStart + kHeader + size_t{32} * number + 2 * index;
            const uint16_t colour = GameRomColour(number, index);
            fixture.image[offset] = static_cast<uint8_t>(colour & 0xFF);
            fixture.image[offset + 1] = static_cast<uint8_t>(colour >> 8);
        }
    // Clears every enemy's picture and palette first; otherwise the filler in enemies not set
    // below would name pictures at random.
    for (int enemy = 0; enemy < kEnemyCount; ++enemy)
        PutEnemy(fixture.image, enemy, 0, 0);
    // The stored picture number is the entry's index plus one, which leaves 0 to mean no picture.
    // Enemy 7 shows entry 7 with palette 38 % 32 = 6.
    for (int enemy = 0; enemy < kSpriteEntryCount; ++enemy)
        PutEnemy(fixture.image, enemy, static_cast<uint16_t>(enemy + 1), static_cast<uint8_t>((5 * enemy + 3) % 32));
    PutEnemy(fixture.image, kShownByNoEnemy, 0, 0);
    // 0x40 is outside the range 0 to 31 that the other enemies' palettes keep to. Enemy 130,
    // below, shows the same entry with palette 9, and that is the one GameRomPaletteOf expects.
    PutEnemy(fixture.image, kFirstEnemyWithoutPalette, kFirstEnemyWithoutPalette + 1, 0x40);
    // Enemies 110 to 129 show entries 0 to 19 a second time. Entry 0 thus has palette 3 from enemy
    // 0 and 11 from enemy 110; the expected palette is the lower-numbered enemy's.
    for (int k = 0; k < 20; ++k)
        PutEnemy(fixture.image, 110 + k, static_cast<uint16_t>(k + 1), static_cast<uint8_t>((k + 11) % 32));
    PutEnemy(fixture.image, 130, kFirstEnemyWithoutPalette + 1, 9);
    for (int enemy = 0; enemy < kEnemyCount; ++enemy)
        PutEnemyName(fixture.image, enemy);
    return fixture;
}

// Built on first use and shared by all callers. If MakeFixture throws, the static stays
// uninitialised and the next call tries again.
const Fixture& TheFixture()
{
    static const Fixture fixture = MakeFixture();
    return fixture;
}

} // namespace

std::string VectorsDirectory()
{
    return VORLIN_VECTORS_DIR;
}

const std::vector<VectorPicture>& VectorPictures()
{
    static const std::vector<VectorPicture> pictures = [] {
        std::vector<VectorPicture> found = LoadVectorPictures(VectorsDirectory());
        // The fixture's entries and their expected pictures go by position in this list, so
        // sorting by name keeps them the same whatever order the pictures were loaded in.
        std::sort(found.begin(), found.end(),
                  [](const VectorPicture& a, const VectorPicture& b) { return a.name < b.name; });
        if (found.size() != kVectorEntries)
            throw std::runtime_error("expected 33 vector pictures in " + VectorsDirectory());
        return found;
    }();
    return pictures;
}

const Bytes& GameRomImage()
{
    return TheFixture().image;
}

const std::vector<GameRomEntry>& GameRomEntries()
{
    return TheFixture().entries;
}

// Restates by rule what MakeFixture wrote with PutEnemy, so a change there needs one here. The
// enemies come in ascending order: entry 5 gives 5 and 115.
std::vector<int> GameRomEnemiesOf(int index)
{
    std::vector<int> enemies;
    if (index < kSpriteEntryCount && index != kShownByNoEnemy)
        enemies.push_back(index);
    if (index < 20)
        enemies.push_back(110 + index);
    if (index == kFirstEnemyWithoutPalette)
        enemies.push_back(130);
    return enemies;
}

// The palette of the first enemy showing the entry whose palette number is usable, or 0 where no
// enemy shows it. It must follow the numbers in MakeFixture.
int GameRomPaletteOf(int index)
{
    if (index == kShownByNoEnemy)
        return 0;
    if (index == kFirstEnemyWithoutPalette)
        return 9;
    return (5 * index + 3) % 32;
}

// Taken from the finished image rather than from WrittenNameField, so for kBytesAfterEnd it
// includes the filler behind the end byte.
std::vector<uint8_t> GameRomEnemyNameBytes(int enemy)
{
    const auto field = GameRomImage().begin() + static_cast<long>(NameFieldOffset(enemy));
    return std::vector<uint8_t>(field, field + kEnemyNameBytes);
}

std::string GameRomEnemyName(int enemy)
{
    const SpecialName* special = SpecialNameOf(enemy);
    return special != nullptr ? special->name : OrdinaryName(enemy);
}

// Five bits a channel with red lowest. Palette 1, colour 2 has red 7, green 11 and blue 5, which
// makes 0x1567.
uint16_t GameRomColour(int number, int index)
{
    const int red = (3 * number + 2 * index) & 31;
    const int green = (5 * index + number) & 31;
    const int blue = (number + index * index) & 31;
    return static_cast<uint16_t>(red | green << 5 | blue << 10);
}

// Returns a copy in which everything lies 0x200 lower. The image must be at least that long, or
// the range would start past its end.
Bytes WithoutCopierHeader(const Bytes& image)
{
    return Bytes(image.begin() + kHeader, image.end());
}
