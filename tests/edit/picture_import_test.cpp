// Importing pictures into the game-like fixture ROM: in place, at an
// address and in free space, each refusal in its order with nothing written,
// the palette and the sharing entries, Undo and Redo, and the streams read
// back with the one decoder.
#include "edit/picture_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>

#include "edit/picture_export.h"
#include "edit/rom_expansion.h"
#include "edit_fixture.h"
#include "game_gfx/picture_layout.h"
#include "io/file_failure.h"
#include "rom/enemy_table.h"
#include "rom/palette_table.h"
#include "support/png_file.h"
#include "texts/edit_names.h"
#include "texts/import_texts.h"
#include "texts/picture_file_texts.h"
#include "texts/picture_texts.h"
#include "texts/words.h"

#ifndef _WIN32
#include "support/file_size_limit.h"
#endif

namespace {

Rgb8 VividRgb(int i)
{
    const uint32_t colour = Vivid(i);
    return {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour)};
}

Bytes Bitmap(int32_t width, int32_t height, std::function<uint8_t(int, int)> pixel = MixedColour, uint16_t bitCount = 4)
{
    BmpDescription description;
    description.width = width;
    description.height = height;
    description.pixel = std::move(pixel);
    // An 8-bit bitmap's table of 256 colours: the 16 after them again.
    description.colour = [](int i) { return Vivid(i % 16); };
    description.bitCount = bitCount;
    description.colourCount = bitCount == 8 ? 256 : 16;
    return MakeBmp(description);
}

// The same picture as an indexed PNG of the tests' own making.
Bytes PngPicture(int32_t width, int32_t height, uint8_t bitDepth, uint8_t interlace,
                 std::function<uint8_t(int, int)> pixel = MixedColour)
{
    PngDescription description;
    description.width = static_cast<uint32_t>(width);
    description.height = static_cast<uint32_t>(height);
    description.bitDepth = bitDepth;
    description.interlace = interlace;
    description.paletteEntries = bitDepth == 8 ? 16 : 1 << bitDepth;
    description.pixel = [pixel](int x, int y) { return unsigned{pixel(x, y)}; };
    description.colour = Vivid;
    description.filter = [](int row) { return static_cast<uint8_t>(row % 5); };
    description.idatChunks = 3;
    description.ancillaryChunks = true;
    return MakePng(description);
}

uint8_t Flat(int, int)
{
    return 3;
}

// A pattern that does not compress: the stream is longer than the tiles.
uint8_t Noise(int x, int y)
{
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    return static_cast<uint8_t>((h ^ h >> 15) & 0x0F);
}

// The tiles of a picture drawn by `pixel`, in the game's block order.
Bytes TilesOf(int32_t width, int32_t height, const std::function<uint8_t(int, int)>& pixel)
{
    SpriteCanvas canvas;
    ClearCanvas(canvas);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.pixels[y * kCanvasSide + x] = pixel(x, y);
    return TilesInBlockOrder(canvas, *ShapeOfPicture(width, height));
}

std::vector<uint8_t> PixelsOf(int32_t width, int32_t height, const std::function<uint8_t(int, int)>& pixel)
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(pixel(x, y));
    return pixels;
}

// `image` with the 5 bytes of entry `entry` as an import writes them.
Bytes WithEntryWritten(Bytes image, size_t tableStart, int entry, uint32_t pointer, uint8_t sizeValue)
{
    const size_t at = tableStart + size_t{kSpriteEntrySize} * entry;
    const uint8_t bytes[5] = {static_cast<uint8_t>(pointer), static_cast<uint8_t>(pointer >> 8),
                              static_cast<uint8_t>(pointer >> 16), 0, sizeValue};
    std::copy(bytes, bytes + 5, image.begin() + static_cast<long>(at));
    return image;
}

Bytes WithBytes(Bytes image, size_t at, const Bytes& bytes)
{
    if (image.size() < at + bytes.size())
        image.resize(at + bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<long>(at));
    return image;
}

class PictureImportTest : public GameRomTest
{
protected:
    ImportPlan Import(int entry, const ScratchFile& bmp, Placement placement, uint32_t address = 0, int palette = -1,
                      bool overwrite = false, bool expand = false)
    {
        ImportRequest request = Request(entry, bmp.path(), placement, address, palette, overwrite);
        request.expand = expand;
        return ImportPicture(stream_, map_, request, &journal_);
    }
    // The file offset of the plan's place.
    size_t PlaceOf(const ImportPlan& plan) const { return At(plan.firstAddress - 0xBFFE00u); }
    // The stream an import wrote at its place, read with the one decoder.
    DecodedStream StreamAt(const ImportPlan& plan) const
    {
        const Bytes file = File();
        return DecompressStream(file.data(), file.size(), PlaceOf(plan));
    }
    // The bytes of the place as the file holds them.
    Bytes StreamBytes(const ImportPlan& plan) const
    {
        const Bytes file = File();
        const auto start = file.begin() + static_cast<long>(PlaceOf(plan));
        return Bytes(start, start + static_cast<long>(plan.streamBytes));
    }
    void Expand() { ASSERT_EQ(ExpandRom(stream_, map_, nullptr).outcome, ExpansionOutcome::Done); }
};

// The done-when of the import: every entry that can be shown, exported and
// imported back, gets a stream no longer than the one there that decodes to
// the same picture; in place it is the picture there, and nothing is
// written.
TEST_F(PictureImportTest, EveryPictureExportedAndImportedBackInPlaceFitsAndReadsTheSame)
{
    Expand();
    ScratchFile bmp(".bmp");
    int imported = 0;
    for (int entry = 0; entry < kSpriteEntryCount; ++entry)
    {
        const EntryPicture before = ReadEntryPicture(stream_, map_, entry);
        if (before.problem != PictureProblem::None)
            continue;
        SCOPED_TRACE("entry " + std::to_string(entry));
        ASSERT_EQ(ExportPicture(stream_, map_, entry, bmp.c_str()).outcome, ExportOutcome::Done);
        const Bytes file = File();
        const ImportPlan inPlace = Import(entry, bmp, Placement::InPlace);
        ASSERT_EQ(inPlace.outcome, ImportOutcome::Unchanged) << DescribeImport(inPlace);
        EXPECT_EQ(DescribeImport(inPlace), "unchanged: nothing written");
        EXPECT_TRUE(inPlace.runs.empty());
        EXPECT_FILE_EQ(file, File());
        EXPECT_LE(inPlace.streamBytes, before.streamBytes);
        // In free space, as asked, the import is made.
        const ImportPlan plan = Import(entry, bmp, Placement::FreeSpace);
        ASSERT_EQ(plan.outcome, ImportOutcome::Done) << DescribeImport(plan);
        EXPECT_EQ(plan.streamBytes, inPlace.streamBytes);
        const EntryPicture after = ReadEntryPicture(stream_, map_, entry);
        ASSERT_EQ(after.problem, PictureProblem::None) << PictureProblemText(after);
        EXPECT_EQ(after.pixels, before.pixels);
        EXPECT_EQ(after.streamBytes, plan.streamBytes);
        ++imported;
    }
    // Every entry that shows.
    EXPECT_EQ(imported, 106);
}

// The other done-when: a picture of each of the six sizes, imported with its
// palette, decodes from the ROM in the game's order to exactly its pixels
// and colours.
TEST_F(PictureImportTest, EachOfTheSixSizesWithItsPaletteReadsBackExactly)
{
    Expand();
    for (const PictureShape& shape : kPictureShapes)
    {
        SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
        ScratchFile bmp(".bmp", Bitmap(shape.width, shape.height));
        const int entry = 50 + shape.sizeValue;
        const int palette = 20 + shape.sizeValue;
        const Bytes before = File();
        const ImportPlan plan = Import(entry, bmp, Placement::FreeSpace, 0, palette);
        ASSERT_EQ(plan.outcome, ImportOutcome::Done) << DescribeImport(plan);
        EXPECT_EQ(plan.rawBytes, shape.decodedBytes);

        const DecodedStream decoded = StreamAt(plan);
        ASSERT_EQ(decoded.fault, StreamFault::None);
        EXPECT_EQ(decoded.streamBytes, plan.streamBytes);
        EXPECT_EQ(decoded.output, TilesOf(shape.width, shape.height, MixedColour)) << "not the game's block order";

        const EntryPicture picture = ReadEntryPicture(stream_, map_, entry);
        ASSERT_EQ(picture.problem, PictureProblem::None) << PictureProblemText(picture);
        EXPECT_EQ(picture.sizeValue, shape.sizeValue);
        EXPECT_EQ(picture.pixels, PixelsOf(shape.width, shape.height, MixedColour));
        Palette colours;
        ASSERT_TRUE(PaletteColoursIn(File(), map_, palette, colours));
        for (int i = 0; i < kPaletteColours; ++i)
            EXPECT_EQ(colours[static_cast<size_t>(i)], AsShown(VividRgb(i))) << "colour " << i;

        // Nothing else of the file changed: the stream, the entry, the palette.
        Bytes expected = WithBytes(before, PlaceOf(plan), StreamBytes(plan));
        expected = WithEntryWritten(expected, At(kSpriteTableStart), entry, plan.firstAddress, shape.sizeValue);
        Bytes paletteBytes;
        for (int i = 0; i < kPaletteColours; ++i)
        {
            const uint16_t word = Bgr555FromColour(VividRgb(i));
            paletteBytes.push_back(static_cast<uint8_t>(word));
            paletteBytes.push_back(static_cast<uint8_t>(word >> 8));
        }
        expected = WithBytes(expected, At(0xE6714) + size_t{32} * palette, paletteBytes);
        EXPECT_FILE_EQ(expected, File());
        EXPECT_EQ(EditName(journal_.UndoEdit()),
                  "import into Enemy pic " + std::to_string(entry) + " and palette " + std::to_string(palette));

        // The same picture from a PNG and from an 8-bit bitmap: the same file.
        const Bytes fromBitmap = File();
        for (const Bytes& same : {PngPicture(shape.width, shape.height, 4, shape.sizeValue % 2),
                                  Bitmap(shape.width, shape.height, MixedColour, 8)})
        {
            ASSERT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
            ScratchFile other(".png", same);
            const ImportPlan again = Import(entry, other, Placement::FreeSpace, 0, palette);
            ASSERT_EQ(again.outcome, ImportOutcome::Done) << DescribeImport(again);
            EXPECT_EQ(DescribeImport(again), DescribeImport(plan));
            EXPECT_FILE_EQ(fromBitmap, File());
        }
    }
}

// A PNG of each bit depth, interlaced or not, imports as the 4-bit bitmap of
// the same picture and colours does (black where the PNG's palette ends).
TEST_F(PictureImportTest, APngOfEveryBitDepthImportsAsTheSameBitmapDoes)
{
    Expand();
    for (uint8_t depth : {1, 2, 4, 8})
    {
        for (uint8_t interlace : {0, 1})
        {
            SCOPED_TRACE("depth " + std::to_string(depth) + ", interlace " + std::to_string(interlace));
            const int colours = depth == 8 ? 16 : 1 << depth;
            const auto pixel = [colours](int x, int y) { return static_cast<uint8_t>(MixedColour(x, y) % colours); };
            BmpDescription bitmap;
            bitmap.width = 64;
            bitmap.height = 32;
            bitmap.pixel = pixel;
            bitmap.colour = [colours](int i) { return i < colours ? Vivid(i) : 0u; };
            ScratchFile bmp(".bmp", MakeBmp(bitmap));
            ScratchFile png(".png", PngPicture(64, 32, depth, interlace, pixel));
            const Bytes before = File();
            ASSERT_EQ(Import(44, bmp, Placement::FreeSpace, 0, 12).outcome, ImportOutcome::Done);
            const Bytes fromBitmap = File();
            ASSERT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
            const ImportPlan plan = Import(44, png, Placement::FreeSpace, 0, 12);
            ASSERT_EQ(plan.outcome, ImportOutcome::Done) << DescribeImport(plan);
            EXPECT_FILE_EQ(fromBitmap, File());
            ASSERT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
            EXPECT_FILE_EQ(before, File());
        }
    }
}

TEST_F(PictureImportTest, InPlaceWritesTheSizeValueOfEveryEntrySharingThePointer)
{
    // Entry 33 shares entry 0's pointer; a flat 64 x 32 picture compresses
    // far below entry 0's 32 x 32 stream.
    ScratchFile bmp(".bmp", Bitmap(64, 32, Flat));
    const Bytes before = File();
    const uint32_t pointer = GameRomEntries()[0].pointer;
    const ImportPlan plan = Import(0, bmp, Placement::InPlace);
    ASSERT_EQ(plan.outcome, ImportOutcome::Done) << DescribeImport(plan);
    EXPECT_EQ(plan.sharing, std::vector<int>{kSharesEntry0});
    EXPECT_EQ(plan.firstAddress, pointer);
    EXPECT_EQ(DescribeImport(plan), "64 x 32: 1,024 bytes compressed to " + std::to_string(plan.streamBytes) + ", " +
                                        Address(pointer) + " to " + Address(plan.lastAddress) +
                                        ", in place; Enemy pic 33 shares it and shows it too");

    Bytes expected = WithBytes(before, PlaceOf(plan), StreamBytes(plan));
    expected = WithEntryWritten(expected, kSpriteTableStart, 0, pointer, 2);
    expected = WithEntryWritten(expected, kSpriteTableStart, kSharesEntry0, pointer, 2);
    EXPECT_FILE_EQ(expected, File());
    EXPECT_EQ(StreamAt(plan).output, TilesOf(64, 32, Flat));
    for (int entry : {0, kSharesEntry0})
        EXPECT_EQ(ReadEntryPicture(stream_, map_, entry).pixels, PixelsOf(64, 32, Flat)) << entry;
    // Entry 34 has entry 1's pointer and size value 0: it shares the stream
    // all the same, so an import into entry 1 in place gives it the new size
    // value too.
    const ImportPlan intoOne = Import(1, bmp, Placement::InPlace);
    ASSERT_EQ(intoOne.outcome, ImportOutcome::Done) << DescribeImport(intoOne);
    EXPECT_EQ(intoOne.sharing, std::vector<int>{kNoPicture});
    EXPECT_EQ(ReadEntryPicture(stream_, map_, kNoPicture).pixels, PixelsOf(64, 32, Flat));
}

// The places "At $" that are written, as a table. Free space (zero bytes
// from $F00000 up, bytes past the end of the file, the entry's own stream
// when no other entry shares it) is written as asked; any other byte, zeros
// below $F00000 included, is refused without the user's yes, writing
// nothing, and written with it. Each write is the whole file compared, and
// taken back by Undo.
TEST_F(PictureImportTest, AtAnAddressWritesFreeSpaceAndWhatTheUserSaysYesTo)
{
    ScratchFile mixed(".bmp", Bitmap(32, 64));
    ScratchFile flat(".bmp", Bitmap(32, 32, Flat));
    const Bytes& game = GameRomImage();
    Bytes expanded = game;
    expanded.resize(0x400200, 0);
    // Bank EF zeroed: zeros, but below $F00000.
    Bytes zerosBelow = game;
    std::fill(zerosBelow.begin() + 0x2F0200, zerosBelow.end(), 0);
    // Ten bytes of 0x11 at $F20000 of the expanded image.
    Bytes marked = expanded;
    std::fill(marked.begin() + 0x320200, marked.begin() + 0x32020A, 0x11);
    // Entry 42's stream (of the empty 32 x 32 picture: a few bytes, which a
    // 32 x 64 stream reaches past), copied to $C80000 and pointed at there.
    const GameRomEntry& own = GameRomEntries()[42];
    Bytes moved = WithEntry(game, 42, 0xC80000, own.sizeValue);
    std::copy(game.begin() + static_cast<long>(own.streamOffset),
              game.begin() + static_cast<long>(own.streamOffset + own.streamBytes), moved.begin() + 0x80200);
    const int64_t ownBytes = static_cast<int64_t>(own.streamBytes);

    struct Case
    {
        const char* name;
        const Bytes& image;
        int entry;
        const ScratchFile& bmp;
        uint32_t address;
        // The bytes not free, of a stream of `length` bytes there.
        std::function<int64_t(int64_t length)> notFree;
        // Past the end of the 3 MiB image: it is expanded to 4 MiB first.
        bool pastTheEnd;
    };
    const auto all = [](int64_t length) { return length; };
    const auto none = [](int64_t) { return int64_t{0}; };
    const Case cases[] = {
        {"the game's code or data", game, 12, mixed, 0xC80000, all, false},
        {"zeros below $F00000", zerosBelow, 12, mixed, 0xEF8000, all, false},
        {"16 bytes below $F00000, the rest past the end", game, 12, mixed, 0xEFFFF0,
         [](int64_t) { return int64_t{16}; }, true},
        {"zeros from $F00000 up", expanded, 12, mixed, 0xF10000, none, false},
        {"past the end", game, 12, mixed, 0xF10000, none, true},
        {"bytes that are not 0 from $F00000 up", marked, 12, mixed, 0xF1FFFC, [](int64_t) { return int64_t{10}; },
         false},
        {"the entry's own stream, which it alone uses", game, 5, flat, GameRomEntries()[5].pointer, none, false},
        {"8 bytes before the entry's own stream, and those behind it", moved, 42, mixed, 0xC80000 - 8,
         [ownBytes](int64_t length) { return length - std::min(ownBytes, length - 8); }, false},
        // Entry 34 has entry 1's pointer: the stream is not entry 1's alone.
        {"the entry's own stream, shared by one with no picture", game, 1, flat, GameRomEntries()[1].pointer, all,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UseImage(c.image);
        journal_.Clear();
        const Bytes before = File();
        if (c.pastTheEnd)
        {
            const ImportPlan refused = Import(c.entry, c.bmp, Placement::AtAddress, c.address);
            EXPECT_EQ(refused.outcome, ImportOutcome::ExpansionNeeded) << DescribeImport(refused);
            EXPECT_EQ(ImportFailureText(refused),
                      Address(c.address) + " to " + Address(refused.lastAddress) +
                          " lies past the end of the ROM: an import there expands the ROM to 4 MiB first, in the "
                          "same edit.");
            EXPECT_FILE_EQ(before, File());
            EXPECT_FALSE(journal_.CanUndo());
        }
        const ImportPlan asked = Import(c.entry, c.bmp, Placement::AtAddress, c.address, -1, false, c.pastTheEnd);
        const int64_t notFree = c.notFree(static_cast<int64_t>(asked.streamBytes));
        const std::string place = Address(c.address) + " to " + Address(asked.lastAddress);
        if (notFree > 0)
        {
            EXPECT_EQ(asked.outcome, ImportOutcome::NotFreeSpace) << DescribeImport(asked);
            EXPECT_EQ(asked.notFreeBytes, notFree);
            EXPECT_EQ(ImportFailureText(asked), place + " is not free space: " + GroupedDigits(notFree) +
                                                    " bytes of the game's code or data would be overwritten.");
            EXPECT_FILE_EQ(before, File());
            EXPECT_FALSE(journal_.CanUndo());
        }
        const ImportPlan plan =
            notFree > 0 ? Import(c.entry, c.bmp, Placement::AtAddress, c.address, -1, true, c.pastTheEnd) : asked;
        ASSERT_EQ(plan.outcome, ImportOutcome::Done) << DescribeImport(plan);
        EXPECT_EQ(plan.notFreeBytes, notFree);
        EXPECT_EQ(plan.firstAddress, c.address);
        EXPECT_EQ(plan.extendsBy, 0);
        EXPECT_EQ(plan.expandedBy, c.pastTheEnd ? 0x100000 : 0);
        const Bytes after = File();
        const bool isFlat = &c.bmp == &flat;
        Bytes expected = before;
        if (c.pastTheEnd)
            expected.resize(before.size() + 0x100000, 0);
        expected = WithBytes(expected, PlaceOf(plan), StreamBytes(plan));
        expected = WithEntryWritten(expected, kSpriteTableStart, c.entry, c.address, isFlat ? 1 : 3);
        EXPECT_FILE_EQ(expected, after);
        EXPECT_EQ(StreamAt(plan).output, isFlat ? TilesOf(32, 32, Flat) : TilesOf(32, 64, MixedColour));
        std::string line = (isFlat ? "32 x 32: 512 bytes" : "32 x 64: 1,024 bytes") + std::string(" compressed to ") +
                           GroupedDigits(static_cast<int64_t>(plan.streamBytes)) + ", " + place +
                           ", at the address given";
        if (notFree > 0)
            line += ", over " + GroupedDigits(notFree) + " bytes of the game's code or data";
        if (c.pastTheEnd)
            line += ", after expanding the ROM to 4 MiB";
        // (What the line goes on to say of entry 34 is not this test's.)
        EXPECT_EQ(DescribeImport(plan).substr(0, c.entry == 1 ? line.size() : std::string::npos), line);

        const JournalStep undone = journal_.Undo(stream_);
        EXPECT_EQ(undone.outcome, JournalOutcome::Done);
        EXPECT_EQ(undone.entryIndex, c.entry);
        EXPECT_FILE_EQ(before, File());
        const JournalStep redone = journal_.Redo(stream_);
        EXPECT_EQ(redone.entryIndex, c.entry);
        EXPECT_FILE_EQ(after, File());
    }
}

TEST_F(PictureImportTest, FreeSpaceNeedsTheExpansionAndTakesTheFirstRunInsideOneBank)
{
    ScratchFile bmp(".bmp", Bitmap(64, 64));
    const Bytes before = File();
    const ImportPlan refused = Import(20, bmp, Placement::FreeSpace);
    EXPECT_EQ(refused.outcome, ImportOutcome::NoFreeSpace);
    EXPECT_TRUE(refused.expandFirst);
    EXPECT_EQ(ImportFailureText(refused), "No free space for the picture's " +
                                              GroupedDigits(static_cast<int64_t>(refused.streamBytes)) +
                                              " bytes from $F00000 up.\nExpand the ROM first.");
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());

    Expand();
    const ImportPlan first = Import(20, bmp, Placement::FreeSpace);
    ASSERT_EQ(first.outcome, ImportOutcome::Done) << DescribeImport(first);
    EXPECT_EQ(first.firstAddress, 0xF00000u);
    const std::string line = DescribeImport(first);
    EXPECT_EQ(line.substr(line.size() - 15), ", in free space");
    // The next one goes behind it.
    const ImportPlan second = Import(21, bmp, Placement::FreeSpace);
    ASSERT_EQ(second.outcome, ImportOutcome::Done);
    EXPECT_EQ(second.firstAddress, 0xF00000u + first.streamBytes);
    // Entry 21's stream, which it alone uses, is not in the way of an import
    // into it; entry 20's is entry 36's too now, whose pointer is $F00000.
    EXPECT_EQ(Import(21, bmp, Placement::AtAddress, second.firstAddress).outcome, ImportOutcome::Done);
    const ImportPlan shared = Import(20, bmp, Placement::AtAddress, 0xF00000);
    EXPECT_EQ(shared.outcome, ImportOutcome::OverlapsGraphics);
    ASSERT_EQ(shared.overlaps.size(), 1u);
    EXPECT_EQ(shared.overlaps[0].entry, kPointerPastEnd);
}

// The import that asks for the expansion first: the same bytes as Expand
// then the import, written as one edit that one Undo takes back, the file's
// length included; the plan made on the expanded image says so.
TEST_F(PictureImportTest, ExpandsAndImportsAsOneEdit)
{
    ScratchFile bmp(".bmp", Bitmap(64, 64));
    for (bool withHeader : {true, false})
    {
        SCOPED_TRACE(withHeader ? "with a copier header" : "without one");
        UseForm(withHeader);
        const Bytes before = File();
        Expand();
        const ImportPlan twoSteps = Import(20, bmp, Placement::FreeSpace, 0, 5);
        ASSERT_EQ(twoSteps.outcome, ImportOutcome::Done) << DescribeImport(twoSteps);
        const Bytes expected = File();
        UseForm(withHeader);
        journal_.Clear();

        ImportRequest request = Request(20, bmp.path(), Placement::FreeSpace, 0, 5);
        request.expand = true;
        const ImportPlan planned = PlanImport(stream_, map_, request);
        EXPECT_EQ(planned.outcome, ImportOutcome::Done);
        EXPECT_FILE_EQ(before, File());
        const ImportPlan plan = ImportPicture(stream_, map_, request, &journal_);
        ASSERT_EQ(plan.outcome, ImportOutcome::Done) << DescribeImport(plan);
        EXPECT_EQ(plan.expandedBy, 0x100000);
        EXPECT_EQ(plan.firstAddress, 0xF00000u);
        EXPECT_EQ(plan.extendsBy, 0);
        EXPECT_FILE_EQ(expected, File());
        std::string line = DescribeImport(twoSteps);
        line.insert(line.find(", in free space") + 15, ", after expanding the ROM to 4 MiB");
        EXPECT_EQ(DescribeImport(plan), line);
        EXPECT_EQ(DescribeImport(planned), line);
        EXPECT_EQ(EditName(journal_.UndoEdit()), "expand the ROM and import into Enemy pic 20 and palette 5");

        EXPECT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(before, File());
        EXPECT_FALSE(journal_.CanUndo());
        const JournalStep redone = journal_.Redo(stream_);
        EXPECT_EQ(redone.outcome, JournalOutcome::Done);
        EXPECT_EQ(redone.entryIndex, 20);
        EXPECT_FILE_EQ(expected, File());

        // Once the ROM is 4 MiB, the request adds nothing and says nothing of it.
        journal_.Clear();
        const ImportPlan again = ImportPicture(stream_, map_, request, &journal_);
        ASSERT_EQ(again.outcome, ImportOutcome::Done);
        EXPECT_EQ(again.expandedBy, 0);
        EXPECT_EQ(File().size(), expected.size());
        EXPECT_EQ(DescribeImport(again).find("expanding"), std::string::npos);
        EXPECT_EQ(EditName(journal_.UndoEdit()), "import into Enemy pic 20 and palette 5");
    }
}

// At an address past the old end, the zeros before the stream and after it
// come from the expansion; a refusal expands nothing.
TEST_F(PictureImportTest, AnExpansionAroundAStreamPastTheOldEndAndARefusalThatExpandsNothing)
{
    ScratchFile bmp(".bmp", Bitmap(32, 32));
    ScratchFile wrongSize(".bmp", Bitmap(48, 48));
    const Bytes before = File();
    ImportRequest refused = Request(21, wrongSize.path(), Placement::FreeSpace);
    refused.expand = true;
    EXPECT_EQ(ImportPicture(stream_, map_, refused, &journal_).outcome, ImportOutcome::WrongSize);
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());

    ImportRequest request = Request(21, bmp.path(), Placement::AtAddress, 0xF12345);
    request.expand = true;
    const ImportPlan plan = ImportPicture(stream_, map_, request, &journal_);
    ASSERT_EQ(plan.outcome, ImportOutcome::Done) << DescribeImport(plan);
    EXPECT_EQ(plan.notFreeBytes, 0);
    const Bytes stream = StreamBytes(plan);
    Bytes expected = before;
    expected.resize(0x400200, 0);
    expected = WithEntryWritten(WithBytes(expected, 0xF12345 - 0xBFFE00, stream), kSpriteTableStart, 21, 0xF12345, 1);
    EXPECT_FILE_EQ(expected, File());
    EXPECT_EQ(EditName(journal_.UndoEdit()), "expand the ROM and import into Enemy pic 21");
    EXPECT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
    EXPECT_FILE_EQ(before, File());
    EXPECT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::Done);
    EXPECT_FILE_EQ(expected, File());
}

TEST_F(PictureImportTest, FreeSpaceGoesOnFromTheNextBankAndSkipsZerosInsideStreams)
{
    // An expanded image whose bank F0 is full but for its last 40 bytes;
    // entry 36 (pointer $F00000) shows no picture here, so that it takes none
    // of the bytes.
    Bytes image = WithEntry(GameRomImage(), kPointerPastEnd, 0xF00000, 0);
    image.resize(0x400200, 0);
    std::fill(image.begin() + 0x300200, image.begin() + 0x310200 - 40, 0x11);
    UseImage(image);
    ScratchFile flat(".bmp", Bitmap(32, 32, Flat));
    ScratchFile mixed(".bmp", Bitmap(128, 128));
    const ImportPlan small = Import(61, flat, Placement::FreeSpace);
    ASSERT_EQ(small.outcome, ImportOutcome::Done);
    ASSERT_LE(small.streamBytes, 40u);
    EXPECT_EQ(small.firstAddress, 0xF10000u - 40) << "the zeros at the end of bank F0 fit it";
    const ImportPlan big = Import(62, mixed, Placement::FreeSpace);
    ASSERT_EQ(big.outcome, ImportOutcome::Done);
    ASSERT_GT(big.streamBytes, 40u);
    EXPECT_EQ(big.firstAddress, 0xF10000u) << "a run across the banks was taken";

    // Entry 60's stream holds 32 zeros of a literal: they are not free.
    Bytes literalZeros = {0x1F};
    literalZeros.resize(33, 0);
    literalZeros.push_back(0xFF);
    std::fill(image.begin() + 0x300200, image.end(), 0x11);
    std::fill(image.begin() + 0x300300, image.begin() + 0x300400, 0);
    std::copy(literalZeros.begin(), literalZeros.end(), image.begin() + 0x300300);
    UseImage(WithEntry(image, 60, 0xF00100, 1));
    const ImportPlan behind = Import(61, flat, Placement::FreeSpace);
    ASSERT_EQ(behind.outcome, ImportOutcome::Done);
    EXPECT_EQ(behind.firstAddress, 0xF00100u + literalZeros.size());

    // A full 4 MiB ROM has no room, and expanding would not make any.
    std::fill(image.begin() + 0x300200, image.end(), 0x11);
    UseImage(image);
    const ImportPlan full = Import(61, flat, Placement::FreeSpace);
    EXPECT_EQ(full.outcome, ImportOutcome::NoFreeSpace);
    EXPECT_FALSE(full.expandFirst);
    EXPECT_EQ(ImportFailureText(full), "No run of " + GroupedDigits(static_cast<int64_t>(full.streamBytes)) +
                                           " bytes free inside one bank was found from $F00000 to $FFFFFF.");
}

TEST_F(PictureImportTest, AStreamAnotherEntryStillUsesIsInTheWay)
{
    ScratchFile bmp(".bmp", Bitmap(32, 32, Flat));
    const uint32_t shared = GameRomEntries()[0].pointer;
    const uint32_t alone = GameRomEntries()[5].pointer;
    // Entry 0's stream is entry 33's too; entry 5's is its own alone.
    const ImportPlan refused = Import(0, bmp, Placement::AtAddress, shared);
    EXPECT_EQ(refused.outcome, ImportOutcome::OverlapsGraphics);
    ASSERT_EQ(refused.overlaps.size(), 1u);
    EXPECT_EQ(refused.overlaps[0].entry, kSharesEntry0);
    const EntryGraphics& graphics = refused.overlaps[0];
    const uint32_t sharedLast = shared + static_cast<uint32_t>(graphics.range.end - graphics.range.start) - 1;
    EXPECT_EQ(ImportFailureText(refused), Address(shared) + " to " + Address(refused.lastAddress) +
                                              " overlaps the graphics of Enemy pic 33 (" + Address(shared) + " to " +
                                              Address(sharedLast) + ").");
    const ImportPlan own = Import(5, bmp, Placement::AtAddress, alone);
    EXPECT_EQ(own.outcome, ImportOutcome::Done) << DescribeImport(own);

    // Elsewhere, the sharing entry keeps the old picture, and says so.
    Expand();
    const ImportPlan moved = Import(0, bmp, Placement::FreeSpace);
    ASSERT_EQ(moved.outcome, ImportOutcome::Done);
    EXPECT_NE(DescribeImport(moved).find("; Enemy pic 33 keeps the old picture"), std::string::npos);
    EXPECT_EQ(ReadEntryPicture(stream_, map_, kSharesEntry0).pointer, shared);

    // An entry of the same pointer that shows no picture takes no bytes: the
    // place is over its pointer's stream only after the user's yes, and it
    // shows no picture before or after.
    UseImage(WithEntry(GameRomImage(), kNoPicture, alone, 0));
    EXPECT_EQ(Import(5, bmp, Placement::AtAddress, alone).outcome, ImportOutcome::NotFreeSpace);
    const ImportPlan over = Import(5, bmp, Placement::AtAddress, alone, -1, true);
    ASSERT_EQ(over.outcome, ImportOutcome::Done) << DescribeImport(over);
    const std::string line = DescribeImport(over);
    EXPECT_NE(line.find("; Enemy pic 34 still points there and still shows no picture"), std::string::npos) << line;
    EXPECT_EQ(line.find("keeps the old picture"), std::string::npos) << line;
    EXPECT_EQ(ReadEntryPicture(stream_, map_, kNoPicture).problem, PictureProblem::NoPicture);
}

struct RefusalCase
{
    const char* name;
    int entry;
    const char* bitmap;
    Placement placement;
    uint32_t address;
    int palette;
    ImportOutcome outcome;
    // The refusal's text; empty where the case checks only the outcome.
    std::string text;
    // The user's yes to bytes that are not free space.
    bool overwrite = false;
};

// Each refusal, with a later fault beside it where one can be, so that the
// order shows (every place below $F00000 is also not free space, and the
// user's yes to that overrides no refusal before it); not one byte written,
// nothing journalled.
TEST_F(PictureImportTest, RefusesInOrderAndWritesNothing)
{
    BmpDescription compressed;
    compressed.compression = 2;
    ScratchFile rle(".bmp", MakeBmp(compressed));
    ScratchFile odd(".bmp", Bitmap(100, 50));
    ScratchFile flat(".bmp", Bitmap(32, 32, Flat));
    ScratchFile noise(".bmp", Bitmap(128, 128, Noise));
    ScratchFile truecolourBitmap(".bmp", Bitmap(32, 32, Flat, 24));
    PngDescription truecolour;
    truecolour.colourType = 6;
    truecolour.bitDepth = 8;
    truecolour.paletteEntries = 0;
    ScratchFile truecolourPng(".png", MakePng(truecolour));
    ScratchFile missing(".png");
    std::remove(missing.c_str());
    const std::map<std::string, const ScratchFile*> bitmaps = {
        {"rle", &rle},
        {"odd", &odd},
        {"flat", &flat},
        {"noise", &noise},
        {"24-bit", &truecolourBitmap},
        {"RGBA PNG", &truecolourPng},
    };
    const uint32_t entry7 = GameRomEntries()[7].pointer;
    const RefusalCase cases[] = {
        {"palette 32, and a refused bitmap", 1, "rle", Placement::AtAddress, 0x10, 32, ImportOutcome::BadPalette,
         "There is no palette 32: the palettes are 0 to 31."},
        {"a 24-bit bitmap not in the palette, at a bad address", 1, "24-bit", Placement::AtAddress, 0x10, -1,
         ImportOutcome::BitmapRefused,
         "1,024 pixels of the picture have colours that palette 8 does not hold; the first three: at 0, 0 #35D372 "
         "(nearest: colour 10, #63D663); at 1, 0 #35D372 (nearest: colour 10, #63D663); at 2, 0 #35D372 (nearest: "
         "colour 10, #63D663).\nChoose the palette with --match-palette, or write the picture's colours with "
         "--palette."},
        {"a truecolour PNG of 8 x 8 at a bad address", 1, "RGBA PNG", Placement::AtAddress, 0x10, -1,
         ImportOutcome::WrongSize,
         "The picture is 8 x 8.\nThe game's pictures are 32 x 32, 64 x 32, 32 x 64, 64 x 64, 128 x 64 or 128 x 128."},
        {"100 x 50 at a bad address", 1, "odd", Placement::AtAddress, 0x10, -1, ImportOutcome::WrongSize,
         "The picture is 100 x 50.\n"
         "The game's pictures are 32 x 32, 64 x 32, 32 x 64, 64 x 64, 128 x 64 or 128 x 128."},
        {"below bank C0", 1, "flat", Placement::AtAddress, 0xBFFFFF, -1, ImportOutcome::OutOfRange,
         "Address out of range.\nThe picture must fit between $C00000 and $FFFFFF."},
        {"past bank FF", 1, "noise", Placement::AtAddress, 0xFFF000, -1, ImportOutcome::OutOfRange, ""},
        {"in place of no picture", kNoPicture, "flat", Placement::InPlace, 0, -1, ImportOutcome::InPlaceUnreadable,
         "The picture cannot be imported in place.\nNo picture: the size value is 0."},
        {"in place of a damaged stream", kDamagedStream, "flat", Placement::InPlace, 0, -1,
         ImportOutcome::InPlaceUnreadable, ""},
        {"in place of a wrong length", kWrongLength, "flat", Placement::InPlace, 0, -1,
         ImportOutcome::InPlaceUnreadable,
         "The picture cannot be imported in place.\n"
         "The picture's stream decodes to 512 bytes; size value 4 (64 x 64) takes 2,048."},
        {"too long for the place", 1, "noise", Placement::InPlace, 0, -1, ImportOutcome::InPlaceTooLong, ""},
        {"over entries 7 and 8", 1, "noise", Placement::AtAddress, entry7 + 1, -1, ImportOutcome::OverlapsGraphics, ""},
        {"over the pointer table", 1, "flat", Placement::AtAddress, 0xCE62EE - 2, -1, ImportOutcome::OverlapsTable, ""},
        {"over the palettes", 1, "flat", Placement::AtAddress, 0xCE6913, -1, ImportOutcome::OverlapsTable, ""},
        {"over the enemy table", 1, "flat", Placement::AtAddress, 0xD59589 + 231 * 94 - 1, -1,
         ImportOutcome::OverlapsTable, ""},
        {"over the internal header", 1, "flat", Placement::AtAddress, 0xC0FFB0 - 2, -1, ImportOutcome::OverlapsTable,
         ""},
        {"over entries 7 and 8, with the yes", 1, "noise", Placement::AtAddress, entry7 + 1, -1,
         ImportOutcome::OverlapsGraphics, "", true},
        {"over the pointer table, with the yes", 1, "flat", Placement::AtAddress, 0xCE62EE - 2, -1,
         ImportOutcome::OverlapsTable, "", true},
        {"over the internal header, with the yes", 1, "flat", Placement::AtAddress, 0xC0FFFF, -1,
         ImportOutcome::OverlapsTable, "", true},
        {"not free space", 1, "flat", Placement::AtAddress, 0xC80000, -1, ImportOutcome::NotFreeSpace, ""},
    };
    const Bytes before = File();
    for (const RefusalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ImportPlan plan = Import(c.entry, *bitmaps.at(c.bitmap), c.placement, c.address, c.palette, c.overwrite);
        EXPECT_EQ(plan.outcome, c.outcome) << ImportFailureText(plan);
        if (!c.text.empty())
        {
            EXPECT_EQ(ImportFailureText(plan), c.text);
        }
        EXPECT_EQ(DescribeImport(plan), OneLine(ImportFailureText(plan)));
        EXPECT_FILE_EQ(before, File());
        EXPECT_FALSE(journal_.CanUndo());
    }
    // A file the picture readers refuse, and one that is not there, are
    // refused when the front end reads them, before any plan: the reader's
    // words, the path and the system's reason under it.
    ::Picture unread;
    EXPECT_EQ(PictureFileRefusalText(ReadPictureFile(rle.path(), unread)),
              "Bitmap is compressed. This program will load only uncompressed bitmap files.");
    const std::string noFile = PictureFileRefusalText(ReadPictureFile(missing.path(), unread));
    EXPECT_EQ(noFile.substr(0, noFile.find('\n')), missing.path() + " cannot be opened");
    EXPECT_NE(noFile.find('\n'), std::string::npos);

    struct TableCase
    {
        uint32_t address;
        const char* table;
    };
    for (const TableCase& c : {TableCase{0xCE62EC, "the pointer table ($CE62EE to $CE6513)"},
                               TableCase{0xCE6913, "the palettes ($CE6514 to $CE6913)"},
                               TableCase{0xD5EA5A, "the enemy table ($D59589 to $D5EA5A)"},
                               TableCase{0xC0FFAE, "the ROM's internal header ($C0FFB0 to $C0FFFF)"},
                               TableCase{0xC0FFFF, "the ROM's internal header ($C0FFB0 to $C0FFFF)"}})
    {
        const ImportPlan plan = Import(1, flat, Placement::AtAddress, c.address, -1, true);
        EXPECT_EQ(ImportFailureText(plan),
                  Address(c.address) + " to " + Address(plan.lastAddress) + " overlaps " + c.table + ".");
    }
    const ImportPlan over = Import(1, noise, Placement::AtAddress, entry7 + 1);
    ASSERT_GE(over.overlaps.size(), 2u);
    for (size_t i = 0; i < over.overlaps.size(); ++i)
        EXPECT_EQ(over.overlaps[i].entry, static_cast<int>(7 + i));
    const ImportPlan tooLong = Import(1, noise, Placement::InPlace);
    EXPECT_EQ(ImportFailureText(tooLong),
              "The picture cannot be imported in place: its stream takes " +
                  GroupedDigits(static_cast<int64_t>(tooLong.streamBytes)) + " bytes, the one there " +
                  GroupedDigits(static_cast<int64_t>(GameRomEntries()[1].streamBytes)) + ".");
}

TEST_F(PictureImportTest, WritesThePaletteOnlyWhenAskedAndNamesTheEnemiesItRecolours)
{
    ScratchFile bmp(".bmp", Bitmap(32, 32, Flat));
    // Entry 5 is shown by enemies 5 (palette 28) and 115; palette 28 is also
    // that of enemies 37, 69, 101 and 127.
    const Bytes before = File();
    const ImportPlan plan = Import(5, bmp, Placement::InPlace, 0, 28);
    ASSERT_EQ(plan.outcome, ImportOutcome::Done) << DescribeImport(plan);
    EXPECT_EQ(plan.recoloured, (std::vector<int>{37, 69, 101, 127}));
    EXPECT_EQ(plan.recolouredNames, (std::vector<std::string>{GameRomEnemyName(37), GameRomEnemyName(69),
                                                              GameRomEnemyName(101), GameRomEnemyName(127)}));
    // By name, as every line names enemies, three and how many more.
    const std::string line = DescribeImport(plan);
    EXPECT_EQ(line.substr(line.find(", in place")),
              ", in place; palette 28 written, which also colours Feisty Slime (37), Feisty Cactus (69), "
              "Glitch[01][52][6C][8B][AB][FF] (101) and 1 more");
    EXPECT_EQ(EditName(journal_.UndoEdit()), "import into Enemy pic 5 and palette 28");
    Palette colours;
    ASSERT_TRUE(PaletteColoursIn(File(), map_, 28, colours));
    EXPECT_EQ(colours[15], AsShown(VividRgb(15)));

    const JournalStep undone = journal_.Undo(stream_);
    EXPECT_EQ(undone.entryIndex, 5);
    EXPECT_FILE_EQ(before, File());
    const ImportPlan without = Import(5, bmp, Placement::InPlace);
    ASSERT_EQ(without.outcome, ImportOutcome::Done);
    EXPECT_TRUE(without.recoloured.empty());
    EXPECT_EQ(EditName(journal_.UndoEdit()), "import into Enemy pic 5");
    Bytes expected = WithBytes(before, PlaceOf(without), StreamBytes(without));
    expected = WithEntryWritten(expected, kSpriteTableStart, 5, without.firstAddress, 1);
    EXPECT_FILE_EQ(expected, File());
}

TEST_F(PictureImportTest, AFailedWriteLeavesTheFileAsItWas)
{
    ScratchFile bmp(".bmp", Bitmap(64, 64, Noise));
    const Bytes before = File();
    Reopen("rb");
    const ImportPlan readOnly = Import(3, bmp, Placement::AtAddress, 0xC80000, 4, true);
    EXPECT_EQ(readOnly.written.outcome, WriteOutcome::WriteFailed);
    EXPECT_NE(readOnly.written.reason, "");
    EXPECT_EQ(ImportFailureText(readOnly), "Error writing to the ROM file.\n" + readOnly.written.reason);
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());

#ifndef _WIN32
    // The stream that grows the file is cut short by the limit: what it
    // wrote is put back, the file's length included.
    Reopen("rb+");
    ImportPlan limited;
    {
        FileSizeLimit limit(before.size() + 100);
        limited = Import(3, bmp, Placement::AtAddress, 0xF00000 - 50, 4, true, true);
    }
    EXPECT_EQ(limited.written.outcome, WriteOutcome::WriteFailed);
    EXPECT_EQ(limited.written.reason, "File too large");
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());
    EXPECT_EQ(Import(3, bmp, Placement::AtAddress, 0xF00000 - 50, 4, true, true).outcome, ImportOutcome::Done);
#endif
}

TEST_F(PictureImportTest, AFileThatCannotBeReadIsAFailedReadNotAFailedWrite)
{
    ScratchFile bmp(".bmp", Bitmap(64, 64, Noise));
    const Bytes before = File();
    Reopen("ab");
    for (Placement placement : {Placement::InPlace, Placement::AtAddress, Placement::FreeSpace})
    {
        const ImportPlan plan = Import(3, bmp, placement, 0xC80000);
        EXPECT_EQ(plan.written.outcome, WriteOutcome::ReadFailed);
#ifndef _WIN32
        // The Windows C runtime names no reason for a read of a stream open for appending.
        EXPECT_EQ(ImportFailureText(plan), "Error reading the ROM file.\n" + SystemReason(EBADF));
#endif
    }
    EXPECT_FILE_EQ(before, rom_.Read());
    EXPECT_FALSE(journal_.CanUndo());
}

TEST_F(PictureImportTest, PlanImportTellsWhatImportWouldDoAndWritesNothing)
{
    ScratchFile bmp(".bmp", Bitmap(128, 64));
    const ImportRequest request = Request(22, bmp.path(), Placement::AtAddress, 0xC90000, 7, true);
    const Bytes before = File();
    const ImportPlan plan = PlanImport(stream_, map_, request);
    EXPECT_EQ(plan.outcome, ImportOutcome::Done);
    EXPECT_FILE_EQ(before, File());
    const ImportPlan done = ImportPicture(stream_, map_, request, &journal_);
    EXPECT_EQ(DescribeImport(done), DescribeImport(plan));
    EXPECT_EQ(done.streamBytes, plan.streamBytes);
}

} // namespace
