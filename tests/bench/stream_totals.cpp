// Measurement printed by the test command: the compressor's streams of the 33
// vector pictures, their lengths in total against the vectors' exact
// shortest-path streams, their greedy ones and the literals alone.
#include <cstdio>
#include <exception>

#include "game_gfx/stream_compressor.h"
#include "support/stream_vectors.h"

// Compresses each vector picture once, sums the lengths beside those of the vectors' own streams,
// and prints the totals with signed differences. It measures and does not judge: a total longer
// than the vectors' still ends with exit code 0, and 1 is returned only when a standard exception
// is caught.
int main()
{
    try
    {
        const std::vector<VectorPicture> pictures = LoadVectorPictures(VORLIN_VECTORS_DIR);
        size_t raw = 0;
        size_t ours = 0;
        size_t optimal = 0;
        size_t normal = 0;
        size_t literal = 0;
        int shorter = 0;
        int longer = 0;
        for (const VectorPicture& picture : pictures)
        {
            const size_t length = CompressStream(picture.raw.data(), picture.raw.size()).size();
            raw += picture.raw.size();
            ours += length;
            optimal += picture.optimal.size();
            normal += picture.normal.size();
            literal += LiteralStreamBytes(picture.raw.size());
            // A picture whose stream is as long as the optimal one counts in neither tally, so the
            // two need not add up to the number of pictures.
            shorter += length < picture.optimal.size() ? 1 : 0;
            longer += length > picture.optimal.size() ? 1 : 0;
        }
        printf("%zu pictures, %zu bytes decoded; their streams in total:\n", pictures.size(), raw);
        printf("    ours              %7zu bytes\n", ours);
        // Both totals become signed before the subtraction, as 90 - 100 in size_t would wrap
        // round; here it prints as -10, a minus meaning that ours is smaller.
        printf("    vectors' optimal  %7zu bytes: ours %+ld (%d pictures shorter, %d longer)\n", optimal,
               static_cast<long>(ours) - static_cast<long>(optimal), shorter, longer);
        printf("    vectors' greedy   %7zu bytes: ours %+ld\n", normal,
               static_cast<long>(ours) - static_cast<long>(normal));
        printf("    literals alone    %7zu bytes: ours %.1f%% of them\n", literal, 100.0 * ours / literal);
    }
    catch (const std::exception& failure)
    {
        fprintf(stderr, "stream_totals: %s\n", failure.what());
        return 1;
    }
    return 0;
}
