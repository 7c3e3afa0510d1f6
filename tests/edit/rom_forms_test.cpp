// The ROM's two forms as a differential table: every edit operation on the
// game-like fixture with its copier header and on the same image without it
// gives the same results, and the files after it differ by exactly the 512
// header bytes.
#include <gtest/gtest.h>

#include <functional>

#include "edit/apply_entry.h"
#include "edit/entry_graphics.h"
#include "edit/entry_picture.h"
#include "edit/extract_picture.h"
#include "edit/give_to_enemy.h"
#include "edit/insert_picture.h"
#include "edit/palette_edit.h"
#include "edit/picture_export.h"
#include "edit/picture_import.h"
#include "edit/rom_expansion.h"
#include "edit_fixture.h"
#include "io/byte_stream.h"
#include "rom/rom_open.h"
#include "texts/edit_names.h"
#include "texts/enemy_texts.h"
#include "texts/expansion_texts.h"
#include "texts/import_texts.h"
#include "texts/insertion_texts.h"
#include "texts/palette_texts.h"
#include "texts/picture_texts.h"
#include "texts/words.h"

namespace {

// Turns whatever an operation gives into one string, so that the test can compare any two runs
// with a single EXPECT_EQ. The helpers assert nothing themselves; a refusal is a result like any
// other and has to read the same in both forms.
class RomFormsTest : public GameRomTest
{
public:
    // The table's operations reach the open ROM through the test.
    using GameRomTest::File;
    using GameRomTest::journal_;
    using GameRomTest::map_;
    using GameRomTest::stream_;

    // Writes through the journal, so that a case can follow it with UndoRedo. The request's
    // `expand` is not set here, which is why the free space case has to expand the ROM as a step
    // of its own.
    ImportPlan Import(int entry, Placement placement, uint32_t address = 0, int palette = -1, bool overwrite = false)
    {
        return ImportPicture(stream_, map_, Request(entry, picture_.path(), placement, address, palette, overwrite),
                             &journal_);
    }
    // The journal's Undo, then Redo, in the result: whether Undo gave back
    // `before` and Redo what was there.
    std::string UndoRedo(const Bytes& before)
    {
        // The file is read before Undo changes it, and `back` is settled between the two steps:
        // once Redo has run, the state Undo left can no longer be seen.
        const Bytes after = File();
        const JournalStep undone = journal_.Undo(stream_);
        const bool back = File() == before;
        const JournalStep redone = journal_.Redo(stream_);
        // Outcomes go in as numbers next to the entry index Undo reported, so a step that ends
        // differently in one form changes the text even if the file's bytes agree.
        return " | undo " + std::to_string(static_cast<int>(undone.outcome)) + " " + std::to_string(undone.entryIndex) +
               (back ? " back" : " not back") + " | redo " + std::to_string(static_cast<int>(redone.outcome)) +
               (File() == after ? " again" : " not again");
    }
    // Gives the result's texts and then the whole bitmap. The string is built from a pair of
    // iterators, so zero bytes in the file are kept and a difference behind one is still found.
    std::string Exported(int entry, int palette)
    {
        ScratchFile out(".bmp");
        const PictureExport result = ExportPicture(stream_, map_, entry, out.c_str(), palette);
        const Bytes bmp = out.Read();
        return DescribeExport(result) + ExportFailureText(result) + " " + std::string(bmp.begin(), bmp.end());
    }

    // One picture file serves both runs of a case, so the source's path and pixels cannot be what
    // makes two results differ.
    ScratchFile picture_{".bmp", MakePicture(64, 32)};
};

using Operation = std::function<std::string(RomFormsTest&)>;

// One row of the table. The operation gets the test as an argument instead of capturing it, and
// must find everything it needs in the ROM that is open at that moment, since it runs once for
// each form.
struct FormCase
{
    const char* name;
    Operation operation;
};

// Runs each operation on a fresh headered image and then on a fresh headerless one. The texts must
// be equal, and so must the files once the header is put before the headerless one.
TEST_F(RomFormsTest, EveryOperationGivesTheSameResultsAndFilesThatDifferByTheHeader)
{
    const FormCase cases[] = {
        {"every entry's picture",
         [](RomFormsTest& t) {
             std::string text;
             for (int entry = 0; entry < kSpriteEntryCount; ++entry)
             {
                 // The pixels are added raw beside the description, so a picture decoded from a
                 // place 512 bytes off fails even where its size and outcome agree.
                 const EntryPicture picture = ReadEntryPicture(t.stream_, t.map_, entry);
                 text += DescribeEntryPicture(picture) + " " +
                         std::string(picture.pixels.begin(), picture.pixels.end()) + "\n";
             }
             return text;
         }},
        {"every entry's graphics",
         [](RomFormsTest& t) {
             // The whole file goes in, header included, and the map is what tells the two layouts
             // apart. Ranges are file offsets, so RangeText needs the map too if both forms are to
             // give one text.
             Bytes file;
             ReadWholeStream(t.stream_, file);
             std::string text;
             for (const EntryGraphics& graphics : AllEntryGraphics(file, t.map_))
                 text += EntryName(graphics.entry) + " " + RangeText(t.map_, graphics.range) + "\n";
             for (const GameTable& table : GameTables(t.map_))
                 text += std::string(GameTableName(table.kind)) + " " + RangeText(t.map_, table.range) + "\n";
             return text;
         }},
        {"the enemy list",
         [](RomFormsTest& t) {
             std::string text;
             for (const EnemyListItem& item : EnemyListItems(ReadEnemyTable(t.stream_, t.map_)))
                 text += std::to_string(item.number) + " " + item.text + "\n";
             return text;
         }},
        {"give an enemy a picture and a palette",
         [](RomFormsTest& t) {
             const Bytes before = t.File();
             EnemyGiveRequest request;
             request.enemy = kStarman;
             request.entry = 3;
             request.palette = 17;
             // UndoRedo ends with the edit made again, so the journal's next edit to undo is this
             // one before the call and after it, and its name can stand in the same expression.
             const EnemyGivePlan plan = GiveToEnemy(t.stream_, t.map_, request, &t.journal_);
             return DescribeEnemyGive(plan) + " " + EditName(t.journal_.UndoEdit()) + t.UndoRedo(before);
         }},
        {"export in its palette", [](RomFormsTest& t) { return t.Exported(15, -1); }},
        {"export in palette 30", [](RomFormsTest& t) { return t.Exported(26, 30); }},
        {"export refused", [](RomFormsTest& t) { return t.Exported(kDamagedStream, -1); }},
        {"import in place",
         [](RomFormsTest& t) {
             const Bytes before = t.File();
             return DescribeImport(t.Import(2, Placement::InPlace)) + t.UndoRedo(before);
         }},
        {"import at an address that is not free space, with the yes and a palette",
         [](RomFormsTest& t) {
             const Bytes before = t.File();
             return DescribeImport(t.Import(2, Placement::AtAddress, 0xC80000, 3, true)) + t.UndoRedo(before);
         }},
        {"import refused where it is not free space",
         [](RomFormsTest& t) { return DescribeImport(t.Import(2, Placement::AtAddress, 0xC80000)); }},
        {"import past the end",
         [](RomFormsTest& t) {
             const Bytes before = t.File();
             // $F12345 is 0x12345 bytes past the end of the 3 MiB fixture, which ends before
             // $F00000. In the file that is offset 0x312345, or 0x312545 behind a header, yet the
             // text must not show the difference.
             return DescribeImport(t.Import(2, Placement::AtAddress, 0xF12345)) + t.UndoRedo(before);
         }},
        {"import refused over a table",
         [](RomFormsTest& t) { return DescribeImport(t.Import(2, Placement::AtAddress, 0xCE6500)); }},
        {"import refused over the internal header, the yes given",
         [](RomFormsTest& t) { return DescribeImport(t.Import(2, Placement::AtAddress, 0xC0FFB0, -1, true)); }},
        {"import in free space, refused",
         [](RomFormsTest& t) { return DescribeImport(t.Import(2, Placement::FreeSpace)); }},
        {"expand, then import in free space",
         [](RomFormsTest& t) {
             const Bytes before = t.File();
             const std::string expanded =
                 ExpansionResultText(ExpandRom(t.stream_, t.map_, &t.journal_)) + t.UndoRedo(before);
             // Taken anew after the expansion: undoing the import has to lead back to the 4 MiB
             // file, not to the 3 MiB one in `before`.
             const Bytes beforeImport = t.File();
             return expanded + " " + DescribeImport(t.Import(2, Placement::FreeSpace)) + t.UndoRedo(beforeImport);
         }},
        {"expand, dry run", [](RomFormsTest& t) { return ExpansionResultText(PlanExpansion(t.stream_, t.map_)); }},
        {"palette read",
         [](RomFormsTest& t) {
             Palette colours;
             // The result of the read becomes a word in the text, so a palette found in one form
             // and out of reach in the other is a mismatch whatever the colours hold.
             std::string text = ReadPaletteColours(t.stream_, t.map_, 17, colours) ? "read" : "outside";
             for (const Rgb8& colour : colours)
                 text += " " + ColourText(colour);
             return text;
         }},
        {"palette written",
         [](RomFormsTest& t) {
             const Bytes before = t.File();
             const PaletteWrite written =
                 WritePaletteFromPicture(t.stream_, t.map_, 17, PictureOfFile(t.picture_.c_str()), &t.journal_);
             std::string text = PaletteFailureText(written);
             for (const Rgb8& colour : written.colours)
                 text += " " + ColourText(colour);
             // The enemies listed with the write are compared as well as the colours, as they too
             // are found by reading the ROM through the map.
             for (int enemy : written.enemies)
                 text += " " + std::to_string(enemy);
             return text + t.UndoRedo(before);
         }},
        {"insert and the converter's line",
         [](RomFormsTest& t) {
             const Bytes before = t.File();
             // Planned before anything is inserted, so the line describes the untouched fixture.
             // Planning writes nothing, which is why it can use another address than the insertion
             // below without disturbing Undo's comparison.
             const std::string line =
                 DescribePlan(PlanInsertPicture(t.stream_, t.map_, LoadBitmapFile(t.picture_.c_str()), 0xCD0000));
             const InsertionPlan plan =
                 InsertPicture(t.stream_, t.map_, LoadBitmapFile(t.picture_.c_str()), 0xC10000, &t.journal_);
             return line + " " + InsertionResultText(plan) + t.UndoRedo(before);
         }},
        {"extract",
         [](RomFormsTest& t) {
             // Puts a known picture in place to be read back. No journal is passed because this
             // case undoes nothing. The extraction has to be told the same address and the same 64
             // x 32 size.
             InsertPicture(t.stream_, t.map_, LoadBitmapFile(t.picture_.c_str()), 0xC10000, nullptr);
             ScratchFile out(".bmp");
             const Extraction extraction = ExtractPicture(t.stream_, t.map_, 0xC10000, 64, 32, out.c_str());
             const Bytes bmp = out.Read();
             return ExtractionFailureText(extraction) + DescribeRun(extraction.run) +
                    std::string(bmp.begin(), bmp.end());
         }},
        {"apply",
         [](RomFormsTest& t) {
             const Bytes before = t.File();
             LoadSpriteTable(t.stream_, t.map_);
             const WriteOutcome outcome = ApplyEntry(t.stream_, t.map_, 9, 0xD12345, 4, &t.journal_).written.outcome;
             // The entry is read from the file as applied: UndoRedo finishes on Redo, so the
             // applied entry is in place on either side of that call.
             return std::to_string(static_cast<int>(outcome)) + t.UndoRedo(before) + " " +
                    DescribeEntryPicture(ReadEntryPicture(t.stream_, t.map_, 9));
         }},
    };
    // The fixture's own 512 header bytes, to go before each headerless result.
    const Bytes header(GameRomImage().begin(), GameRomImage().begin() + kCopierHeaderSize);
    for (const FormCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        UseForm(true);
        // Each run starts with an empty journal, as edits recorded on the previous image do not
        // belong to the one just opened.
        journal_.Clear();
        const std::string withHeader = c.operation(*this);
        // Must be read before UseForm puts the other image in place.
        Bytes headeredFile = File();
        UseForm(false);
        journal_.Clear();
        const std::string without = c.operation(*this);
        Bytes expected = header;
        const Bytes headerless = File();
        // Header plus headerless file must be the headered file. An edit at $C80000 belongs at
        // offset 0x80000 in one and 0x80200 in the other; one that forgets the header lands 512
        // bytes early, and one that touches the header itself breaks the first 512 bytes.
        expected.insert(expected.end(), headerless.begin(), headerless.end());
        EXPECT_EQ(withHeader, without);
        EXPECT_FILE_EQ(expected, headeredFile);
    }
}

// Both forms open at once in one process, each read and planned on with the
// map its opening gave, one step of each in turn: the same results.
TEST(RomFormsSideBySideTest, TwoImagesOpenAtOnceReadAlike)
{
    ScratchFile headered(".smc", GameRomImage());
    ScratchFile headerless(".smc", WithoutCopierHeader(GameRomImage()));
    ScratchFile picture(".bmp", MakePicture(64, 32));
    RomOpenResult firstOpened = OpenRom(headered.c_str());
    RomOpenResult secondOpened = OpenRom(headerless.c_str());
    // Both must have opened before either is dereferenced below.
    ASSERT_TRUE(firstOpened.rom && secondOpened.rom);
    // References into the two open results, valid only until the resets at the end of the test.
    const OpenedRom& first = *firstOpened.rom;
    const OpenedRom& second = *secondOpened.rom;
    EXPECT_EQ(first.map.HeaderSize(), kCopierHeaderSize);
    EXPECT_EQ(second.map.HeaderSize(), 0u);
    for (int entry = 0; entry < kSpriteEntryCount; ++entry)
    {
        SCOPED_TRACE("entry " + std::to_string(entry));
        // Each read pairs a stream with the map of its own opening. Taking the two in turn for
        // every entry would expose a header size or table kept in common, as the second opening
        // would then spoil the first one's reads.
        const EntryPicture a = ReadEntryPicture(first.Stream(), first.map, entry);
        const EntryPicture b = ReadEntryPicture(second.Stream(), second.map, entry);
        EXPECT_EQ(DescribeEntryPicture(a), DescribeEntryPicture(b));
        EXPECT_EQ(a.pixels, b.pixels);
        // Each plan reads and decodes the whole image: a third of the entries, each place in turn.
        if (entry % 3 != 0)
            continue;
        for (Placement placement : {Placement::InPlace, Placement::AtAddress, Placement::FreeSpace})
        {
            // The remainder keeps the palette in 0..31 however many entries there are: entry 30
            // asks for palette 30, entry 33 for palette 1.
            const ImportRequest request = Request(entry, picture.path(), placement, 0xC80000, entry % 32);
            EXPECT_EQ(DescribeImport(PlanImport(first.Stream(), first.map, request)),
                      DescribeImport(PlanImport(second.Stream(), second.map, request)));
        }
    }
    for (int number = 0; number < kPaletteCount; ++number)
    {
        Palette a;
        Palette b;
        // Both reads must succeed; otherwise equal colours could just mean that neither palette
        // was filled.
        EXPECT_TRUE(ReadPaletteColours(first.Stream(), first.map, number, a));
        EXPECT_TRUE(ReadPaletteColours(second.Stream(), second.map, number, b));
        EXPECT_EQ(a, b) << "palette " << number;
    }
    // Both images lack the same 1 MiB, and the text speaks of ROM addresses, so the header must
    // not show in it.
    EXPECT_EQ(ExpansionResultText(PlanExpansion(first.Stream(), first.map)),
              ExpansionResultText(PlanExpansion(second.Stream(), second.map)));
    // Lets go of both ROMs before the file is read back; `first` and `second` must not be used
    // from here on.
    firstOpened.rom.reset();
    secondOpened.rom.reset();
    // Opening, reading and planning must have left the headered file exactly as it was made.
    EXPECT_EQ(headered.Read(), GameRomImage());
}

} // namespace
