// Reading an entry's picture, its palette and the enemies that show it.
#include "edit/entry_picture.h"

#include <memory>

#include "edit/entry_graphics.h"
#include "edit/image_stream.h"
#include "game_gfx/picture_layout.h"
#include "io/file_failure.h"
#include "rom/enemy_table.h"
#include "rom/palette_table.h"

namespace {

// The enemies that show the entry's picture, and the palette of the first
// of them that has one.
void FindEnemies(const FileImage& file, const RomMap& map, EntryPicture& picture)
{
    // The loop indexes this vector up to kEnemyCount, so the table must come back with at least
    // that many entries.
    const std::vector<EnemyEntry> enemies = EnemyTableIn(file, map);
    for (int n = 0; n < kEnemyCount; ++n)
    {
        const EnemyEntry& enemy = enemies[static_cast<size_t>(n)];
        // The enemy table numbers pictures from 1 and entries count from 0, so entry 4 is matched
        // by picture value 5, and a picture value of 0 matches no entry.
        if (enemy.picture != picture.entry + 1)
            continue;
        picture.enemies.push_back(n);
        picture.enemyNames.push_back(enemy.name);
        picture.enemyPalettes.push_back(enemy.palette);
        // A palette byte that names no palette is still listed above, but it doesn't decide the
        // palette. With matching enemies holding 40, 6 and 9, the picture takes palette 6.
        if (!picture.paletteFromEnemy && enemy.palette < kPaletteCount)
        {
            picture.palette = enemy.palette;
            picture.paletteFromEnemy = true;
        }
    }
    // When no enemy decided, this loads palette 0. The returned bool can be dropped because a
    // failed lookup leaves the colours black.
    PaletteColoursIn(file, map, picture.palette, picture.colours);
}

// The stream's checks in order, from the pointer on.
void ReadStream(const FileImage& file, const RomMap& map, EntryPicture& picture, const PictureShape& shape)
{
    int64_t offset = 0;
    if (!map.PointerOffsetInFile(picture.pointer, static_cast<int64_t>(file.size()), offset))
    {
        picture.problem = PictureProblem::PointerOutsideRom;
        return;
    }
    const DecodedStream decoded = DecompressStreamIn(file, static_cast<size_t>(offset));
    if (decoded.fault != StreamFault::None)
    {
        picture.problem = PictureProblem::StreamFault;
        picture.fault = decoded.fault;
        // The decoder reports a position in the file, while the field holds a SNES address, hence
        // the conversion back through the map.
        picture.faultAddress = map.FileOffsetToSnes(static_cast<int64_t>(decoded.faultPosition));
        return;
    }
    // The extent is filled in before the length check so that a WrongLength picture carries it
    // too.
    picture.streamBytes = decoded.streamBytes;
    picture.firstAddress = picture.pointer;
    // The last address is inclusive: a stream of 0x20 bytes at $00C10000 ends at $00C1001F.
    picture.lastAddress = picture.pointer + static_cast<uint32_t>(decoded.streamBytes) - 1;
    // ArrangeFromBlockOrder gets a bare pointer without a length, so output of any other size has
    // to be turned away before it is called.
    if (decoded.output.size() != shape.decodedBytes)
    {
        picture.problem = PictureProblem::WrongLength;
        picture.decodedBytes = decoded.output.size();
        picture.expectedBytes = shape.decodedBytes;
        return;
    }
    // A new EntryPicture starts as NoPicture, so success has to be set explicitly.
    picture.problem = PictureProblem::None;
    const auto canvas = std::make_unique<SpriteCanvas>();
    ArrangeFromBlockOrder(decoded.output.data(), shape, *canvas);
    picture.pixels.resize(static_cast<size_t>(shape.width * shape.height));
    // The two buffers have different row strides: the canvas uses kCanvasSide, the result is
    // packed to the shape's width. At width 32, pixel x 3, y 2 lands at index 2 * 32 + 3 = 67.
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            picture.pixels[static_cast<size_t>(y * shape.width + x)] = canvas->pixels[y * kCanvasSide + x];
}

} // namespace

EntryPicture ReadEntryPictureIn(const FileImage& file, const RomMap& map, int entry)
{
    EntryPicture picture;
    picture.entry = entry;
    picture.pointer = EntryPointerIn(file, map, entry);
    picture.sizeValue = EntrySizeValueIn(file, map, entry);
    // This runs before any check that can return early, which is how a picture with a problem
    // still gets its enemies and colours.
    FindEnemies(file, map, picture);
    const PictureShape* shape = ShapeOfSizeValue(picture.sizeValue);
    if (shape == nullptr)
    {
        picture.problem = PictureProblem::NoPicture;
        return picture;
    }
    picture.width = shape->width;
    picture.height = shape->height;
    ReadStream(file, map, picture, *shape);
    return picture;
}

EntryPicture ReadEntryPicture(ByteStream rom, const RomMap& map, int entry)
{
    // Only the tables and the entry's stream are read, not the whole ROM.
    FileImage file;
    ClearSystemError();
    const bool opened = file.ReadFrom(rom);
    // The reason is taken straight after the failed open, before another call can change the
    // system error.
    const std::string openReason = opened ? std::string() : LastSystemReason();
    EntryPicture picture = opened ? ReadEntryPictureIn(file, map, entry) : EntryPicture{};
    // A read can also fail after opening, while the tables or the stream are being fetched.
    // Whatever was built from such bytes is dropped for a fresh picture holding only the entry,
    // the problem and the reason.
    if (!opened || file.ReadFailed())
    {
        picture = EntryPicture{};
        picture.entry = entry;
        picture.problem = PictureProblem::ReadFailed;
        picture.readReason = opened ? file.ReadReason() : openReason;
    }
    return picture;
}

bool PaletteColoursIn(const FileImage& file, const RomMap& map, int number, Palette& colours)
{
    colours = Palette{};
    FileRange range;
    if (!PaletteRange(map, static_cast<int64_t>(file.size()), number, range))
        return false;
    colours = DecodePalette(file.Bytes(static_cast<size_t>(range.start), kPaletteBytes));
    return true;
}

bool EntryShowsCanvas(const EntryPicture& shown, const SpriteCanvas& canvas, int width, int height)
{
    // These tests also guard the loop below: `pixels` is filled only when there is no problem, and
    // its indexing depends on the width matching.
    if (shown.problem != PictureProblem::None || shown.width != width || shown.height != height)
        return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (shown.pixels[static_cast<size_t>(y * width + x)] != canvas.pixels[y * kCanvasSide + x])
                return false;
    return true;
}

void PutOnCanvas(const EntryPicture& shown, SpriteCanvas& canvas)
{
    // `shown` must have no problem: after StreamFault or WrongLength its width and height are set
    // while `pixels` is empty.
    ClearCanvas(canvas);
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            canvas.pixels[y * kCanvasSide + x] = shown.pixels[static_cast<size_t>(y * shown.width + x)];
}
