// Benchmark, printed by the test command from a Release tree without the
// sanitizers: making a BPS patch of a 4 MiB hack (the game-like ROM's 3 MiB
// expanded, pictures placed in the new banks and in place, palettes and the
// checksum changed) from the stand-in for the clean dump, the check of the
// patch by applying it in memory included.
#include <benchmark/benchmark.h>

#include "patch/bps_make.h"
#include "support/clean_dump_stand_in.h"
#include "support/made_hack.h"

namespace {

void MakeHackPatch(benchmark::State& state)
{
    const Bytes& clean = CleanDumpStandIn();
    const Bytes hack = MadeExpandedHack(clean);
    size_t patchBytes = 0;
    for (auto _ : state)
    {
        const BpsMade made = MakeBpsPatch(clean, hack);
        if (made.code != BpsMakeCode::Done)
        {
            state.SkipWithError("no patch made");
            break;
        }
        patchBytes = made.patch.size();
        benchmark::DoNotOptimize(made.patch.data());
    }
    state.counters["patch_bytes"] = static_cast<double>(patchBytes);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(hack.size()));
}

BENCHMARK(MakeHackPatch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
