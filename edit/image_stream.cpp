// A stream decoded from a file image in growing windows. The decoder reads
// its data forward from the start, one command after another: until it needs
// a byte past a window, it does in the window just what it does in the whole
// file, and there it stops with DataEnded. Only that fault, short of the
// image's end, makes the window larger.
#include "edit/image_stream.h"

#include <algorithm>

namespace {

// Every picture's stream of the game, and most others, fits in the first.
constexpr size_t kFirstWindowBytes = size_t{1} << 14;

using Decoder = DecodedStream (*)(const uint8_t* data, size_t size, size_t start);

DecodedStream DecodeIn(const FileImage& image, size_t start, Decoder decode)
{
    if (start >= image.size())
        return decode(image.Base(), image.size(), start);
    for (size_t window = kFirstWindowBytes;; window *= 2)
    {
        const size_t end = start + std::min(window, image.size() - start);
        image.Bytes(start, end - start);
        DecodedStream decoded = decode(image.Base(), end, start);
        if (decoded.fault != StreamFault::DataEnded || end == image.size())
            return decoded;
    }
}

} // namespace

DecodedStream DecompressStreamIn(const FileImage& image, size_t start)
{
    return DecodeIn(image, start, DecompressStream);
}

DecodedStream MeasureStreamIn(const FileImage& image, size_t start)
{
    return DecodeIn(image, start, MeasureStream);
}
