// A folder of pictures on the game-like fixture ROM: export-all writes one
// file a stream, in its palette, and skips what cannot be shown; import-all
// of an untouched folder writes nothing, and of an edited one writes exactly
// what the same imports through the edit layer write, as one edit; its
// refusals, all of them listed, write nothing.
#include "edit/folder_export.h"
#include "edit/folder_import.h"

#include <gtest/gtest.h>

#include <map>

#include "edit/palette_edit.h"
#include "edit/picture_folder.h"
#include "edit/rom_expansion.h"
#include "edit_fixture.h"
#include "game_gfx/colour.h"
#include "support/canvas_read.h"
#include "support/png_file.h"
#include "texts/edit_names.h"
#include "texts/folder_texts.h"
#include "texts/import_texts.h"
#include "texts/picture_texts.h"
#include "texts/words.h"

namespace {

// A pattern that does not compress: its stream is longer than any there.
unsigned Noise(int x, int y)
{
    // Unsigned arithmetic wraps instead of overflowing, so the hash gives the same colour for a
    // pixel on each run. The shift in the last line binds tighter than the exclusive or, and the
    // mask keeps four bits, a colour number from 0 to 15. Pixel 0, 0 hashes to 0.
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    return (h ^ h >> 15) & 0x0F;
}

// Squares of 16 x 16 pixels, numbered along the diagonals: pixel 40, 20 lies in column 2 and row 1
// and takes colour 3. Up to 128 x 128 the sum reaches at most 7 + 7 = 14, so the modulo matters
// only for larger pictures. Long runs of one colour let the stream stay short, unlike that of
// Noise.
unsigned Flat(int x, int y)
{
    return static_cast<unsigned>(x / 16 + y / 16) % 16;
}

// Index 0 gives 0x304050, index 1 gives 0x3A5B7C and index 15 gives 0xC7D7E4, so the sixteen
// colours differ and stay inside 24 bits.
uint32_t Recoloured(int index)
{
    return 0x0A1B2Cu * static_cast<uint32_t>(index) + 0x304050u;
}

// The colours of the fixture's palette `number`, as an exported file holds them.
std::function<uint32_t(int)> PaletteColours(int number)
{
    // The number is captured by value, because the function is called after this one has returned.
    // A test picture drawn in these colours differs from the exported one in its pixels alone, so
    // an import with palettes has no new colours to write for it.
    return [number](int index) {
        const Rgb8 colour = ColourFromBgr555(GameRomColour(number, index));
        // Packed as 0xRRGGBB. Red and green are widened before the shift, and the shifts are done
        // before the bits are joined.
        return uint32_t{colour.red} << 16 | uint32_t{colour.green} << 8 | colour.blue;
    };
}

// A PNG of the tests' own making, 4 bits, in `colour`.
Bytes Png(uint32_t width, uint32_t height, std::function<unsigned(int, int)> pixel,
          std::function<uint32_t(int)> colour = Recoloured)
{
    // Fields not set here keep the defaults of PngDescription.
    PngDescription d;
    d.width = width;
    d.height = height;
    d.pixel = std::move(pixel);
    d.colour = std::move(colour);
    return MakePng(d);
}

// The file `name` of `folder` with its colours replaced by `colour`, its
// pixels kept.
void Recolour(const ScratchFolder& folder, const std::string& name, std::function<uint32_t(int)> colour)
{
    // The canvas must outlive the call of Png below, whose pixel function reads it through a
    // reference.
    const auto canvas = std::make_unique<SpriteCanvas>();
    // The old file is read completely before the same name is written again.
    const PictureFileRead read = ReadOntoCanvas((folder / name), *canvas);
    // A failed assertion returns from this helper only; the test that called it goes on with the
    // file not recoloured.
    ASSERT_EQ(read.code, PictureFileCode::Ok) << name;
    const SpriteCanvas& pixels = *canvas;
    // Rows on the canvas are kCanvasSide apart whatever the picture's width, so pixel x, y is
    // found with that stride and not with read.width.
    WriteWholeFile(folder / name, Png(
                                      static_cast<uint32_t>(read.width), static_cast<uint32_t>(read.height),
                                      [&pixels](int x, int y) { return unsigned{pixels.pixels[y * kCanvasSide + x]}; },
                                      std::move(colour)));
}

// Ties the ROM stream, the folder and the journal together. A test exports into folder_, changes
// files there, imports them back and compares the whole ROM file with a copy it took before.
// GoogleTest builds a new fixture for each test, but passes of a loop inside one test share the
// folder and journal, so they have to tidy up between them.
class PictureFolderTest : public GameRomTest
{
protected:
    FolderExport ExportAll(PictureFormat format = PictureFormat::Png)
    {
        return ExportFolder(stream_, map_, folder_.path(), format);
    }
    // Goes through the fixture's journal, so a test can ask whether anything was recorded and take
    // it back. Palettes are left out unless asked for.
    FolderImport ImportAll(bool palettes = false)
    {
        return ImportFolder(stream_, map_, FolderRequest(folder_.path(), palettes), &journal_);
    }
    // Given no journal, so the expansion is no step that Undo could take back. The assertion
    // leaves only this helper when it fails.
    void Expand() { ASSERT_EQ(ExpandRom(stream_, map_, nullptr).outcome, ExpansionOutcome::Done); }

    ScratchFolder folder_;
};

// The ROM has 110 entries: 104 are written, 5 are skipped, and entry 33 gets no file because entry
// 0's file stands for it.
TEST_F(PictureFolderTest, ExportAllWritesEveryStreamOnceInItsPaletteAndSkipsWhatCannotBeShown)
{
    const Bytes rom = File();
    // Not pictures of the folder's: left alone by both.
    WriteWholeFile(folder_ / "notes.txt", {'h', 'i'});
    // Near misses of an exported name: 007 has leading zeros, and 110 is one past the last entry,
    // 109. The count of files at the end shows that the export took neither name for its own.
    WriteWholeFile(folder_ / "Enemy pic 007.png", Png(32, 32, Noise));
    WriteWholeFile(folder_ / "Enemy pic 110.png", Png(32, 32, Noise));
    // Both formats go into the same folder, so the second pass adds its bitmaps beside the PNGs of
    // the first.
    for (PictureFormat format : {PictureFormat::Png, PictureFormat::Bmp})
    {
        SCOPED_TRACE(PictureFileExtension(format));
        const FolderExport result = ExportAll(format);
        ASSERT_EQ(result.outcome, FolderExportOutcome::Done) << FolderExportFailureText(result);

        // Entry 33 shares entry 0's stream; 34 shares entry 1's pointer but
        // shows nothing, as 35 to 38 cannot.
        std::vector<int> written;
        for (const FolderExportedPicture& picture : result.pictures)
            written.push_back(picture.exported.picture.entry);
        // Entries 0 to 32 and 39 to 109, which is 33 + 71 = 104, in ascending order.
        std::vector<int> expected;
        for (int entry = 0; entry < kSpriteEntryCount; ++entry)
            if (entry < kSharesEntry0 || entry > kWrongLength)
                expected.push_back(entry);
        EXPECT_EQ(written, expected);
        std::vector<int> skipped;
        for (const EntryPicture& picture : result.skipped)
            skipped.push_back(picture.entry);
        EXPECT_EQ(skipped,
                  (std::vector<int>{kNoPicture, kPointerOutsideBanks, kPointerPastEnd, kDamagedStream, kWrongLength}));
        EXPECT_EQ(SkippedEntryText(result.skipped[0]), "Enemy pic 34 skipped: No picture: the size value is 0.");
        EXPECT_EQ(result.pictures[0].sharing, std::vector<int>{kSharesEntry0});
        EXPECT_EQ(DescribeFolderExport(result.pictures[0]), std::string("Enemy pic 0") + PictureFileExtension(format) +
                                                                ": 32 x 32 in palette 3; Enemy pic 33 shares it");
        EXPECT_TRUE(result.pictures[1].sharing.empty());
        EXPECT_EQ(FolderExportTotal(result), "104 pictures written, 5 entries skipped");

        // Each file is the one export writes of its entry.
        for (const FolderExportedPicture& picture : result.pictures)
        {
            const int entry = picture.exported.picture.entry;
            EXPECT_EQ(picture.fileName, EntryName(entry) + PictureFileExtension(format));
            // The single export goes to a file outside the folder, so the comparison is between
            // two separately written files, byte for byte.
            ScratchFile alone(PictureFileExtension(format));
            ASSERT_EQ(ExportPicture(stream_, map_, entry, alone.c_str()).outcome, ExportOutcome::Done);
            ASSERT_EQ(ReadWholeFile(folder_ / picture.fileName), alone.Read()) << picture.fileName;
        }
    }
    // 104 PNGs, 104 bitmaps and the three files put there first: 211.
    EXPECT_EQ(folder_.FileNames().size(), 2 * 104 + 3);
    EXPECT_FILE_EQ(rom, File());
}

// Goes through both ROM forms, both picture formats, and imports with and without palettes.
TEST_F(PictureFolderTest, ImportAllOfAnUntouchedFolderWritesNothing)
{
    for (const bool copierHeader : {true, false})
    {
        for (PictureFormat format : {PictureFormat::Png, PictureFormat::Bmp})
        {
            SCOPED_TRACE(std::string(copierHeader ? "with" : "without") + " a copier header, " +
                         PictureFileExtension(format));
            UseForm(copierHeader);
            // Emptied after the image is set up, so that CanUndo below speaks of this pass's
            // imports only.
            journal_.Clear();
            const Bytes rom = File();
            ASSERT_EQ(ExportAll(format).outcome, FolderExportOutcome::Done);
            for (const bool palettes : {false, true})
            {
                const FolderImport result = ImportAll(palettes);
                ASSERT_EQ(result.outcome, FolderImportOutcome::Done);
                // Asserted before the loop, which would otherwise pass on an empty list.
                ASSERT_EQ(result.pictures.size(), 104u);
                for (const FolderPicture& picture : result.pictures)
                    EXPECT_EQ(picture.state, FolderPictureState::Unchanged) << DescribeFolderPicture(picture);
                EXPECT_EQ(FolderImportTotal(result, false), "0 pictures written, 104 unchanged");
                EXPECT_FILE_EQ(rom, File());
                EXPECT_FALSE(journal_.CanUndo()) << "an edit that wrote nothing was journalled";
            }
            // The next format needs an empty folder: a PNG and a bitmap of the same entry together
            // are refused, as the test of the refusals shows.
            for (const std::string& name : folder_.FileNames())
                std::remove((folder_ / name).c_str());
        }
    }
}

// Three pictures edited on an expanded ROM: one that fits in place, one
// that needs free space, and entry 0, whose stream entry 33 shares and which
// then points at the new one too; with the palettes, every file of palette
// 5 recoloured (entry 26's picture changed, 58's and 90's not).
TEST_F(PictureFolderTest, ImportAllWritesExactlyTheEditedPicturesAsTheEditLayerDoes)
{
    for (const bool palettes : {false, true})
    {
        SCOPED_TRACE(palettes ? "with the palettes" : "pictures only");
        // The order matters: the image is set, then expanded, then the journal is cleared and the
        // file copied. The copy is therefore of the expanded ROM, which is what a single Undo must
        // bring back.
        UseForm(true);
        Expand();
        journal_.Clear();
        const Bytes before = File();
        ASSERT_EQ(ExportAll().outcome, FolderExportOutcome::Done);
        // Entry 0 is in palette 3, 15 in 14, 26 in 5 (as 58 and 90 are).
        WriteWholeFile(folder_ / "Enemy pic 0.png", Png(32, 32, Noise, PaletteColours(3)));
        // Drawn in the entry's own palette, so that even the import with palettes finds only new
        // pixels here.
        WriteWholeFile(folder_ / "Enemy pic 15.png", Png(64, 64, Noise, PaletteColours(14)));
        WriteWholeFile(folder_ / "Enemy pic 26.png", Png(128, 128, Flat, PaletteColours(5)));
        // All three files have to agree on palette 5. With only entry 26's recoloured, the files
        // of 58 and 90 would still ask for the old colours and the whole import would be refused.
        if (palettes)
            for (const char* name : {"Enemy pic 26.png", "Enemy pic 58.png", "Enemy pic 90.png"})
                Recolour(folder_, name, Recoloured);

        // The same, through the edit layer, in entry order, on a copy.
        Bytes expected;
        {
            ScratchFile copy(".smc", before);
            FILE* stream = fopen(copy.c_str(), "rb+");
            ASSERT_NE(stream, nullptr);
            // Entry 0 goes first because each import into free space takes the first run that
            // fits: entry 15's stream lands behind entry 0's, and the other order would give
            // different addresses.
            const ImportPlan zero =
                ImportPicture(stream, map_, Request(0, folder_ / "Enemy pic 0.png", Placement::FreeSpace), nullptr);
            ASSERT_EQ(zero.outcome, ImportOutcome::Done) << DescribeImport(zero);
            const ImportPlan fifteen =
                ImportPicture(stream, map_, Request(15, folder_ / "Enemy pic 15.png", Placement::FreeSpace), nullptr);
            ASSERT_EQ(fifteen.outcome, ImportOutcome::Done) << DescribeImport(fifteen);
            // Flat compresses well enough for the place entry 26 already has. Palette -1 means
            // that no palette is written.
            const ImportPlan twentySix = ImportPicture(
                stream, map_, Request(26, folder_ / "Enemy pic 26.png", Placement::InPlace, 0, palettes ? 5 : -1),
                nullptr);
            ASSERT_EQ(twentySix.outcome, ImportOutcome::Done) << DescribeImport(twentySix);
            // Closed before the copy is read back, so that writes still buffered in the stream
            // reach the file.
            fclose(stream);
            // A single import moves entry 0 alone and leaves entry 33 at the old stream. The
            // folder import moves both, so entry 33 is given the new address by hand, with size
            // value 1 for 32 x 32.
            expected = WithEntry(copy.Read(), kSharesEntry0, zero.firstAddress, 1);
        }
        // Neither fits in place.
        for (int entry : {0, 15})
        {
            // Planned only, so nothing is written, and before the folder import, while the old
            // shorter streams are still in place. This shows that free space was needed and not
            // merely chosen.
            const std::string name = folder_ / (EntryName(entry) + ".png");
            EXPECT_EQ(PlanImport(stream_, map_, Request(entry, name, Placement::InPlace)).outcome,
                      ImportOutcome::InPlaceTooLong);
        }

        const FolderImport result = ImportAll(palettes);
        ASSERT_EQ(result.outcome, FolderImportOutcome::Done);
        EXPECT_FILE_EQ(expected, File());
        // Keyed by entry, so the loop below meets the entries in ascending order. The pointers
        // lead into result.pictures, which must stay unchanged while they are used.
        std::map<int, const FolderPicture*> written;
        for (const FolderPicture& picture : result.pictures)
            if (picture.state != FolderPictureState::Unchanged)
                written[picture.entry] = &picture;
        std::vector<int> entries;
        for (const auto& [entry, picture] : written)
            entries.push_back(entry);
        // Entries 58 and 90 count as written with the palettes although their pixels are the same,
        // because their files' colours go to palette 5.
        EXPECT_EQ(entries, palettes ? (std::vector<int>{0, 15, 26, 58, 90}) : (std::vector<int>{0, 15, 26}));
        const FolderPicture& zero = *written.at(0);
        EXPECT_EQ(zero.state, FolderPictureState::Imported);
        EXPECT_EQ(zero.plan.request.placement, Placement::FreeSpace);
        EXPECT_EQ(zero.repointed, std::vector<int>{kSharesEntry0});
        EXPECT_EQ(DescribeFolderPicture(zero),
                  "Enemy pic 0.png: " + DescribeImport(zero.plan) + "; Enemy pic 33 points at it too");
        // Those are the words of a single import that leaves a sharing entry behind; they would be
        // untrue here, where entry 33 moved along.
        EXPECT_EQ(DescribeFolderPicture(zero).find("keeps the old picture"), std::string::npos);
        EXPECT_EQ(written.at(26)->plan.request.placement, Placement::InPlace);
        EXPECT_EQ(written.at(26)->plan.request.palette, palettes ? 5 : -1);
        EXPECT_EQ(FolderImportTotal(result, false),
                  palettes ? "5 pictures written, 99 unchanged" : "3 pictures written, 101 unchanged");
        EXPECT_EQ(ReadEntryPicture(stream_, map_, kSharesEntry0).pixels, ReadEntryPicture(stream_, map_, 0).pixels);

        // One edit: Undo gives back the file, Redo the import.
        EXPECT_EQ(EditName(journal_.UndoEdit()), "import a folder of pictures");
        // Taken before Undo, as the state that Redo has to restore.
        const Bytes after = File();
        ASSERT_EQ(journal_.Undo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(before, File());
        // One Undo empties the journal, so the pictures, the repointed entry and the palette were
        // recorded as a single edit.
        EXPECT_FALSE(journal_.CanUndo());
        ASSERT_EQ(journal_.Redo(stream_).outcome, JournalOutcome::Done);
        EXPECT_FILE_EQ(after, File());

        // Imported again, the folder is what the ROM shows.
        const FolderImport again = ImportAll(palettes);
        EXPECT_EQ(FolderImportTotal(again, false), "0 pictures written, 104 unchanged");
        EXPECT_FILE_EQ(after, File());
        // The next pass starts from an empty folder and a fresh image.
        for (const std::string& name : folder_.FileNames())
            std::remove((folder_ / name).c_str());
    }
}

// The ROM is not expanded here: colours are written over the palette's own bytes and need no free
// space.
TEST_F(PictureFolderTest, APictureInOtherColoursWritesOnlyItsPalette)
{
    ASSERT_EQ(ExportAll().outcome, FolderExportOutcome::Done);
    for (const char* name : {"Enemy pic 26.png", "Enemy pic 58.png", "Enemy pic 90.png"})
        Recolour(folder_, name, Recoloured);
    const Bytes before = File();
    // Without palettes, only the pixels' colour numbers count, so files in quite different colours
    // are still unchanged.
    EXPECT_EQ(FolderImportTotal(ImportAll(false), false), "0 pictures written, 104 unchanged");
    EXPECT_FILE_EQ(before, File());

    const FolderImport result = ImportAll(true);
    ASSERT_EQ(result.outcome, FolderImportOutcome::Done);
    ScratchFile png(".png", ReadWholeFile(folder_ / "Enemy pic 26.png"));
    // The expected file is made by the palette edit alone, on a copy, from entry 26's picture. The
    // lambda is called at once, and it uses EXPECT because ASSERT returns without a value and
    // would not compile in a function that returns Bytes.
    const Bytes expected = [&] {
        ScratchFile copy(".smc", before);
        FILE* stream = fopen(copy.c_str(), "rb+");
        EXPECT_EQ(WritePaletteFromPicture(stream, map_, 5, PictureOfFile(png.c_str()), nullptr).outcome,
                  PaletteOutcome::Done);
        fclose(stream);
        return copy.Read();
    }();
    EXPECT_FILE_EQ(expected, File());
    std::vector<std::string> lines;
    for (const FolderPicture& picture : result.pictures)
        if (picture.state != FolderPictureState::Unchanged)
            lines.push_back(DescribeFolderPicture(picture));
    // Enemies 26, 58 and 90 show the three pictures, each in palette 5.
    // Each line names the other two by name and number.
    const std::string written = ": the same pixels; palette 5 written, which also colours ";
    // both(58, 90) gives the two enemies' names with their numbers, joined by "and".
    const auto both = [](int a, int b) {
        return EnemyText(a, GameRomEnemyName(a)) + " and " + EnemyText(b, GameRomEnemyName(b));
    };
    EXPECT_EQ(lines, (std::vector<std::string>{"Enemy pic 26.png" + written + both(58, 90),
                                               "Enemy pic 58.png" + written + both(26, 90),
                                               "Enemy pic 90.png" + written + both(26, 58)}));
    // The lines above take the names from the fixture, so this one spells them out and fails if
    // the fixture's names change.
    EXPECT_EQ(lines[0], "Enemy pic 26.png" + written + "Kooky Crab (58) and Kooky Hippie (90)")
        << "the fixture's names changed";
    EXPECT_EQ(FolderImportTotal(result, false), "3 pictures written, 101 unchanged");
}

// Every refusal at once on the 3 MiB ROM, with the palettes: each listed
// with its reason, and not one byte written.
TEST_F(PictureFolderTest, ImportAllRefusesAllOrNothingAndListsEveryRefusal)
{
    // Starts from a full, valid folder, so that each refusal below comes from one change made to
    // it.
    ASSERT_EQ(ExportAll().outcome, FolderExportOutcome::Done);
    BmpDescription truecolour;
    truecolour.width = 32;
    truecolour.height = 32;
    truecolour.bitCount = 24;
    // 17 colours, one more than its palette takes.
    truecolour.pixel = [](int x, int y) { return static_cast<uint8_t>((y * 32 + x) % 17); };
    // Greys in steps of 8 a channel, which is one step of a five-bit channel, so the 17 stay
    // different even when reduced to the ROM's 15-bit colours. Index 16, the one too many, is
    // 0x808080 and first appears at x = 16 of the top row.
    truecolour.colour = [](int index) { return 0x080808u * static_cast<uint32_t>(index); };
    // In their palettes' colours, but for entry 26's, whose palette 5 entries
    // 58 and 90 show in its old colours.
    WriteWholeFile(folder_ / "Enemy pic 3.png", Png(100, 50, Flat, PaletteColours(18)));
    // The PNG has to go first, or entry 4 would be refused for having two files and not for its
    // colours.
    std::remove((folder_ / "Enemy pic 4.png").c_str());
    WriteWholeFile(folder_ / "Enemy pic 4.bmp", MakeBmp(truecolour));
    // The same bytes under a second name: the refusal is for two files of one entry, whatever they
    // hold.
    WriteWholeFile(folder_ / "Enemy pic 5.bmp", ReadWholeFile(folder_ / "Enemy pic 5.png"));
    // A file with nothing wrong: it is missing from the refusals below, yet it is not written
    // either, since the others stop the whole import.
    WriteWholeFile(folder_ / "Enemy pic 12.png", Png(32, 32, Flat, PaletteColours(31)));
    // Too long for its place, and with the ROM not expanded there is no free space, so the refusal
    // gives both reasons.
    WriteWholeFile(folder_ / "Enemy pic 15.png", Png(64, 64, Noise, PaletteColours(14)));
    // The export wrote no file for entry 33, so this one is added to the folder.
    WriteWholeFile(folder_ / "Enemy pic 33.png", Png(32, 32, Flat));
    // Only one of the three files of palette 5 changes. The refusals fall on 58 and 90, which come
    // after it and ask for other colours.
    Recolour(folder_, "Enemy pic 26.png", Recoloured);
    journal_.Clear();
    const Bytes before = File();

    const FolderImport result = ImportAll(true);
    EXPECT_EQ(result.outcome, FolderImportOutcome::Refused);
    EXPECT_FILE_EQ(before, File());
    EXPECT_FALSE(journal_.CanUndo());
    std::vector<std::string> refusals;
    for (const FolderPicture& picture : result.pictures)
        if (picture.state == FolderPictureState::Refused)
            refusals.push_back(DescribeFolderPicture(picture));
    // Looked up for its plan, which holds the length of the compressed stream even though the
    // import was refused. The expected text is built from that length and does not depend on a
    // fixed number.
    const FolderPicture* fifteen = nullptr;
    for (const FolderPicture& picture : result.pictures)
        if (picture.entry == 15)
            fifteen = &picture;
    ASSERT_NE(fifteen, nullptr);
    const std::string stream = GroupedDigits(static_cast<int64_t>(fifteen->plan.streamBytes)) + " bytes";
    const std::vector<std::string> expected = {
        "Enemy pic 3.png: The picture is 100 x 50. The game's pictures are 32 x 32, 64 x 32, 32 x 64, 64 x 64, "
        "128 x 64 or 128 x 128.",
        "Enemy pic 4.bmp: The picture has 17 colours, more than the 16 of a palette: the 17th is first met at 16, "
        "0. Save the picture with 16 colours or fewer.",
        "Enemy pic 5.png: Enemy pic 5.bmp is a picture of Enemy pic 5 too: keep one of the two.",
        "Enemy pic 15.png: The picture cannot be imported in place: its stream takes " + stream + ", the one there " +
            GroupedDigits(static_cast<int64_t>(GameRomEntries()[15].streamBytes)) +
            ". No free space for the picture's " + stream + " from $F00000 up. Expand the ROM first.",
        "Enemy pic 33.png: Enemy pic 33 shares its picture with Enemy pic 0 (the same pointer): the folder keeps it as "
        "Enemy pic 0.png.",
        "Enemy pic 58.png: its colours go to palette 5, which Enemy pic 26.png gives other colours.",
        "Enemy pic 90.png: its colours go to palette 5, which Enemy pic 26.png gives other colours.",
    };
    // The list is compared in order, by entry number.
    EXPECT_EQ(refusals, expected);
    // The 104 exported files, the second file of entry 5 and the one added for entry 33 make 106.
    // Replacing entry 4's PNG by a bitmap leaves the count as it was.
    EXPECT_EQ(FolderImportTotal(result, false), "7 of 106 pictures refused: nothing written");

    // The dry run says the same and writes nothing either.
    const FolderImport planned = PlanFolderImport(stream_, map_, FolderRequest(folder_.path(), true));
    // The flag says whether the result is of a dry run. For a refused folder the wording is the
    // same either way.
    EXPECT_EQ(FolderImportTotal(planned, true), FolderImportTotal(result, false));
    EXPECT_FILE_EQ(before, File());
}

TEST_F(PictureFolderTest, AFolderThatIsNotThereIsRefused)
{
    std::vector<FolderPictureFile> files;
    std::string reason;
    // The reason is the system's own and differs between platforms, so the test asks only that
    // there is one and that the text carries it.
    EXPECT_FALSE(ReadFolderPictures(folder_ / "not-there", IsFolderPictureName, files, reason));
    EXPECT_NE(reason, "");
    EXPECT_EQ(FolderUnreadableText(reason), "The folder cannot be read.\n" + reason);
    const Bytes before = File();
    // The scratch folder itself exists but is empty: that is no failure, only an import with
    // nothing to do.
    const FolderImport empty = ImportAll();
    EXPECT_EQ(empty.outcome, FolderImportOutcome::Done);
    EXPECT_EQ(FolderImportTotal(empty, false),
              "No pictures: the folder holds no file named \"Enemy pic N.png\" or \"Enemy pic N.bmp\"");
    EXPECT_FILE_EQ(before, File());

    // Export-all makes its folder, but not over a file.
    const FolderExport made = ExportFolder(stream_, map_, folder_ / "new/pictures", PictureFormat::Png);
    // Neither "new" nor "pictures" inside it existed, so the export has to make both levels.
    EXPECT_EQ(made.outcome, FolderExportOutcome::Done);
    WriteWholeFile(folder_ / "a file", {});
    const FolderExport overFile = ExportFolder(stream_, map_, folder_ / "a file", PictureFormat::Png);
    // The name is taken by a file, so no folder can be made there, and the outcome differs from
    // that of a picture that fails to be written.
    EXPECT_EQ(overFile.outcome, FolderExportOutcome::FolderFailed);
    EXPECT_NE(overFile.reason, "");
    EXPECT_EQ(FolderExportFailureText(overFile), "The folder cannot be made.\n" + overFile.reason);
}

} // namespace
