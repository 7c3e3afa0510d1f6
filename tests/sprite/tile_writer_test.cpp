// The planar encoder and the tile record writer, checked against the whole
// ROM file so that a stray byte anywhere fails.
#include "sprite/tile_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "io/byte_stream.h"
#include "support/bmp_file.h"
#include "support/tile_decoder.h"

namespace {

constexpr uint8_t kFiller = 0xA5;

// `low` eight times, then `high` eight times: one record's two halves.
Bytes Record(const Bytes& low, const Bytes& high)
{
    Bytes out;
    for (const Bytes* group : {&low, &high})
        for (int i = 0; i < 8; ++i)
            out.insert(out.end(), group->begin(), group->end());
    return out;
}

class TileWriterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        canvas_ = std::make_unique<SpriteCanvas>();
        ClearCanvas(*canvas_);
    }

    void Paint(uint8_t (*pixel)(int x, int y))
    {
        for (int y = 0; y < kCanvasSide; ++y)
            for (int x = 0; x < kCanvasSide; ++x)
                canvas_->pixels[y * kCanvasSide + x] = pixel(x, y);
    }

    // Writes into a scratch ROM of `length` filler bytes and returns the file
    // as it is after the stream is closed.
    Bytes Insert(size_t length, uint32_t start, int32_t width, int32_t height, bool expectOk = true)
    {
        ScratchFile rom(".smc", Bytes(length, kFiller));
        FILE* stream = fopen(rom.c_str(), "rb+");
        EXPECT_NE(stream, nullptr);
        EXPECT_EQ(InsertTiles(stream, start, *canvas_, width, height), expectOk);
        fclose(stream);
        return rom.Read();
    }

    // The file holds tilesAcross x tilesDown records from `start`, each
    // showing its canvas tile, and filler everywhere else.
    void ExpectRecords(const Bytes& file, size_t length, size_t start, int tilesAcross, int tilesDown)
    {
        const SpriteCanvas& canvas = *canvas_;
        EXPECT_EQ(CheckTileRun(Bytes(length, kFiller), file, start, tilesAcross, tilesDown,
                               [&](int x, int y) { return canvas.pixels[y * kCanvasSide + x]; }),
                  "");
    }

    std::unique_ptr<SpriteCanvas> canvas_;
};

TEST(PlanarEncoderTest, RoundTripsRandomTiles)
{
    std::mt19937 random(1234);
    for (int n = 0; n < 200; ++n)
    {
        TilePixels pixels;
        for (uint8_t& p : pixels)
            p = static_cast<uint8_t>(random() & 0x0F);
        uint8_t planar[kPlanarTileSize];
        EncodePlanarTile(pixels.data(), planar);
        // Re-wrap the planar bytes as a record to decode them.
        Bytes record(48);
        for (int r = 0; r < 8; ++r)
        {
            record[3 * r] = record[24 + 3 * r] = 0x01;
            record[3 * r + 1] = planar[2 * r];
            record[3 * r + 2] = planar[2 * r + 1];
            record[24 + 3 * r + 1] = planar[16 + 2 * r];
            record[24 + 3 * r + 2] = planar[17 + 2 * r];
        }
        std::string error;
        ASSERT_EQ(DecodeTileRecord(record, 0, error), pixels);
    }
}

TEST_F(TileWriterTest, SingleTilesHaveTheirKnownBytes)
{
    struct Case
    {
        const char* name;
        uint8_t (*pixel)(int, int);
        Bytes expected;
    };
    const Case cases[] = {
        {"all colour 5", [](int, int) { return uint8_t{5}; }, Record({0x01, 0xFF, 0x00}, {0x01, 0xFF, 0x00})},
        {"colour = column", [](int x, int) { return static_cast<uint8_t>(x); },
         Record({0x01, 0x55, 0x33}, {0x01, 0x0F, 0x00})},
        // High bits of a canvas byte are not colour.
        {"colour 0xF5", [](int, int) { return uint8_t{0xF5}; }, Record({0x01, 0xFF, 0x00}, {0x01, 0xFF, 0x00})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Paint(c.pixel);
        const Bytes file = Insert(0x400, 0x200, 8, 8);
        Bytes expected(0x400, kFiller);
        std::copy(c.expected.begin(), c.expected.end(), expected.begin() + 0x200);
        EXPECT_EQ(file, expected) << DescribeDifferences(expected, file);
    }
}

TEST_F(TileWriterTest, WritesWholeTilesInOrderAndNothingElse)
{
    struct Case
    {
        int32_t width;
        int32_t height;
        int tilesAcross;
        int tilesDown;
    };
    const Case cases[] = {
        {16, 8, 2, 1}, {20, 20, 2, 2}, {8, 24, 1, 3}, {256, 256, 32, 32}, {7, 8, 0, 1}, {8, 7, 1, 0}, {0, 0, 0, 0},
    };
    Paint(MixedColour);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const size_t length = 0x200 + 1024 * 48 + 0x100;
        ExpectRecords(Insert(length, 0x200, c.width, c.height), length, 0x200, c.tilesAcross, c.tilesDown);
    }
}

TEST_F(TileWriterTest, RunPastTheEndExtendsTheFileWithAZeroGap)
{
    Paint(MixedColour);
    ExpectRecords(Insert(0x300, 0x400, 16, 16), 0x300, 0x400, 2, 2);
    ExpectRecords(Insert(0x300, 0x2F0, 16, 16), 0x300, 0x2F0, 2, 2);
}

TEST_F(TileWriterTest, RunThatCannotBePositionedWritesNothing)
{
    Paint(MixedColour);
    for (uint32_t start : {0xFFFFFFF0u, 0x80000000u, 0x7FFFFFFFu})
    {
        SCOPED_TRACE(start);
        EXPECT_EQ(Insert(0x400, start, 8, 8, false), Bytes(0x400, kFiller));
    }
}

TEST_F(TileWriterTest, SizeOutsideTheCanvasWritesNothing)
{
    Paint(MixedColour);
    EXPECT_EQ(Insert(0x400, 0x200, 264, 8, false), Bytes(0x400, kFiller));
    EXPECT_EQ(Insert(0x400, 0x200, 8, -8, false), Bytes(0x400, kFiller));
    // A negative width would otherwise pass as no whole tile, and rows past
    // 256 would be read from beyond the canvas.
    EXPECT_EQ(Insert(0x400, 0x200, -8, 8, false), Bytes(0x400, kFiller));
    EXPECT_EQ(Insert(0x400, 0x200, 8, 264, false), Bytes(0x400, kFiller));
}

TEST_F(TileWriterTest, TileAtAPositionTheStreamCannotTakeWritesNothing)
{
    const uint8_t pixels[kTilePixels] = {};
    ScratchFile rom(".smc", Bytes(0x400, kFiller));
    FILE* stream = fopen(rom.c_str(), "rb+");
    ASSERT_NE(stream, nullptr);
    for (int64_t position : {int64_t{-1}, kMaxStreamPosition + 1})
    {
        SCOPED_TRACE(position);
        EXPECT_FALSE(WriteTileRecords(stream, position, pixels));
    }
    fclose(stream);
    EXPECT_EQ(rom.Read(), Bytes(0x400, kFiller));
}

// /dev/full takes every byte into the stream's buffer and refuses it when
// the buffer is flushed: the failure shows only at the next seek.
TEST_F(TileWriterTest, WriteThatFailsWhenFlushedIsReported)
{
    FILE* stream = fopen("/dev/full", "rb+");
    if (stream == nullptr)
        GTEST_SKIP() << "no /dev/full on this system";
    const uint8_t pixels[kTilePixels] = {};
    EXPECT_FALSE(WriteTileRecords(stream, 0, pixels));
    clearerr(stream);
    // A byte still in the buffer from before, as the previous tile's last
    // group is: its failure is the tile's.
    fputc(0, stream);
    EXPECT_FALSE(WriteTileRecords(stream, 0, pixels));
    clearerr(stream);
    Paint(MixedColour);
    EXPECT_FALSE(InsertTiles(stream, 0x200, *canvas_, 16, 8));
    fclose(stream);
}

// /dev/null takes every byte at any position: a tile that starts just below
// the highest position and would end above it fails at its first group there.
TEST_F(TileWriterTest, TileReachingPastTheHighestPositionIsReported)
{
    FILE* stream = fopen("/dev/null", "rb+");
    if (stream == nullptr)
        GTEST_SKIP() << "no /dev/null on this system";
    const uint8_t pixels[kTilePixels] = {};
    EXPECT_FALSE(WriteTileRecords(stream, kMaxStreamPosition - 2, pixels));
    fclose(stream);
}

TEST_F(TileWriterTest, WriteToAStreamThatRefusesIsReported)
{
    Paint(MixedColour);
    ScratchFile rom(".smc", Bytes(0x400, kFiller));
    FILE* stream = fopen(rom.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(InsertTiles(stream, 0x200, *canvas_, 16, 8));
    fclose(stream);
    EXPECT_EQ(rom.Read(), Bytes(0x400, kFiller));
}

} // namespace
