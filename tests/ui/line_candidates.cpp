// The texts of the windows' lines, from the edit layer on the fixture ROM
// and on the crowded copy it makes of it.
#include "line_candidates.h"

#include <algorithm>

#include "edit/edit_fixture.h"
#include "edit/entry_picture.h"
#include "edit/give_to_enemy.h"
#include "edit/insert_picture.h"
#include "edit/picture_import.h"
#include "game_gfx/colour.h"
#include "rom/enemy_table.h"
#include "support/bmp_file.h"
#include "support/game_rom.h"
#include "support/png_file.h"
#include "texts/enemy_texts.h"
#include "texts/import_texts.h"
#include "texts/insertion_texts.h"
#include "texts/palette_texts.h"
#include "texts/picture_texts.h"
#include "texts/words.h"

namespace {

// The sharers' stream, near the end of the 3 MiB image ($EFFFFF).
constexpr uint32_t kSharedStream = 0xEFFF00;

// A hash of the place: nothing to compress.
uint8_t NoisePixel(int x, int y)
{
    // The casts to unsigned make the products wrap round, where signed overflow would be
    // undefined. The same place gives the same value on every run, so the pictures built from it
    // are repeatable.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The shift binds tighter than the mask, so this takes bits 16 to 19 of the hash: a value from
    // 0 to 15, which fits a 4-bit pixel.
    return static_cast<uint8_t>(h >> 16 & 0x0F);
}

// Only 8-bit pictures get 256 colours; every other depth, 24 bits included, is described with 16.
// Neither depth nor compression is checked here, so callers can ask for headers an importer has to
// refuse.
Bytes Bmp(int32_t width, int32_t height, uint16_t bitCount = 4, uint32_t compression = 0,
          std::function<uint8_t(int, int)> pixel = MixedColour)
{
    BmpDescription description;
    description.width = width;
    description.height = height;
    description.bitCount = bitCount;
    description.compression = compression;
    description.pixel = std::move(pixel);
    description.colourCount = bitCount == 8 ? 256 : 16;
    return MakeBmp(description);
}

// A PNG of the largest size whose last pixel (255, 255) has `lastIndex`.
PngDescription LargestPng(unsigned lastIndex)
{
    PngDescription description;
    description.width = 256;
    description.height = 256;
    description.bitDepth = 8;
    description.pixel = [lastIndex](int x, int y) { return x == 255 && y == 255 ? lastIndex : 0u; };
    return description;
}

// In PNG, an upper-case first letter marks a chunk as critical, and a decoder that does not know
// such a chunk must not ignore it. It goes in at position 1, behind the header chunk, which has to
// stay first.
Bytes PngWithUnknownCriticalChunk()
{
    std::vector<PngChunk> chunks = MakePngChunks(PngDescription{});
    chunks.insert(chunks.begin() + 1, PngChunk{"WWWW", Bytes(4, 0)});
    return AssemblePng(chunks);
}

// An empty text means there was no line to show, so callers can pass every description on without
// testing it.
void Add(std::vector<std::string>& texts, const std::string& text)
{
    if (!text.empty())
        texts.push_back(text);
}

} // namespace

CrowdedRom MakeCrowdedRom(const TextWidth& nameWidth)
{
    CrowdedRom crowded;
    MemoryFile rom{GameRomImage()};
    const RomMap map(kCopierHeaderSize);
    const std::vector<EnemyEntry> table = EnemyTableIn(rom.bytes, map);

    // The three widest names first, then every enemy after the last of them.
    std::vector<int> byWidth(table.size());
    for (size_t n = 0; n < table.size(); ++n)
        byWidth[n] = static_cast<int>(n);
    std::vector<int> widths;
    for (size_t n = 0; n < table.size(); ++n)
        widths.push_back(nameWidth(EnemyText(static_cast<int>(n), table[n].name)));
    std::stable_sort(byWidth.begin(), byWidth.end(),
                     [&](int a, int b) { return widths[static_cast<size_t>(a)] > widths[static_cast<size_t>(b)]; });
    std::vector<int> widest(byWidth.begin(), byWidth.begin() + 3);
    std::sort(widest.begin(), widest.end());
    crowded.crowd = widest;
    for (int n = widest.back() + 1; n < kEnemyCount; ++n)
        crowded.crowd.push_back(n);

    for (int n = 0; n < kEnemyCount; ++n)
    {
        EnemyGiveRequest give;
        give.enemy = n;
        const bool inCrowd = std::find(crowded.crowd.begin(), crowded.crowd.end(), n) != crowded.crowd.end();
        if (inCrowd)
        {
            give.entry = crowded.shownEntry;
            give.palette = crowded.palette;
        }
        else
        {
            // No other enemy shows the entry or has the palette.
            const EnemyEntry& enemy = table[static_cast<size_t>(n)];
            if (EnemyPictureEntry(enemy) == crowded.shownEntry)
                give.entry = 0;
            if (enemy.palette == crowded.palette)
                give.palette = crowded.palette - 1;
        }
        if (give.entry || give.palette)
            GiveToEnemy(rom, map, give, nullptr);
    }

    // Entry 100's stream at the end of the file, with size value 255, and
    // entries 101 to 109 pointing at it too; entry 99 a 128 x 128 stream with
    // size value 255.
    ScratchFile flat(".bmp", MakePicture(32, 32, [](int, int) { return uint8_t{3}; }));
    ImportRequest import;
    import.entry = crowded.shownEntry;
    ReadPictureFile(flat.path(), import.picture);
    import.placement = Placement::AtAddress;
    import.address = kSharedStream;
    import.overwrite = true;
    const ImportPlan imported = ImportPicture(rom, map, import, nullptr);
    EXPECT_EQ(imported.outcome, ImportOutcome::Done) << DescribeImport(imported);
    crowded.sharedStream = kSharedStream;
    crowded.sharedStreamBytes = imported.streamBytes;
    Bytes image = rom.bytes;
    for (int entry = crowded.shownEntry; entry < kSpriteEntryCount; ++entry)
        image = WithEntry(image, entry, kSharedStream, 255);
    crowded.image = WithEntry(image, crowded.wrongLengthEntry, GameRomEntries()[26].pointer, 255);
    return crowded;
}

LinePictures::LinePictures()
{
    PngDescription notIndexed;
    notIndexed.colourType = 6;
    notIndexed.bitDepth = 16;
    PngDescription interlace;
    interlace.interlace = 255;
    PngDescription depth;
    depth.bitDepth = 16;
    PngDescription longPalette;
    longPalette.paletteEntries = 300;
    PngDescription filter;
    filter.filter = [](int) { return uint8_t{255}; };
    PngDescription outside = LargestPng(15);
    outside.paletteEntries = 15;
    // Truecolour in colours no palette holds: the longest refusal, naming three pixels.
    PngDescription truecolour;
    truecolour.width = 128;
    truecolour.height = 128;
    truecolour.colourType = 2;
    truecolour.bitDepth = 8;
    truecolour.paletteEntries = 0;
    truecolour.sample = [](int x, int y, int channel) { return unsigned{NoisePixel(x, y)} * 16 + 7 + channel; };
    const Bytes pictures[] = {
        Bmp(128, 128, 4, 0, NoisePixel),
        MakePicture(32, 32, [](int, int) { return uint8_t{3}; }),
        Bmp(256, 256),
        Bmp(48, 48),
        Bmp(300, 300),
        Bmp(8, 8, 24),
        Bmp(8, 8, 4, 2),
        Bmp(256, 256, 8, 0, [](int x, int y) { return static_cast<uint8_t>(x == 255 && y == 255 ? 255 : 0); }),
        Bmp(4, 4),
        PngWithUnknownCriticalChunk(),
        MakePng(notIndexed),
        MakePng(truecolour),
        MakePng(interlace),
        MakePng(depth),
        MakePng(longPalette),
        MakePng(filter),
        MakePng(LargestPng(255)),
        MakePng(outside),
    };
    for (const Bytes& picture : pictures)
        m_files.push_back(std::make_unique<ScratchFile>(picture[0] == 'B' ? ".bmp" : ".png", picture));
}

std::vector<std::string> LinePictures::All() const
{
    std::vector<std::string> paths;
    for (const auto& file : m_files)
        paths.push_back(file->path());
    // A path with no file made for it, for the texts about a picture that cannot be opened.
    paths.push_back(Noise() + ".missing");
    return paths;
}

std::vector<std::string> PictureLineTexts(const CrowdedRom& crowded)
{
    std::vector<std::string> texts;
    for (const Bytes* image : {&GameRomImage(), &crowded.image})
    {
        const RomMap map(kCopierHeaderSize);
        for (int entry = 0; entry < kSpriteEntryCount; ++entry)
        {
            EntryPicture picture = ReadEntryPictureIn(*image, map, entry);
            Add(texts, DescribeEntryPicture(picture));
            // In a palette none of its enemies has, of two digits; and, with
            // each enemy in a palette of its own, the most the line names.
            int unused = kPaletteCount - 1;
            while (std::find(picture.enemyPalettes.begin(), picture.enemyPalettes.end(), unused) !=
                   picture.enemyPalettes.end())
                --unused;
            Add(texts, DescribeShownPicture(picture, unused));
            for (size_t k = 0; k < picture.enemyPalettes.size(); ++k)
                picture.enemyPalettes[k] = 10 + static_cast<int>(k % 21);
            Add(texts, DescribeShownPicture(picture, kPaletteCount - 1));
        }
        const std::vector<EnemyEntry> table = EnemyTableIn(*image, map);
        for (size_t n = 0; n < table.size(); ++n)
        {
            Add(texts, EnemyWithoutPictureText(static_cast<int>(n), table[n]));
            // The same enemy showing the highest picture number there can be.
            EnemyEntry pastTheTable = table[n];
            pastTheTable.picture = 0xFFFF;
            Add(texts, EnemyWithoutPictureText(static_cast<int>(n), pastTheTable));
        }
    }
    return texts;
}

std::vector<std::string> ColourLineTexts(const TextWidth& width)
{
    uint16_t widest = 0;
    int widestWidth = -1;
    // Tries all 32768 colours of 15 bits. Starting from -1 lets the first one win whatever its
    // width, and on a tie the earlier word stays.
    for (uint32_t word = 0; word <= 0x7FFF; ++word)
    {
        const int w = width(ColourWordText(static_cast<uint16_t>(word)));
        if (w > widestWidth)
        {
            widestWidth = w;
            widest = static_cast<uint16_t>(word);
        }
    }
    std::vector<std::string> texts;
    for (int index = 0; index < kPaletteColours; ++index)
    {
        // The widest colour is paired with each index, which covers the worst case without listing
        // every colour for every index.
        texts.push_back(SwatchText(index, widest));
        for (int palette = 0; palette < kPaletteCount; ++palette)
            texts.push_back(SwatchText(index, GameRomColour(palette, index)));
    }
    return texts;
}

std::vector<std::string> InPlaceReasonTexts(const CrowdedRom& crowded, const LinePictures& pictures)
{
    std::vector<std::string> texts;
    // Of the crowded ROM, the entries it changed (from entry 99 on).
    for (const Bytes* image : {&GameRomImage(), &crowded.image})
    {
        const RomMap map(kCopierHeaderSize);
        const int first = image == &crowded.image ? crowded.wrongLengthEntry : 0;
        for (int entry = first; entry < kSpriteEntryCount; ++entry)
        {
            const EntryPicture current = ReadEntryPictureIn(*image, map, entry);
            if (current.problem != PictureProblem::None)
            {
                Add(texts, PictureProblemText(current));
                continue;
            }
            MemoryFile rom{*image};
            const ImportPlan plan =
                PlanImport(rom, map, Request(entry, pictures.Noise(), Placement::InPlace), nullptr, SumOf(rom, map));
            if (plan.outcome == ImportOutcome::InPlaceTooLong || plan.outcome == ImportOutcome::InPlaceUnreadable)
                Add(texts, DescribeImport(plan));
        }
    }
    return texts;
}

std::vector<std::string> ImportPlanTexts(const CrowdedRom& crowded, const LinePictures& pictures)
{
    const uint32_t addresses[] = {
        0xBFFFFF,
        0xFFFFF0,
        0xCE6300,
        0xC0FFB0,
        0xC30000,
        crowded.sharedStream,
        // Over the game's code up to the end of the file, and past it.
        crowded.sharedStream + static_cast<uint32_t>(crowded.sharedStreamBytes),
        0xF00000,
    };
    std::vector<ImportRequest> requests;
    for (const std::string& picture : pictures.All())
    {
        requests.push_back(Request(crowded.sharingEntry, picture, Placement::InPlace, 0, crowded.palette));
        requests.push_back(Request(crowded.sharingEntry, picture, Placement::FreeSpace, 0, crowded.palette));
        requests.push_back(requests.back());
        requests.back().expand = true;
        for (uint32_t address : addresses)
        {
            // Past the end the window expands the ROM in the same edit.
            requests.push_back(Request(crowded.sharingEntry, picture, Placement::AtAddress, address, crowded.palette));
            requests.push_back(Expanding(requests.back()));
        }
    }
    // In place over the shared stream: the nine others share it and show it.
    requests.push_back(Request(crowded.shownEntry, pictures.Flat(), Placement::InPlace, 0, crowded.palette));
    std::vector<std::string> texts;
    const RomMap map(kCopierHeaderSize);
    for (const ImportRequest& request : requests)
    {
        MemoryFile rom{crowded.image};
        Add(texts, ImportDialogLine(PlanImport(rom, map, request, nullptr, SumOf(rom, map))));
        // Without the palette written, matched to the palette on screen: a
        // picture in other colours is read index for index with the warning.
        ImportRequest matched = request;
        matched.matchPalette = matched.palette;
        matched.palette = -1;
        Add(texts, ImportDialogLine(PlanImport(rom, map, matched, nullptr, SumOf(rom, map))));
    }
    return texts;
}

std::vector<std::string> ConverterPlanTexts(const CrowdedRom& crowded, const LinePictures& pictures)
{
    // Out of range; over the shared stream and on past the end of the file;
    // the longest run past the end.
    const uint32_t addresses[] = {0xBFFFFF, 0xFFFFF0, crowded.sharedStream - 0xB000, 0xFF4000, 0xC00000};
    std::vector<std::string> texts;
    MemoryFile rom{crowded.image};
    const RomMap map(kCopierHeaderSize);
    for (const std::string& picture : pictures.All())
        for (uint32_t address : addresses)
            Add(texts, DescribePlan(PlanInsertPicture(rom, map, LoadBitmapFile(picture.c_str()), address)));
    return texts;
}
