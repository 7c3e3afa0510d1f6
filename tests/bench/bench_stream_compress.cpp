// Benchmark, printed by the test command from a Release tree without the
// sanitizers: compressing a 128 x 128 picture's 8,192 bytes, for a vector
// picture and for the inputs that take the compressor longest (a picture of
// one colour, whose runs and copies reach every length, and noise).
#include <benchmark/benchmark.h>

#include <random>

#include "game_gfx/stream_compressor.h"
#include "support/scratch_file.h"

namespace {

constexpr size_t kPictureBytes = 8192;

void Compress(benchmark::State& state, const Bytes& picture)
{
    if (picture.size() != kPictureBytes)
        state.SkipWithError("not a 128 x 128 picture");
    for (auto _ : state)
    {
        const Bytes stream = CompressStream(picture.data(), picture.size());
        if (stream.empty())
        {
            state.SkipWithError("no stream");
            break;
        }
        benchmark::DoNotOptimize(stream.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kPictureBytes));
}

Bytes Noise()
{
    std::mt19937 generator(1);
    Bytes bytes(kPictureBytes);
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(generator() >> 24);
    return bytes;
}

const std::string kVectorPicture = std::string(VORLIN_VECTORS_DIR) + "/streams/s6_128x128_sym_dith.raw";

BENCHMARK_CAPTURE(Compress, VectorPicture, ReadWholeFile(kVectorPicture))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compress, OneColour, Bytes(kPictureBytes, 0x00))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compress, Noise, Noise())->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
