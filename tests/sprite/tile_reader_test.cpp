// The tile record reader against the writer and against the tests' own
// decoder: what a record means, which bytes make it a record, and where a
// run of them ends.
#include "sprite/tile_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "io/byte_stream.h"
#include "support/bmp_file.h"
#include "support/tile_decoder.h"

namespace {

using Pixels = std::array<uint8_t, kTilePixels>;

// Stores rows one after another, so column c of row r is at 8 * r + c; for example column 3 of row
// 2 is pixel 19. The callback takes the column first, as MixedColour does, and being a plain
// function pointer it accepts only lambdas without captures.
Pixels Tile(uint8_t (*pixel)(int x, int y))
{
    Pixels pixels;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            pixels[8 * r + c] = pixel(c, r);
    return pixels;
}

// A scratch file of filler with the record of `pixels` at `position`.
class RecordFile
{
public:
    // The file gets its full length of filler first and is then opened with "rb+", which keeps the
    // contents; a "wb" here would empty it. The stream must be closed before Read or
    // OpenForReading, since the record may still sit in its buffer.
    RecordFile(size_t length, int64_t position, const Pixels& pixels) : file_(".smc", Bytes(length, 0xA5))
    {
        FILE* stream = fopen(file_.c_str(), "rb+");
        EXPECT_TRUE(WriteTileRecords(stream, position, pixels.data()));
        fclose(stream);
    }
    Bytes Read() const { return file_.Read(); }
    void Write(const Bytes& contents) const { file_.Write(contents); }
    FILE* OpenForReading() const { return fopen(file_.c_str(), "rb"); }

private:
    ScratchFile file_;
};

TEST(TileReaderTest, ReadsBackWhatTheWriterWrote)
{
    const struct
    {
        const char* name;
        Pixels pixels;
    } cases[] = {
        {"mixed", Tile(MixedColour)},
        {"all fifteen", Tile([](int, int) { return uint8_t{15}; })},
        {"one pixel a row", Tile([](int x, int y) { return static_cast<uint8_t>(x == y ? 9 : 0); })},
        {"every index", Tile([](int x, int y) { return static_cast<uint8_t>((8 * y + x) % 16); })},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The record covers bytes 7 to 54 of 200, so filler lies on both sides and the position is
        // no multiple of anything the format uses.
        RecordFile file(200, 7, c.pixels);
        std::string error;
        // The tests' own decoder judges the file first. Without it, a mistake that the writer and
        // the reader share would cancel out and pass.
        EXPECT_EQ(DecodeTileRecord(file.Read(), 7, error), c.pixels) << "the writer and the tests' decoder disagree";
        FILE* stream = file.OpenForReading();
        Pixels read{};
        EXPECT_EQ(ReadTileRecord(stream, 7, read.data()), TileReadOk);
        fclose(stream);
        EXPECT_EQ(read, c.pixels);
    }
}

TEST(TileReaderTest, RefusesARecordWithAnyRecordByteOutOfPlace)
{
    const Pixels pixels = Tile(MixedColour);
    RecordFile file(100, 0, pixels);
    const Bytes good = file.Read();
    for (int group = 0; group < 16; ++group)
    {
        // A record is sixteen groups of three bytes, eight in each half; group 9, the second of
        // the upper half, starts at 24 + 3 = 27.
        const size_t at = group < 8 ? 3 * group : 24 + 3 * (group - 8);
        for (int part = 0; part < 3; ++part)
        {
            SCOPED_TRACE("byte " + std::to_string(at + part));
            // Each round starts again from the good record, so exactly one byte is wrong at a
            // time, and the XOR changes it whatever its value.
            Bytes changed = good;
            changed[at + part] ^= 0x40;
            file.Write(changed);
            FILE* stream = file.OpenForReading();
            Pixels read{};
            // A plane byte changed is still a record, showing another picture.
            EXPECT_EQ(ReadTileRecord(stream, 0, read.data()), part == 0 ? TileReadMalformed : TileReadOk);
            fclose(stream);
        }
    }
}

TEST(TileReaderTest, RecordMustLieWhollyInsideTheFile)
{
    const Pixels pixels = Tile(MixedColour);
    RecordFile file(60, 12, pixels);
    FILE* stream = file.OpenForReading();
    Pixels read{};
    // 12 + 48 is 60, the file's length. One position further needs byte 60, which isn't there; the
    // other two positions lie wholly beyond the end and before the start.
    EXPECT_EQ(ReadTileRecord(stream, 12, read.data()), TileReadOk) << "a record ending at the end of the file";
    EXPECT_EQ(ReadTileRecord(stream, 13, read.data()), TileReadPastEnd);
    EXPECT_EQ(ReadTileRecord(stream, 600, read.data()), TileReadPastEnd);
    EXPECT_EQ(ReadTileRecord(stream, -1, read.data()), TileReadPastEnd);
    fclose(stream);
}

TEST(TileReaderTest, ReadsARunInTheWritersOrderAndNamesTheRecordThatStopsIt)
{
    auto canvas = std::make_unique<SpriteCanvas>();
    ClearCanvas(*canvas);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            canvas->pixels[y * kCanvasSide + x] = MixedColour(x, y);
    // The run ends the file.
    ScratchFile rom(".smc", Bytes(10 + 6 * 48, 0));
    FILE* stream = fopen(rom.c_str(), "rb+");
    ASSERT_TRUE(InsertTiles(stream, 10, *canvas, 24, 16));

    auto read = std::make_unique<SpriteCanvas>();
    ClearCanvas(*read);
    int64_t failed = -1;
    EXPECT_EQ(ReadTiles(stream, 10, *read, 24, 16, failed), TileReadOk);
    // Both canvases were cleared, so this also proves that the reader left the pixels outside 24 x
    // 16 alone.
    EXPECT_EQ(memcmp(read->pixels, canvas->pixels, sizeof canvas->pixels), 0);
    // The same run one record further on: its last record lies past the end.
    EXPECT_EQ(ReadTiles(stream, 10 + 48, *read, 24, 16, failed), TileReadPastEnd);
    // The 24 x 16 run is 3 x 2 tiles, six records. Starting at 58, five of them fit, and the sixth
    // would begin at 298, exactly the file's length.
    EXPECT_EQ(failed, 10 + 6 * 48);

    // The fifth record's second group loses its record byte.
    ASSERT_TRUE(SeekTo(stream, 10 + 4 * 48 + 3));
    fputc(0x00, stream);
    // The same stream is read next, and C requires a flush or a seek between writing to an update
    // stream and reading from it.
    fflush(stream);
    EXPECT_EQ(ReadTiles(stream, 10, *read, 24, 16, failed), TileReadMalformed);
    // The position reported is the start of the record, 202, not that of the damaged byte, 205.
    EXPECT_EQ(failed, 10 + 4 * 48);
    fclose(stream);
}

} // namespace
