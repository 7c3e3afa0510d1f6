// Benchmark, run by hand from a Release tree without the sanitizers: loading a
// 256 x 256 bitmap and inserting its 1024 tiles, beside the floor for the same
// 49,152 bytes, one buffered fwrite and an fflush, and the ratio of the two.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "io/byte_stream.h"
#include "sprite/bitmap_reader.h"
#include "sprite/tile_writer.h"
#include "support/bmp_file.h"
#include "support/scratch_file.h"

namespace {

constexpr uint32_t kRunStart = 0x200;
constexpr int64_t kRunLength = int64_t{1024} * kTileRecordSize;
// Room for the run and more, so that no iteration grows the file.
constexpr size_t kRomLength = 0x10000;
constexpr uint8_t kFiller = 0xA5;

const char* const kInsertName = "LoadAndInsertTiles";
const char* const kFloorName = "FwriteFloor";

const ScratchFile& Picture()
{
    static const ScratchFile picture(".bmp", [] {
        BmpDescription description;
        description.width = kCanvasSide;
        description.height = kCanvasSide;
        description.pixel = MixedColour;
        return MakeBmp(description);
    }());
    return picture;
}

// A scratch ROM of filler, open for update for as long as it lives.
struct ScratchRom
{
    ScratchFile file{".smc", Bytes(kRomLength, kFiller)};
    FILE* stream = fopen(file.c_str(), "rb+");

    ~ScratchRom()
    {
        if (stream != nullptr)
            fclose(stream);
    }
};

bool LoadAndInsert(FILE* rom, SpriteCanvas& canvas)
{
    ClearCanvas(canvas);
    int32_t width = 0;
    int32_t height = 0;
    return LoadBitmap4bpp(Picture().c_str(), canvas, width, height) == BmpOk &&
           InsertTiles(rom, kRunStart, canvas, width, height);
}

// The bytes the insert writes, taken from one insert, so that the floor
// writes exactly the same run.
const Bytes& InsertedRun()
{
    static const Bytes run = [] {
        ScratchRom rom;
        auto canvas = std::make_unique<SpriteCanvas>();
        if (rom.stream == nullptr || !LoadAndInsert(rom.stream, *canvas))
            return Bytes{};
        // InsertTiles has flushed: the file holds the run while the stream is open.
        const Bytes file = rom.file.Read();
        return Bytes(file.begin() + kRunStart, file.begin() + kRunStart + kRunLength);
    }();
    return run;
}

void LoadAndInsertTiles(benchmark::State& state)
{
    ScratchRom rom;
    auto canvas = std::make_unique<SpriteCanvas>();
    if (rom.stream == nullptr)
        state.SkipWithError("cannot open the scratch ROM");
    for (auto _ : state)
    {
        if (!LoadAndInsert(rom.stream, *canvas))
        {
            state.SkipWithError("load or insert failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kRunLength);
}

// The seek puts the run back in place each time, as the insert's own seeks do.
void FwriteFloor(benchmark::State& state)
{
    ScratchRom rom;
    const Bytes& run = InsertedRun();
    if (rom.stream == nullptr || run.size() != static_cast<size_t>(kRunLength))
        state.SkipWithError("cannot make the scratch ROM or the run");
    for (auto _ : state)
    {
        if (!SeekTo(rom.stream, kRunStart) || fwrite(run.data(), 1, run.size(), rom.stream) != run.size() ||
            fflush(rom.stream) != 0)
        {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kRunLength);
}

BENCHMARK(LoadAndInsertTiles)->Name(kInsertName)->Unit(benchmark::kMicrosecond);
BENCHMARK(FwriteFloor)->Name(kFloorName)->Unit(benchmark::kMicrosecond);

// The usual table, then one line with both throughputs and how many times
// the floor's time the insert takes: from the mean over repetitions when
// there are some, as only the aggregates may be reported.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !mean))
                continue;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Seconds& entry = seconds_[run.run_name.function_name];
            if (mean)
                entry.mean = seconds;
            else
                entry.last = seconds;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto insert = seconds_.find(kInsertName);
        const auto floor = seconds_.find(kFloorName);
        if (insert == seconds_.end() || floor == seconds_.end())
            return;
        const double insertSeconds = insert->second.Best();
        const double floorSeconds = floor->second.Best();
        constexpr double kMiB = 1024.0 * 1024.0;
        printf("\nload + InsertTiles %.2f MiB/s, fwrite + fflush floor %.1f MiB/s: "
               "the insert takes %.0fx the floor's time\n",
               kRunLength / insertSeconds / kMiB, kRunLength / floorSeconds / kMiB, insertSeconds / floorSeconds);
    }

private:
    struct Seconds
    {
        double mean = 0;
        double last = 0;
        double Best() const { return mean > 0 ? mean : last; }
    };
    std::map<std::string, Seconds> seconds_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
