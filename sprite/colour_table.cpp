// The default colour table.
#include "sprite/colour_table.h"

#include <cstddef>

// Spreads 16 greys evenly over the full byte range, since 17 * 15 is exactly 255.
ColourTable GreyRamp()
{
    ColourTable ramp;
    for (int i = 0; i < kColourTableSize; ++i)
    {
        const uint8_t grey = static_cast<uint8_t>(17 * i);
        ramp[static_cast<size_t>(i)] = {grey, grey, grey};
    }
    return ramp;
}
